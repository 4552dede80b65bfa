/*
 * Packs every bounty request into one custom message: the shared message id, the sub-message
 * number, then the request's values. The methods check no arguments and return nothing, so a
 * caller cannot learn here whether a request was accepted.
 */
#include "quest/hired_killer_manager.h"

#include "net/model/custom_header.h"
#include "net/transport/game_command.h"

namespace kage {
namespace {

// Values go out in argument order and with the caller's types, so reordering or retyping a
// parameter changes the message. SendGetListMsg(1) sends 3, then 1.
template <class... Values>
void SendHired(MSG_HiredKillerSubClientMsg sub, const Values&... values) {
    // The braces pass the sub-message on as a plain int rather than as its enum type.
    GameCommand::SendCustom(CustomHeader::MSG_CLIENT_CUSTOMMSG_HIREDKILLER_MSG, int{sub}, values...);
}

}  // namespace

void HiredKillerManager::SendPublishMsg(int64_t targetRguid, int anonymous, std::string_view message, int hiredLevel,
                                        int money) {
    SendHired(MSG_HiredKillerSubClientMsg_publish, targetRguid, anonymous, message, hiredLevel, money);
}

void HiredKillerManager::SendAcceptMsg(std::string_view hiredGuid) {
    SendHired(MSG_HiredKillerSubClientMsg_accept, hiredGuid);
}

void HiredKillerManager::SendGetListMsg(int refresh) { SendHired(MSG_HiredKillerSubClientMsg_get_hired_list, refresh); }

void HiredKillerManager::SendGiveUpMsg(std::string_view hiredGuid) {
    SendHired(MSG_HiredKillerSubClientMsg_giveup, hiredGuid);
}

void HiredKillerManager::SendStartChaseMsg() { SendHired(MSG_HiredKillerSubClientMsg_start_chase); }

void HiredKillerManager::SendFollowMsg() { SendHired(MSG_HiredKillerSubClientMsg_follow); }

void HiredKillerManager::SendAskFollowMsg() { SendHired(MSG_HiredKillerSubClientMsg_ask_follow); }

void HiredKillerManager::SendAskHiredInfo() { SendHired(MSG_HIREDKillerSubClientMsg_ask_hired_info); }

void HiredKillerManager::SendAskAcceptMsg(std::string_view guid) {
    SendHired(MSG_HIREDKillerSubClientMsg_ask_accept, guid);
}

}  // namespace kage
