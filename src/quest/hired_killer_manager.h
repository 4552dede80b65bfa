// Sends the player's bounty requests: publishing a bounty on another player, listing, taking up and giving up
// bounties, and chasing or following the target. The server owns every bounty and answers through the quest records
// and the bounty sync event; this manager keeps nothing but its instance.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/manager.h"

namespace kage {

// Sub-messages of the bounty message.
enum MSG_HiredKillerSubClientMsg : int {
    MSG_HiredKillerSubClientMsg_publish = 1,
    MSG_HiredKillerSubClientMsg_accept = 2,
    MSG_HiredKillerSubClientMsg_get_hired_list = 3,
    MSG_HiredKillerSubClientMsg_giveup = 4,
    MSG_HiredKillerSubClientMsg_start_chase = 5,
    MSG_HiredKillerSubClientMsg_follow = 6,
    MSG_HiredKillerSubClientMsg_ask_follow = 7,
    MSG_HIREDKillerSubClientMsg_ask_hired_info = 8,
    MSG_HIREDKillerSubClientMsg_ask_accept = 9,
};

class HiredKillerManager : public Manager<HiredKillerManager> {
public:
    void SendPublishMsg(int64_t targetRguid, int anonymous, std::string_view message, int hiredLevel, int money);
    void SendAcceptMsg(std::string_view hiredGuid);
    void SendGetListMsg(int refresh);
    void SendGiveUpMsg(std::string_view hiredGuid);
    void SendStartChaseMsg();
    void SendFollowMsg();
    void SendAskFollowMsg();
    void SendAskHiredInfo();
    void SendAskAcceptMsg(std::string_view guid);
};

}  // namespace kage
