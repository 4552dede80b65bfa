// The messages about the connection rather than the world: the schema, the login, custom messages, texts and menus.
#include "net/model/internal/incoming.h"
#include "net/model/internal/wire_values.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

using enum SocketEvent;

constexpr int kGameMasterNameSize = 66;
// What an encode message holds ahead of its last block: 32 bytes, three integers and 16 bytes.
constexpr int kEncodeHeadSize = 60;

}  // namespace

void RecvPacket::recvPropertyTable(Incoming& in) {
    // The old table goes before anything is read, so a message cut short leaves the first new
    // entries and not a mix of old and new.
    in.receiver.ClearPropertyTable();
    in.receiver.SetPropertyTableMd5(in.bytes);
    int16_t count;
    if (!in.Read(count)) return;
    for (int index = 0; index < count; ++index) {
        ZeroEnded name;
        uint8_t type;
        if (!in.Read(name, type)) return;
        // The index is not sent: it is the entry's position in the message, counted from 0.
        in.receiver.AddPropData(index, {name, type});
    }
    in.Raise(E_ON_PROPERTY_TABLE, count);
}

void RecvPacket::recvRecordTable(Incoming& in) {
    in.receiver.ClearRecordTable();
    in.receiver.SetRecordTableMd5(in.bytes);
    int16_t count;
    if (!in.Read(count)) return;
    for (int index = 0; index < count; ++index) {
        ZeroEnded name;
        int16_t columns;
        if (!in.Read(name, columns)) return;
        // ColTypes is filled below up to index columns - 1, so RecData has to make room for the
        // count it is given.
        const Shared<RecData> record = MakeShared<RecData>(name, columns);
        for (int col = 0; col < columns; ++col) {
            if (!in.reader.ReadInt8(record->ColTypes[col])) return;
        }
        // Reached only once all column types are in, so a record cut short is not added while
        // those before it stay. Record messages name their table by this index, which
        // GetRecordName turns into the name.
        in.receiver.AddRecData(index, record);
    }
    in.Raise(E_ON_RECORD_TABLE, count);
}

void RecvPacket::recvLoginSuccess(Incoming& in) {
    // The roles go before anything is read, but the client's world only after the header is
    // complete. A message cut short in the header thus leaves no roles and an untouched world.
    in.receiver.ClearRoles();
    int isFree, points, year, month, day, hour, minute, second, roles;
    if (!in.Read(isFree, points, year, month, day, hour, minute, second, roles)) return;
    if (in.client) in.client->ClearAll();

    for (int position = 0; position < roles; ++position) {
        // Each role gets an object of its own, since the receiver is handed the shared pointer.
        const Shared<RoleData> role = MakeShared<RoleData>();
        int64_t unused;
        if (!in.Read(role->RoleIndex, role->SysFlags, role->Name, role->Para, role->Deleted, role->DeleteTime,
                     unused)) {
            // The roles before the bad one stay with the receiver, but the login event does not
            // follow.
            return LogManager::LogWarning("RecvPacket recvLoginSuccess readLoginRoleData failed");
        }
        in.receiver.AddRoleData(position, role);
    }
    in.Raise(E_ON_LOGIN_SUCCEED, isFree != 0, points, year, month, day, hour, minute, second, roles);
}

// The decoders of one line differ only in the event and the field types they give to PassOn. The
// types must stand in the order of the fields in the message.
void RecvPacket::recvSetVerify(Incoming& in) { in.PassOn<int, int>(E_ON_SET_VERIFY); }

void RecvPacket::setEncode(Incoming& in) {
    Bytes head;
    uint32_t lastBlockSize;
    // The head is read to make sure that it is there and to get past it: 32 + 3 * 4 + 16 = 60
    // bytes. Its content is not used.
    if (!in.reader.ReadUserDataNoLen(head, kEncodeHeadSize) || !in.Read(lastBlockSize)) return;
    // The size counts its own four bytes, which have just been read, so they are added to what
    // remains. With 16 bytes left, a size of 20 passes and one of 21 ends the decoder without the
    // event.
    if (lastBlockSize <= sizeof lastBlockSize + in.reader.GetRemain()) in.Raise(E_ON_SET_ENCODE);
}

void RecvPacket::recvErrorCode(Incoming& in) { in.PassOn<int>(E_ON_ERROR_CODE); }

void RecvPacket::recvWorldInfo(Incoming& in) { in.PassOn<int16_t, ZeroEnded>(E_ON_WORLD_INFO); }

void RecvPacket::recvQueue(Incoming& in) { in.PassOn<int, int, int>(E_ON_QUEUE); }

void RecvPacket::recvTerminate(Incoming& in) { in.PassOn<int>(E_ON_TERMINATE); }

void RecvPacket::recvServerFightReConnect(Incoming& in) {
    const PooledVarList args;
    // A list that cannot be read is emptied, so that the reconnect is still announced but without
    // half of its arguments. In recvCustom a bad list means no event.
    if (!ReadArguments(in.reader, *args)) args->Clear();
    in.receiver.Excute_CallBack(E_ON_SERVER_FIGHT_RECONNECT, *args);
}

void RecvPacket::recvLoginString(Incoming& in) { in.PassOn<std::string, std::string>(E_ON_SET_LOGIN_STRING); }

void RecvPacket::recvSetQR(Incoming& in) { in.PassOn<std::string>(E_ON_SET_QR); }

void RecvPacket::recvCustom(Incoming& in) {
    const PooledVarList args;
    if (ReadArguments(in.reader, *args)) in.receiver.Excute_CallBack(E_ON_CUSTOM, *args);
}

void RecvPacket::recvSpeech(Incoming& in) { in.PassOn<ObjID, ZeroEnded>(E_ON_SPEECH); }

void RecvPacket::recvSystemInfo(Incoming& in) { in.PassOn<int16_t, ZeroEnded>(E_ON_SYSTEM_INFO); }

void RecvPacket::recvWarning(Incoming& in) { in.PassOn<int16_t, ZeroEnded>(E_ON_WARNING); }

void RecvPacket::recvFromGmcc(Incoming& in) {
    int id;
    std::string name;
    ZeroEnded info;
    // The name takes a fixed size, so it is read by itself between the two other fields.
    if (in.Read(id) && in.reader.ReadUnicodeLen(name, kGameMasterNameSize) && in.Read(info)) {
        in.Raise(E_ON_FROM_GMCC, id, name, info);
    }
}

void RecvPacket::recvMenu(Incoming& in) {
    ObjID owner;
    int16_t count;
    if (!in.Read(owner, count)) return;
    // Cleared only once the header is read, so a message cut short there keeps the old menu. A
    // failure further on leaves the first entries of the new one, and no event.
    in.receiver.ClearMunus();
    for (int position = 0; position < count; ++position) {
        uint8_t type;
        int16_t mark;
        std::string content;
        if (!in.Read(type, mark, content)) return;
        if (!in.Require(in.receiver.AddMenuData(position, MakeShared<MenuData>(type, mark, content)),
                        "AddMenuData failed"))
            return;
    }
    in.Raise(E_ON_MENU, owner, count);
}

void RecvPacket::recvClearMenu(Incoming& in) {
    // Emptied ahead of the event, so that its listeners no longer find the old entries.
    in.receiver.ClearMunus();
    in.Raise(E_ON_CLEAR_MENU);
}

}  // namespace kage
