// Builds every message that the client sends to a game server; docs/protocol.md has the layouts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "base/shared.h"
#include "net/transport/stream_byte_writer.h"
#include "net/transport/var_list.h"

namespace kage {

class GameReceiver;
class UserSock;

// Each builder says whether the socket accepted the message. Main thread only.
class GameSender {
public:
    using Text = std::string_view;
    using OptionalText = std::optional<std::string_view>;

    static constexpr int OUTER_PROTOCOL_VERSION = 0x300;

    virtual ~GameSender() = default;

    void SetSocket(Shared<UserSock> socket) { mSocket = std::move(socket); }
    // It supplies the digests of the server's tables, which some logins send back.
    void SetReceiver(Shared<GameReceiver> receiver) { mReceiver = std::move(receiver); }

    // The password is not sent: the login string vouches for the player.
    bool Login(Text account, Text password, Text deviceUid, int loginType = 1, Text loginString = "");
    bool LoginByString(Text account, Text loginString, Text deviceUid);
    bool LoginFightServer(Text account, Text token, Text deviceUid, Text regionalSymbol);
    bool LoginReconnect(Text account, Text token, Text deviceUid);
    bool LoginByShield(OptionalText account, OptionalText password, OptionalText loginString, OptionalText deviceUid);
    bool LoginVerify(OptionalText account, OptionalText password, OptionalText verify, OptionalText deviceUid);
    bool LoginByQR(OptionalText deviceUid);
    bool ClientRetEncode();

    // `args` is the role's index, its name, and any further arguments.
    bool CreateRole(const VarList& args) { return CreateTempRole(args, 0); }
    bool CreateTempRole(const VarList& args, int tempValue);
    bool ChooseRole(OptionalText roleName);
    bool ReviveRole(OptionalText roleName);
    // Also deletes the role's private chat history.
    bool DeleteRole(OptionalText roleName);
    bool CheckedRole();

    bool ClientReady();
    bool GetWorldInfo(int type);
    bool GetWorldInfo2(int type, Text info);
    bool Speech(Text info);
    bool Select(ObjID object, int functionId);
    // `args` is the mode and then floats. Without a mode, false is appended to `result`.
    bool RequestMove(const VarList& args, Shared<VarList> result);

    // Only Int, Int64, Float, Double, String and Object travel; the servers know no other argument, so the rest are
    // left out. In this form the first entry is the custom message's id.
    bool Custom(const VarList& args);
    // An object may also be a VarList, which stands for its entries. A null one refuses the whole message.
    bool Custom(int message, const List<Any>& objects = {});
    NO_SCRIPT bool Custom(int message, const VarList& args);
    // Appends `value` by its kind, or the entries of a VarList except its Bytes and Words.
    static void AddObjectArgs(Shared<VarList> args, const Any& value);

    bool SendBeat();
    bool SendTracert(uint32_t type);

protected:
    virtual bool Transmit(ByteView message);

private:
    template <class... Fields>
    bool Send(int id, const Fields&... fields);
    template <class... Fields>
    bool SendLoginWithDigests(const Fields&... fields);

    Shared<UserSock> mSocket;
    Shared<GameReceiver> mReceiver;
    StreamByteWriter mWriter{1024};
    uint32_t mTraceSerial = 0;
};

using IGameSender = GameSender;

}  // namespace kage
