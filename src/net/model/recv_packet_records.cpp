// The four messages that change record tables, each for all four kinds of owner.
#include "net/model/game_record.h"
#include "net/model/internal/incoming.h"
#include "net/model/internal/record_owner.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

// The warning of one failure for a scene object, a view's item, the scene and a view. "{}" is the record's name.
using Warnings = std::array<std::string_view, RecordOwner::kKinds>;

// clang-format off
constexpr Warnings kAddNoClient = {"GameClient is null", "GameClient is null", "obj 2 GameClient is null", "GameClient is null"};
constexpr Warnings kAddNoOwner = {"", "obj 1 view obj is null ", "obj 2 scene is null", "view obj is null"};
// Texts that contain "{}" get the record's name from Warn; those without it are logged as they
// stand.
constexpr Warnings kAddNotCreated = {"add failed record name:{}", "obj 1 AddRecord failed record :{}",
    "obj 2 AddRecord failed record:{}", "AddRecord failed recrod by cant get record by viewObj with recName:{}"};
constexpr Warnings kAddBadRows = {"RecvRecordRow failed", "obj 1 RecvRecordRow failed record :{}",
    "obj 2 RecvRecordRow failed", "obj 3 RecvRecordRow record{}"};

constexpr Warnings kDeleteNoOwner = {"", "no object record name {}", "no object record name {}", ""};
constexpr Warnings kDeleteNoTable = {"no record record name ={}", "no record record name {}",
    "no record record name {}", "no record record name ={}"};
constexpr Warnings kDeleteRefused = {"delete row failed record name{}", "delete row failed record name ={}",
    "delete row failed record name {}", "delete row failed record name{}"};

constexpr Warnings kGridNoOwner = {"", "no object record name {}", "no obejct record name {}", "no object record name {}"};
constexpr Warnings kGridNoTable = {"no record record name {}", "no record record name {}",
    "no reocrd record name {}", "no record record name {}"};
constexpr Warnings kGridBadCells = {"recv failed", "recv failed record name {}",
    "recv failed record name {}", "recv failed record name {}"};

constexpr Warnings kClearNoOwner = {"scene obj is null", "no object record name {}",
    "no object record name = {}", "no object record name {}"};
constexpr Warnings kClearNotCreated = {"add failed record{}", "add failed record name {}",
    "add failed record name {}", "add failed record name {}"};
// clang-format on

// The table that a record message names.
struct Target : RecordOwner {
    explicit Target(Incoming& message) : in(message) {}

    // Reads the header, and then the message's own fields.
    template <class... Fields>
    bool Read(Fields&... fields) {
        // Reads the kind, then the id, the index and the message's own fields, so callers must
        // pass those in the order in which they are sent. On false, name and object are still
        // unset and the target must not be used.
        if (!in.reader.ReadInt8(kind) || !in.Read(id, index, fields...) || !IsValid()) return false;
        name = in.receiver.GetRecordName(index);
        // Without a client the object stays null, just as when the owner is not found. Callers
        // that need to tell the two apart must look at in.client.
        if (in.client) object = FindIn(*in.client);
        return true;
    }

    // Looks the table up afresh at each call, so one that was added since the last call is found.
    Shared<GameRecord> Table() const { return object ? object->GetGameRecordByName(name) : nullptr; }
    // A failure that concerns a scene object goes unannounced; for the other owners the event follows all the same.
    bool IsSceneObject() const { return kind == kSceneObject; }

    void Warn(const Warnings& warnings) const {
        // The format is picked at run time, hence fmt::runtime. The kind indexes the array
        // directly, so this may be called only after Read has returned true.
        LogManager::LogWarning(fmt::format(fmt::runtime(warnings[kind]), name));
    }

    template <class... Values>
    void Announce(SocketEvent event, const Values&... values) const {
        // The record's name goes ahead of the message's own values, so listeners can tell which
        // table changed.
        Raise(in.receiver, event, name, values...);
    }

    // A reference, so a Target must not outlive its message; each decoder keeps its own on the
    // stack.
    Incoming& in;
    int16_t index = 0;
    std::string name;
    Shared<GameObj> object;
};

}  // namespace

void RecvPacket::recvRecordAddRow(Incoming& in) {
    Target target(in);
    int16_t row, count;
    if (!target.Read(row, count)) return;
    // Here a missing owner stops the event for all four kinds. The other three decoders stop it
    // only for a scene object.
    if (!target.object) return target.Warn(in.client ? kAddNoOwner : kAddNoClient);

    // The table is made on first use, so rows may arrive for one that does not exist yet. If there
    // is still none afterwards, the rows stay unread and the event follows for each kind of owner.
    if (!target.Table() && !in.receiver.AddRecord(target.object, target.index)) target.Warn(kAddNotCreated);
    if (target.Table() && !in.receiver.RecvRecordRow(target.Table(), target.index, in.reader, row, count)) {
        target.Warn(kAddBadRows);
        // For the other owners the event still goes out with the row and count from the header, so
        // a listener cannot take the count as proof that so many rows were stored.
        if (target.IsSceneObject()) return;
    }
    target.Announce(target.Events().addRow, row, count);
}

void RecvPacket::recvRecordDelRow(Incoming& in) {
    Target target(in);
    int16_t row;
    // Without a name, neither the lookup nor the event could say which table is meant.
    if (!target.Read(row) || !in.HasClient() || !in.Require(!target.name.empty(), "recName is null")) return;
    if (!target.object && target.IsSceneObject()) return;

    if (const Shared<GameRecord> table = target.Table()) {
        // Raised ahead of DeleteRow, while the row is still in the table. Other owners get only
        // the event that follows the removal.
        if (target.IsSceneObject()) target.Announce(SocketEvent::E_ON_RECORD_REMOVE_BEFORE_ROW, row);
        if (!table->DeleteRow(row)) target.Warn(kDeleteRefused);
    } else {
        target.Warn(target.object ? kDeleteNoTable : kDeleteNoOwner);
    }
    // Also reached when the table was missing or refused the deletion, so the event reports the
    // server's request and does not prove that a row is gone.
    target.Announce(target.Events().removeRow, row);
}

void RecvPacket::recvRecordGrid(Incoming& in) {
    Target target(in);
    int16_t count;
    if (!in.client || !target.Read(count)) return;

    // Unlike in recvRecordAddRow, a missing table is not created here.
    if (!target.Table()) {
        target.Warn(target.object ? kGridNoTable : kGridNoOwner);
        if (target.IsSceneObject()) return;
    } else if (!in.receiver.RecvRecordGrid(target.Table(), target.kind, target.id.m_nIdent, target.id.m_nSerial,
                                           target.index, in.reader, count)) {
        // Bad cells do not hold the event back, not even for a scene object; that takes a missing
        // owner or table.
        target.Warn(kGridBadCells);
    }
    target.Announce(target.Events().grid, count);
}

void RecvPacket::recvRecordClear(Incoming& in) {
    Target target(in);
    if (!target.Read() || !in.Require(!target.name.empty(), "recName is empty or is null") || !in.HasClient()) return;

    // Three cases: no owner gives a warning, an existing table is emptied, and a missing one is
    // created. After the last two the owner should have the table either way, and only a failed
    // creation is warned about.
    if (!target.object) {
        target.Warn(kClearNoOwner);
        if (target.IsSceneObject()) return;
    } else if (const Shared<GameRecord> table = target.Table()) {
        table->ClearRow();
    } else if (!in.receiver.AddRecord(target.object, target.index)) {
        target.Warn(kClearNotCreated);
    }
    target.Announce(target.Events().clear);
}

}  // namespace kage
