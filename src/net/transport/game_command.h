// How the game and the scripts send requests to the server without holding a connection.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "base/math.h"
#include "common/interfaces/i_game_command.h"
#include "net/transport/var_list.h"

namespace kage {

class GameSender;

// Without a sender every request is dropped, and false. Main thread only.
class GameCommand : public IGameCommand {
public:
    using Interface = IGameCommand;
    NO_SCRIPT bool SendCustomMessage(int message, const List<Any>& objects) override {
        return SendCustom(message, objects);
    }

    static void SetSender(Shared<GameSender> sender);

    // SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GM, "text", 1, 2.5f): each value travels as its C++ type, a VarList as
    // its entries, and a bool not at all.
    template <class... Values>
    static bool SendCustom(int message, const Values&... values) {
        const PooledVarList args;
        args->Add(values...);
        return SendList(message, *args);
    }
    // See GameSender::Custom.
    static bool SendCustom(int message, const List<Any>& objects = {});
    static void AddObjectArgs(Shared<VarList> args, const Any& value);

    static bool Speech(std::string_view info);
    static bool ClientReady();
    // The null id deselects. False, with nothing sent, for the target that the server was last told of.
    static bool Select(ObjID target, int functionId);
    // Forgets that target.
    static void Clear();

    // Motion, in world units. A move that is only vertical, and a jump that goes nowhere, are not sent.
    static void RequestRoleCustomMove(int mode, float fromX, float fromY, float fromZ, float toX, float toY, float toZ,
                                      float speed, float orientSpeed);
    static void RequstRoleCustomStop(Vector3 position, float orient, int flag);
    static void RequstRoleROTATION_IMA(Vector3 position, float orient);
    static void RequstRoleRunAtkStop(Vector3 position, float orient);
    static void RequstRoleCarryStop(Vector3 position, float orient);
    static void SendJumpToServer(int mode, Vector3 from, Vector3 to, float moveSpeed, float jumpSpeed);
    static void SendJumpToServer(int mode, Vector3 from, Vector3 to, float moveSpeed, float jumpSpeed, float gravity,
                                 int jumpStep);
    static void SendFlyToServer(int mode, uint16_t index, Vector3 to);
    static void SendClimbToServer(int index, Vector3 to);
    static void SendClimbOffToServer(int index, Vector3 to);
    static void SendHandStandToServer(Vector3 from, Vector3 to, float moveSpeed);
    static void SendHandStandStopToServer(Vector3 position);
    static void RequestNpcCustomMove(ObjID npc, int mode, float x, float z);
    static void SendFastRun();

    static void SendActionName(std::string_view name, int layer);
    static void SendOnlineResloadState(int state);
    static void SendGuideBeginAI();
    static void SendTimeScaleResume(int64_t skillIndex);
    static void RequestStopChuangong();

    // "custom 500 int 3 string abc" and "custom2 500 int#3#string#abc" send that custom message, and are false whatever
    // happens; any other line goes to the server as a GM command.
    static bool SendGM(std::string_view content);
    // "INT 500 STRING abc" sends that custom message. A value that does not parse refuses it.
    static bool SendCustomGM(std::string_view content);

private:
    static bool SendList(int message, const VarList& args);
};

}  // namespace kage
