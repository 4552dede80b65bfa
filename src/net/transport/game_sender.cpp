/*
 * Builds client messages in one reused writer and hands them to the socket. The requests end in
 * Send, which writes a one-byte id and then each field through the Put overload for its C++ type,
 * so the type of an argument decides its layout on the wire. Custom messages are lists of typed
 * entries behind a count, checked first for strings without text. Some logins add table digests
 * taken from the receiver, and choosing or deleting a role also touches the session or the chat
 * history.
 */
#include "net/transport/game_sender.h"

#include <array>

#include "base/date_time.h"
#include "common/global_data.h"
#include "common/interfaces/i_chat_local_data_manager.h"
#include "common/log_manager.h"
#include "engine/core/installed.h"
#include "net/model/custom_header.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/transport/message_ids.h"
#include "net/transport/user_sock.h"

namespace kage {
namespace {

using Id = GlobalClineMsgId;

// How a login proves who the player is.
constexpr int kByToken = 1;
// Shares its number with kByToken but goes into a login of another layout: compare LoginVerify
// with LoginFightServer.
constexpr int kByVerifyCode = 1;
constexpr int kByString = 2;
constexpr int kByShield = 4;
constexpr int kByQr = 7;

constexpr int kNoVersion = 0;
// The type matters: Put writes one byte for it, where a plain 0 would take four.
constexpr uint8_t kZeroByte = 0;
constexpr std::array<uint8_t, 16> kZeroBlock{};
// Stands where the password would in a login by token; the server ignores it.
constexpr std::string_view kPlaceholder = "reserved";

// The low 28 bits of a millisecond count, which start over after about 74.6 hours.
constexpr int64_t kTraceClockMask = (1 << 28) - 1;
constexpr uint32_t kTraceSerials = 1000;

// Relies on the numeric order of VarType. A type added between Int and String would count as
// sendable and would need a line in PutTyped.
bool Travels(int type) { return (type >= VarType::Int && type <= VarType::String) || type == VarType::Object; }

// The entries of a list from `first` on, behind their count, each as its type code and its value.
struct TypedArguments {
    const VarList& list;
    int first = 0;
};

// The same as bare floats.
struct Floats {
    const VarList& list;
    int first = 0;
};

// A field is written by its C++ type.
void Put(StreamByteWriter& out, uint8_t value) { out.WriteUInt8(value); }
void Put(StreamByteWriter& out, uint16_t value) { out.WriteUInt16(value); }
void Put(StreamByteWriter& out, int value) { out.WriteInt32(value); }
void Put(StreamByteWriter& out, uint32_t value) { out.WriteUInt32(value); }
void Put(StreamByteWriter& out, ObjID value) { out.WriteObject(value); }
void Put(StreamByteWriter& out, std::string_view text) { out.WriteString(text); }
void Put(StreamByteWriter& out, ByteView bytes) { out.WriteUserDataNoLen(bytes); }

void Put(StreamByteWriter& out, Floats floats) {
    // The count leaves out the entries before `first`: four entries from 1 on give a count of 3
    // and three floats.
    out.WriteInt16(floats.list.GetCount() - floats.first);
    for (int index = floats.first; index < floats.list.GetCount(); ++index) out.WriteFloat(floats.list.GetFloat(index));
}

void PutTyped(StreamByteWriter& out, const Var& value) {
    const int type = value.Type();
    // The code tells the reader how to take the bytes that follow. Callers filter with Travels
    // first, so that a code is not written without its value.
    out.WriteInt8(type);
    if (type == VarType::Int) out.WriteInt32(value.GetInt());
    if (type == VarType::Int64) out.WriteInt64(value.GetInt64());
    if (type == VarType::Float) out.WriteFloat(value.GetFloat());
    if (type == VarType::Double) out.WriteDouble(value.GetDouble());
    if (type == VarType::String) out.WriteString(value.Text());
    if (type == VarType::Object) out.WriteObject(value.GetObject());
}

void Put(StreamByteWriter& out, TypedArguments arguments) {
    const auto& [list, first] = arguments;
    int count = 0;
    // The count stands in front of the entries, so it is worked out in a pass of its own and must
    // skip the same ones as the loop below. An Int, a Bool and a String give 2.
    for (int index = first; index < list.GetCount(); ++index) count += Travels(list.GetType(index));
    out.WriteInt16(count);
    for (int index = first; index < list.GetCount(); ++index) {
        if (Travels(list.GetType(index))) PutTyped(out, list.At(index));
    }
}

// Logs the first String entry from `first` on that holds no text, which the wire cannot express.
bool HasAllTexts(const VarList& list, std::string_view logPrefix, int first = 0) {
    for (int index = first; index < list.GetCount(); ++index) {
        if (list.GetType(index) != VarType::String || list.At(index).HasText()) continue;
        LogManager::LogError(logPrefix, "argument ", index, " holds no text");
        return false;
    }
    return true;
}

bool IsRoleName(std::optional<std::string_view> name, std::string_view warningIfEmpty) {
    // A missing name and an empty one are both refused, each with its own warning.
    if (name && !name->empty()) return true;
    LogManager::LogWarning(name ? warningIfEmpty : "Role Name Is Empty!");
    return false;
}

void AddByKind(VarList& args, const Any& value) {
    if (value.Is<bool>()) return args.AddBool(value.As<bool>());
    if (value.Is<int>()) return args.AddInt(value.As<int>());
    if (value.Is<int64_t>()) return args.AddInt64(value.As<int64_t>());
    if (value.Is<float>()) return args.AddFloat(value.As<float>());
    if (value.Is<double>()) return args.AddDouble(value.As<double>());
    if (value.GetKind() == Any::Kind::Text) return args.AddString(value.Text());
    if (value.Is<ObjID>()) return args.AddObject(value.As<ObjID>());
    if (const auto bytes = value.As<Shared<Bytes>>()) return args.AddUserData(*bytes);
    if (const auto list = value.As<Shared<VarList>>()) {
        // The count is taken once, so the loop still ends if `list` is the very list being filled.
        for (int index = 0, count = list->GetCount(); index < count; ++index) {
            const int type = list->GetType(index);
            // Bool and UserData entries are kept in the list although Put later leaves them out of
            // the message.
            if (Travels(type) || type == VarType::Bool || type == VarType::UserData) args.AddVar(list->At(index));
        }
    }
}

}  // namespace

bool GameSender::Transmit(ByteView message) { return mSocket && mSocket->Send(message); }

template <class... Fields>
bool GameSender::Send(int id, const Fields&... fields) {
    // All sends share this writer, so the bytes of one message last only until the next Send.
    mWriter.Seek(0);
    mWriter.WriteInt8(id);
    (Put(mWriter, fields), ...);
    return Transmit(mWriter.Written());
}

template <class... Fields>
bool GameSender::SendLoginWithDigests(const Fields&... fields) {
    // Without a receiver the digests are empty strings, which still hold their places in the
    // message.
    const std::string properties = mReceiver ? mReceiver->GetPropertyTableMd5() : "";
    const std::string records = mReceiver ? mReceiver->GetRecordTableMd5() : "";
    return Send(Id::CLIENT_LOGIN, fields..., properties, records, "", "", 0);
}

bool GameSender::Login(Text account, Text, Text deviceUid, int loginType, Text loginString) {
    // Fields carry no names, so an empty string keeps the place of an unused one; leaving it out
    // would shift those behind it. The unnamed second parameter is not sent.
    return Send(Id::CLIENT_LOGIN, kNoVersion, account, loginString, "", loginType, deviceUid,
                GlobalData::sDevicePlatform(), "", "", GlobalData::DeviceModel());
}

bool GameSender::LoginByString(Text account, Text loginString, Text deviceUid) {
    return Send(Id::CLIENT_LOGIN, kNoVersion, account, "", loginString, kByString, kZeroByte, deviceUid);
}

bool GameSender::LoginFightServer(Text account, Text token, Text deviceUid, Text regionalSymbol) {
    return Send(Id::CLIENT_LOGIN, kNoVersion, account, kPlaceholder, token, kByToken, deviceUid, "", regionalSymbol, "",
                GlobalData::DeviceModel());
}

bool GameSender::LoginReconnect(Text account, Text token, Text deviceUid) {
    // A reconnect is a fight-server login with an empty regional symbol.
    return LoginFightServer(account, token, deviceUid, "");
}

bool GameSender::LoginByShield(OptionalText account, OptionalText password, OptionalText loginString,
                               OptionalText deviceUid) {
    // The presence tests run before the arguments are read through *, and one missing argument
    // means that nothing is sent.
    return account && password && loginString && deviceUid &&
           SendLoginWithDigests(OUTER_PROTOCOL_VERSION, kZeroBlock, *account, *password, *loginString, kByShield,
                                kZeroByte, *deviceUid);
}

bool GameSender::LoginVerify(OptionalText account, OptionalText password, OptionalText verify, OptionalText deviceUid) {
    // The verify text goes out as raw bytes without a length, where LoginByShield puts its block
    // of 16 zero bytes.
    return account && password && verify && deviceUid &&
           SendLoginWithDigests(OUTER_PROTOCOL_VERSION, AsBytes(*verify), *account, *password, "", kByVerifyCode,
                                kZeroByte, *deviceUid);
}

bool GameSender::LoginByQR(OptionalText deviceUid) {
    // Account and password go out empty, and "0" fills the place of the login string.
    return deviceUid && !deviceUid->empty() &&
           SendLoginWithDigests(kNoVersion, "", "", "0", kByQr, kZeroByte, *deviceUid);
}

// Behind the id come 16 zero bytes, -1 as four bytes, and 16 zero bytes more: 37 bytes in all.
bool GameSender::ClientRetEncode() { return Send(Id::CLIENT_RET_ENCODE, kZeroBlock, -1, kZeroBlock); }

bool GameSender::CreateTempRole(const VarList& args, int tempValue) {
    // Entry 1 is written as a bare string, without the type code that entries from 2 on get, so
    // its type has to be settled here.
    if (args.GetType(1) != VarType::String) {
        LogManager::LogWarning("arguments error");
        return false;
    }
    // The index is read as a number, whatever it holds.
    return HasAllTexts(args, "", 1) && Send(Id::CLIENT_CREATE_ROLE, args.GetInt(0), static_cast<uint8_t>(tempValue),
                                            args.Text(1), TypedArguments{args, 2});
}

bool GameSender::ChooseRole(OptionalText roleName) {
    if (!IsRoleName(roleName, "sendChooseRole packet role name is empty!")) return false;
    // A copy, because `roleName` is only a view and global state is changed before the name is
    // sent.
    const std::string name(*roleName);
    // This and the changes below are made before the send and stay even if it fails.
    if (const auto session = NetManager::Instance()) session->mFirstReady = true;
    GlobalData::RoleName = name;
    // The private history's folder is the role's: another role must not write into the last one's.
    if (IChatLocalDataManager& social = Installed<IChatLocalDataManager>::Get();
        social.SaveChatDataPath() != social.GetSavePath(name))
        social.Clear();
    return Send(Id::CLIENT_CHOOSE_ROLE, name);
}

bool GameSender::ReviveRole(OptionalText roleName) {
    return IsRoleName(roleName, "ReviveRole  role name is empty!") && Send(Id::CLIENT_REVIVE_ROLE, *roleName);
}

bool GameSender::DeleteRole(OptionalText roleName) {
    // The && keeps an unusable name from being sent, and the chat history hears only of a request
    // that went out.
    if (!IsRoleName(roleName, "DeleteRole  role name is empty!") || !Send(Id::CLIENT_DELETE_ROLE, *roleName)) {
        return false;
    }
    // The history goes once the server agrees, so that a refused deletion keeps it.
    Installed<IChatLocalDataManager>::Get().OnDeleteRoleSent(*roleName);
    return true;
}

bool GameSender::CheckedRole() { return Custom(CustomHeader::CLIENT_CUSTOMMSG_CHECKED_SELECTROLE); }
bool GameSender::ClientReady() { return Send(Id::CLIENT_READY); }
bool GameSender::GetWorldInfo(int type) { return Send(Id::CLIENT_WORLD_INFO, type); }
bool GameSender::GetWorldInfo2(int type, Text info) { return Send(Id::CLIENT_WORLD_INFO, type, info); }
bool GameSender::Speech(Text info) { return Send(Id::CLIENT_SPEECH, info); }
bool GameSender::Select(ObjID object, int functionId) { return Send(Id::CLIENT_SELECT, object, functionId); }

bool GameSender::RequestMove(const VarList& args, Shared<VarList> result) {
    // Entry 0 becomes a single byte and the rest floats. `result` is filled only when an empty
    // list is refused; after a send it is left alone.
    if (args.GetCount() > 0)
        return Send(Id::CLIENT_REQUEST_MOVE, static_cast<uint8_t>(args.GetInt(0)), Floats{args, 1});
    if (result) result->AddBool(false);
    return false;
}

bool GameSender::Custom(const VarList& args) {
    for (int index = 0; index < args.GetCount(); ++index) {
        // This only warns. The entry is then left out of the message, and the others still go.
        if (!Travels(args.GetType(index))) LogManager::LogWarning("unkown data type");
    }
    if (HasAllTexts(args, "Exception:")) return Send(Id::CLIENT_CUSTOM, TypedArguments{args});
    LogManager::LogWarning("add para error");
    return false;
}

bool GameSender::Custom(int message, const List<Any>& objects) {
    const PooledVarList args;
    for (const Any& object : objects) {
        // One null gives up the whole message, before anything has been sent.
        if (object.IsNull()) return false;
        AddByKind(*args, object);
    }
    return Custom(message, *args);
}

bool GameSender::Custom(int message, const VarList& args) {
    const PooledVarList all;
    // The message number becomes the first typed entry: message 500 with 3 and "abc" is written as
    // a count of 3, then 500, 3 and abc. In the error log, the first entry of `args` is therefore
    // argument 1.
    all->Add(message, args);
    return HasAllTexts(*all, "Exception:") && Send(Id::CLIENT_CUSTOM, TypedArguments{*all});
}

// `args` is dereferenced at once, so it must not be null.
void GameSender::AddObjectArgs(Shared<VarList> args, const Any& value) { AddByKind(*args, value); }

bool GameSender::SendBeat() { return Send(Id::CLIENT_BEAT); }

bool GameSender::SendTracert(uint32_t type) {
    // The division binds tighter than &, so ticks become milliseconds before the mask is applied,
    // and the masked value fits 32 bits.
    const auto stamp = static_cast<uint32_t>(DateTime::Now().Ticks() / TimeSpan::TicksPerMillisecond & kTraceClockMask);
    constexpr uint16_t kHopsSoFar = 0;
    // Serials stay below 1000: 999 is followed by 0.
    mTraceSerial = (mTraceSerial + 1) % kTraceSerials;
    // Only the low 8 bits of `type` are sent, so 257 would arrive as 1.
    return Send(Id::CLIENT_TRACERT, stamp, static_cast<uint8_t>(type), mTraceSerial, kHopsSoFar);
}

}  // namespace kage
