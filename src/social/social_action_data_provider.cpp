/*
 * Sends both requests under one message header, with the sub-message first to tell playing from
 * breaking off and the action id after it.
 */
#include "social/social_action_data_provider.h"

#include "net/model/custom_header.h"
#include "net/transport/game_command.h"

namespace kage {

void SocialActionDataProvider::SendPlayAction(int id) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PLAY_ACTION, static_cast<int>(PLAY_ACTION_C2S_SET_ACTION),
                            id);
}

void SocialActionDataProvider::SendBreakAction(int id) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PLAY_ACTION, static_cast<int>(PLAY_ACTION_C2S_BREAK_ACTION),
                            id);
}

}  // namespace kage
