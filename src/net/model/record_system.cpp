/*
 * Routes the receiver's record events to whoever listens to the table concerned. RegistCallback
 * ties each event to a kind of owner and a Change; when one arrives, Dispatch takes the owner's
 * names off the front of the arguments, makes a Notice of the rest and picks the owner's
 * listeners. Deliver tells these first and then the record name's one reader, if it follows that
 * owner. Events name the player by id, so listeners that registered under SELF_FLAG before there
 * was a player hear nothing until ReplaceSelfFlagIdent has moved them.
 */
#include "net/model/record_system.h"

#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "engine/core/installed.h"
#include "net/model/game_scene_obj.h"
#include "net/model/internal/listener_lists.h"
#include "net/model/internal/record_owner.h"
#include "net/model/record.h"

namespace kage {
namespace {

using Listeners = ListenerLists<IRecord>;

// What happened to a table, apart from who owns it, so that one Notice serves every kind of owner.
enum class Change { AddRow, RemoveRow, BeforeRemoveRow, Grid, SingleGrid, Clear };

// By the owner's id text; by view; by view and item.
Map<std::string, Listeners> mRecords;
Map<std::string, Listeners> mViewRecords;
Map<std::string, Map<std::string, Listeners>> mViewObjRecords;
Listeners mSceneRecords;
// By record name alone, whoever owns the table, which is why Deliver has to ask Follows. Clear
// leaves this map as it is.
Map<std::string, Listener<ARecord>> mDataRecords;

// The wire's own programs (the fuzzers) have no player, and no root to install one.
bool HasLocalPlayer() { return IUnitObjectManager::HasPlayerIfInstalled(); }

// Registering and unregistering both go through here. A listener added under SELF_FLAG and moved
// since is therefore found under the player's id, though its owner still passes the flag.
std::string OwnerKey(std::string_view ident) {
    const bool player = ident == RecordSystem::SELF_FLAG && HasLocalPlayer();
    return player ? Installed<IUnitObjectManager>::Get().PlayerIdent() : std::string(ident);
}

// A change as an event tells it, after whatever names the owner.
struct Notice {
    Change change;
    std::string name;
    int first;
    int second;

    // `at` is the index of the record name: 0 for the scene, 1 after an object or a view, 2 after
    // a view and an item. The two numbers after it depend on the change: row and count for AddRow,
    // row and column for SingleGrid, a count alone for Grid. Tell hands on only those that the
    // change has.
    Notice(Change kind, const VarList& args, int at)
        : change(kind), name(args.Text(at)), first(args.GetInt(at + 1)), second(args.GetInt(at + 2)) {}

    // A reader has the same calls as a listener, but for the grid.
    template <class Receiver>
    void Tell(Receiver& receiver) const {
        if (change == Change::AddRow) receiver.on_record_add_row(name, first, second);
        if (change == Change::RemoveRow) receiver.on_record_remove_row(name, first);
        if (change == Change::BeforeRemoveRow) receiver.on_record_remove_row_before(name, first);
        if (change == Change::SingleGrid) receiver.on_record_single_grid(name, first, second);
        if (change == Change::Clear) receiver.on_record_clear(name);
        // An ARecord has no on_record_grid, so the call must not even be compiled for it; a plain
        // if would not build.
        if constexpr (std::is_same_v<Receiver, IRecord>) {
            if (change == Change::Grid) receiver.on_record_grid(name, first);
        }
    }

    // `owner` is the id text of a scene object, and empty for any other owner.
    void Deliver(const Listeners* listeners, std::string_view owner = {}) const {
        if (listeners) listeners->Tell("record", name, [this](IRecord& listener) { Tell(listener); });
        // Looked up only after the listeners have run, so a reader that one of them has just
        // unregistered is no longer told.
        const Listener<ARecord> reader = mDataRecords.Get(name);
        if (reader && reader->Follows(owner)) CallListener("record", name, [&] { Tell(*reader.Get()); });
    }
};

void Dispatch(int kind, Change change, const VarList& args) {
    if (kind == RecordOwner::kSceneObject) {
        // The owner comes as an object id or as text, and both become the text that mRecords is
        // keyed by. For the arguments (id, name, 2, 1) with AddRow, one row is added at row 2 of
        // that owner's table.
        const std::string owner = args.GetType(0) == VarType::Object ? args.GetObject(0).ToString() : args.Text(0);
        const Notice notice(change, args, 1);
        // An empty owner would look to Follows like a view or the scene, so such an event is
        // dropped. Deliver runs even if nobody listens to this object, because the reader may
        // still follow it.
        if (!owner.empty() && !notice.name.empty()) notice.Deliver(mRecords.Find(owner), owner);
    } else if (kind == RecordOwner::kView) {
        if (change == Change::Grid || change == Change::SingleGrid) LogManager::Log(args.Text(0), args.Text(1));
        // A view without an entry in the map ends here, so a reader hears of a view's table only
        // if a listener has registered for that view.
        if (const Listeners* listeners = mViewRecords.Find(args.Text(0))) Notice(change, args, 1).Deliver(listeners);
    } else if (kind == RecordOwner::kViewItem) {
        if (const auto* items = mViewObjRecords.Find(args.Text(0)))
            Notice(change, args, 2).Deliver(items->Find(args.Text(1)));
    } else {
        Notice(change, args, 0).Deliver(&mSceneRecords);
    }
}

// Calls hook(event, callback) for every record event.
template <class Hook>
void ForEachEvent(Hook hook) {
    const auto route = [&](SocketEvent event, int kind, Change change) {
        // Captures by copy, because the callback lives on in the receiver after this loop and its
        // variables are gone.
        hook(event, CallBack([=](const VarList& args) { Dispatch(kind, change, args); }));
    };
    // The event gets an empty callback, so no listener is told of it.
    hook(SocketEvent::E_ON_RECORD_TABLE, CallBack([](const VarList&) {}));
    route(SocketEvent::E_ON_RECORD_REMOVE_BEFORE_ROW, RecordOwner::kSceneObject, Change::BeforeRemoveRow);
    // Each kind of owner has its own five events for the same five changes, and the table supplies
    // them by kind.
    for (int kind = 0; kind < RecordOwner::kKinds; ++kind) {
        const RecordEvents& events = RecordOwner::kEvents[kind];
        route(events.addRow, kind, Change::AddRow);
        route(events.removeRow, kind, Change::RemoveRow);
        route(events.grid, kind, Change::Grid);
        route(events.singleGrid, kind, Change::SingleGrid);
        route(events.clear, kind, Change::Clear);
    }
}

}  // namespace

// The listeners belong to no receiver. With bClear false, those already registered go on to hear
// the events of the new one.
void RecordSystem::RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear) {
    if (bClear) Clear();
    ForEachEvent([&](SocketEvent event, CallBack callback) { iGameRecv->RegisterCallBack(event, callback); });
}

void RecordSystem::UnregistCallback(Shared<GameReceiver> iGameRecv) {
    Clear();
    // Walks the same events as RegistCallback, so an event added to ForEachEvent is both
    // registered and removed.
    ForEachEvent([&](SocketEvent event, const CallBack&) { iGameRecv->RemoveCallBack(event); });
}

// Drops the listeners without telling them. The readers in mDataRecords stay, and UnInit is what
// ends them.
void RecordSystem::Clear() {
    mRecords.Clear();
    mViewRecords.Clear();
    mViewObjRecords.Clear();
    mSceneRecords.Clear();
}

void RecordSystem::UnInit() {
    // A reader's Destory unregisters it, so mDataRecords shrinks during the walk, which therefore
    // depends on Values giving a list apart from the map.
    for (const Listener<ARecord>& reader : mDataRecords.Values()) {
        if (!reader) continue;
        // The reader may be gone once it has been destroyed.
        const std::string name = reader->RecordName();
        CallListener("record reader", name, [&] { reader->Destory(); });
    }
}

void RecordSystem::RegistRecordCallback(std::string_view strRecordName, Listener<IRecord> record,
                                        std::string_view strIdent) {
    mRecords[OwnerKey(strIdent)].Add(strRecordName, record);
}

void RecordSystem::UnRegistRecordCallback(std::string_view strRecordName, Listener<IRecord> record,
                                          std::string_view strIdent) {
    const std::string owner = OwnerKey(strIdent);
    Listeners* listeners = mRecords.Find(owner);
    if (!listeners) return;
    listeners->Remove(strRecordName, record);
    // Objects come and go by the thousand, each under an id of its own.
    if (listeners->IsEmpty()) mRecords.Remove(owner);
}

void RecordSystem::RegistSceneRecordCallback(std::string_view strRecordName, Listener<IRecord> record) {
    mSceneRecords.Add(strRecordName, record);
}

void RecordSystem::UnRegistSceneRecordCallback(std::string_view strRecordName, Listener<IRecord> record) {
    mSceneRecords.Remove(strRecordName, record);
}

void RecordSystem::RegistViewRecordCallback(std::string_view strViewID, std::string_view strRecordName,
                                            Listener<IRecord> record) {
    mViewRecords[strViewID].Add(strRecordName, record);
}

void RecordSystem::UnRegistViewRecordCallback(std::string_view strViewID, std::string_view strRecordName,
                                              Listener<IRecord> record) {
    // The view's entry stays even when its last listener has gone, unlike an object's entry in
    // mRecords.
    if (Listeners* listeners = mViewRecords.Find(strViewID)) listeners->Remove(strRecordName, record);
}

void RecordSystem::RegistViewObjRecordCallback(std::string_view strViewID, std::string_view strItemIndex,
                                               std::string_view strRecordName, Listener<IRecord> record) {
    mViewObjRecords[strViewID][strItemIndex].Add(strRecordName, record);
}

void RecordSystem::UnRegistViewObjRecordCallback(std::string_view strViewID, std::string_view strItemIndex,
                                                 std::string_view strRecordName, Listener<IRecord> record) {
    // Find at both levels adds nothing for an unknown view or item, where the [] used for
    // registering creates the entry.
    auto* items = mViewObjRecords.Find(strViewID);
    if (Listeners* listeners = items ? items->Find(strItemIndex) : nullptr) listeners->Remove(strRecordName, record);
}

void RecordSystem::ReplaceSelfFlagIdent(Ref<RoleObject> roleObj) {
    // Without a player the waiting listeners have no id to move to yet, so they keep waiting.
    if (!roleObj) return;
    const std::string owner = Installed<IUnitObjectManager>::Get().IdentOf(roleObj);
    // The waiting listeners join those already registered under the id itself. The flag's entry
    // goes only after that, so a second call finds nothing left to move.
    if (const Listeners* waiting = mRecords.Find(SELF_FLAG)) mRecords[owner].Absorb(*waiting);
    mRecords.Remove(SELF_FLAG);
}

void RecordSystem::RegistRecordDataCallBack(std::string_view strRecordName, Listener<ARecord> record) {
    // A later reader of the same name takes the place of the earlier one, which then hears nothing
    // more.
    mDataRecords.Set(strRecordName, record);
}

// Goes by the name alone, so it removes whichever reader holds the name at that moment.
void RecordSystem::UnRegistRecordDataCallBack(std::string_view strRecordName) { mDataRecords.Remove(strRecordName); }

}  // namespace kage
