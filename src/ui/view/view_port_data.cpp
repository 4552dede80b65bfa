/*
 * Mirrors one server container as a map from slot number to typed record, and reports each step to
 * a single callback. The on_view_ handlers receive the server's events, ignore those for other
 * views, update the map and then call Notify. Refresh does the work for added and changed objects:
 * it picks the record type, reuses or makes the record, and has it filled. The item look-ups at
 * the end scan the map linearly and change nothing. Init must come before registration, since the
 * view id is the key for both.
 */
#include "ui/view/view_port_data.h"

#include <typeinfo>

#include "base/numbers.h"
#include "net/model/game_client.h"
#include "net/model/game_view.h"
#include "net/model/view_system.h"
#include "net/session/net_manager.h"

#undef PROPERTY  // For ViewEventType::PROPERTY.

namespace kage {

namespace {

// A record type together with the function that makes it. The reference stays valid because
// type_info objects live as long as the program.
struct RecordKind {
    const std::type_info& type;
    Shared<ViewItem> (*make)();
};

// Takes both members from the same template argument, so the type that Refresh compares with is
// the type that make() yields.
template <class Record>
RecordKind Kind() {
    return {typeid(Record), []() -> Shared<ViewItem> { return MakeShared<Record>(); }};
}

// The view id decides first; the script name matters only for views "2" and "7". There an unlisted
// script gives ItemInfo, whereas an unlisted view id gives a plain ViewItem. A new kind with its
// own fields must be added here, or its FillKind never runs.
RecordKind KindFor(std::string_view viewId, std::string_view script) {
    if (viewId == "1") return Kind<EquipmentInfo>();
    if (viewId == "6") return Kind<PartnerInfo>();
    if (viewId == "40" || viewId == "43") return Kind<SkillItemInfo>();
    if (viewId != "2" && viewId != "7") return Kind<ViewItem>();
    if (script == "Equipment") return Kind<EquipmentInfo>();
    if (script == "Magatama") return Kind<MagatanaItemInfo>();
    return script == "UnlockItem" ? Kind<HatchItemInfo>() : Kind<ItemInfo>();
}

// Dereferences each record unchecked, so the map must hold no null entries; Refresh sees to that.
Shared<ViewItem> First(const ViewItems& items, const auto& matches) {
    for (const auto& [slot, item] : items) {
        if (matches(*item)) return item;
    }
    return nullptr;
}

// The comparison is strict, so of equal stacks the one met first is kept: amounts 5, 3, 3 give the
// second. A stack of 99999 or more is not picked, even if it is the only one.
Shared<ViewItem> SmallestStack(const ViewItems& items, int64_t itemId, bool onlyBound) {
    constexpr int kTooLarge = 99999;
    Shared<ViewItem> smallest;
    for (const auto& [slot, item] : items) {
        if (item->itemId != itemId || (onlyBound && !item->bindStatus)) continue;
        if (item->amount < (smallest ? smallest->amount : kTooLarge)) smallest = item;
    }
    return smallest;
}

}  // namespace

// Starts a new map instead of emptying the old one, so whoever still holds the old map keeps its
// records.
void ViewPortData::Init(std::string_view viewId, OnUpdataCallBack callBack) {
    mPackViewID = viewId;
    mItems = MakeShared<ViewItems>();
    onUpdataCallBack = std::move(callBack);
}

// shared_from_this needs an object that a shared pointer already owns, so a copy on the stack or
// in static storage cannot be registered.
void ViewPortData::RegistViewCallback() {
    ViewSystem::RegistViewCallback(mPackViewID, Shared<ViewPortData>(shared_from_this()));
}

void ViewPortData::UnRegistViewCallback() {
    ViewSystem::UnRegistViewCallback(mPackViewID, Shared<ViewPortData>(shared_from_this()));
}

// Compares the id directly instead of calling Follows, which is false until mPackView has been set
// here. The old records go even if no view is found, but then CREATE is not sent. No slot is
// filled at this point; records come through on_view_add.
void ViewPortData::on_create_view(const std::string& view_id, int capacity) {
    if (view_id != mPackViewID) return;
    ClearData();
    mPackView = NetManager::Instance()->GameClient->GetView(view_id);
    if (!mPackView) return;
    mCapactity = capacity;
    Notify(ViewEventType::CREATE);
}

// The records go first, so a subscriber that handles DELETE already sees an empty container.
void ViewPortData::on_delete_view(const std::string& view_id) {
    if (!Follows(view_id)) return;
    ClearData();
    Notify(ViewEventType::DELETE);
}

void ViewPortData::on_view_property(const std::string& view_id, int) {
    if (!Follows(view_id)) return;
    mLockedGrid = mPackView->QueryPropInt("LockedSize");
    Notify(ViewEventType::PROPERTY);
}

void ViewPortData::on_view_add(const std::string& view_id, const std::string& obj_index) {
    if (Follows(view_id) && Refresh(obj_index)) Notify(ViewEventType::ADD, obj_index);
}

// REMOVE_BEFORE goes out while the record can still be looked up, and REMOVE once it is gone. A
// slot without a record sends neither.
void ViewPortData::on_view_remove(const std::string& view_id, const std::string& obj_index) {
    if (!Follows(view_id) || !mItems->Contains(ParseInt(obj_index))) return;
    Notify(ViewEventType::REMOVE_BEFORE, obj_index);
    mItems->Remove(ParseInt(obj_index));
    Notify(ViewEventType::REMOVE, obj_index);
}

void ViewPortData::on_view_object_property_change(const std::string& view_id, const std::string& obj_index,
                                                  const std::string& name) {
    if (!Follows(view_id) || !mItems->Contains(ParseInt(obj_index))) return;
    const bool isAmount = name == "Amount";
    // Refresh overwrites the record in place, so this is the last moment at which a subscriber can
    // read the old amount. A change of "Amount" sends CHANGE_COUNT_BEFORE, CHANGE_COUNT_AFTER and
    // CHANGE, in that order; any other property sends CHANGE alone.
    if (isAmount) Notify(ViewEventType::CHANGE_COUNT_BEFORE, obj_index, name);
    Refresh(obj_index);
    if (isAmount) Notify(ViewEventType::CHANGE_COUNT_AFTER, obj_index, name);
    Notify(ViewEventType::CHANGE, obj_index, name);
}

// Rereads all fields, not just the one that changed. Returns false, with the map untouched, if the
// view has no object in that slot.
bool ViewPortData::Refresh(const std::string& slot) {
    const int index = ParseInt(slot);
    const Shared<GameViewObj> object = mPackView->GetViewObjByIdent(slot);
    if (!object) return false;
    const RecordKind kind = KindFor(mPackViewID, object->QueryPropString("Script"));
    // Indexing creates an empty entry for a new slot, so it must come after the check for a
    // missing object; otherwise a null record would stay behind for the look-ups to trip over.
    // Being a reference, the assignment below stores straight into the map.
    Shared<ViewItem>& item = (*mItems)[index];
    // typeid on the dereferenced record gives its actual class. A record of the right kind is
    // kept, so those who hold it see the new values, and fields the server does not fill, such as
    // PartnerInfo::state, survive.
    if (!item || typeid(*item.Get()) != kind.type) item = kind.make();
    item->index = index;
    item->viewObj = object;
    QueryViewPortData(item, object);
    return true;
}

// Fills what all kinds share, then leaves the rest to the virtual FillKind. The record must
// already be of the right kind, as its class decides which further properties are read.
void ViewPortData::QueryViewPortData(Shared<ViewItem> item, Shared<GameViewObj> vObj) const {
    item->viewid = mPackViewID;
    item->script = vObj->QueryPropString("Script");
    item->uniqueId = vObj->QueryPropString("UniqueID");
    item->itemId = vObj->QueryPropInt64("ConfigID");
    item->bindStatus = vObj->QueryPropInt("BindStatus") > 0;
    item->amount = vObj->QueryPropInt("Amount");
    item->limitLevel = vObj->QueryPropInt("LimitLevel");
    item->Owned = vObj->QueryPropInt("Owned");
    item->MyItemPutInMyBag = vObj->QueryPropInt("MyItemPutInMyBag");
    item->FillKind(*vObj);
}

void ViewPortData::Notify(int eventType, const std::string& slot, const std::string& name) const {
    // Calls through a local copy, so the delegate being run stays alive even if the callback
    // replaces onUpdataCallBack. Without a callback the event is dropped.
    if (const OnUpdataCallBack callBack = onUpdataCallBack) callBack(mPackViewID, eventType, slot, name);
}

Shared<ViewItem> ViewPortData::GetItemByUniqueId(std::string_view uniqueId) const {
    return First(*mItems, [&](const ViewItem& item) { return item.uniqueId == uniqueId; });
}

Shared<ViewItem> ViewPortData::GetItemByItemId(int64_t itemId) const {
    return First(*mItems, [&](const ViewItem& item) { return item.itemId == itemId; });
}

Shared<ViewItem> ViewPortData::GetItemByItemIdPriorityBind(int64_t itemId) const {
    const auto bound = First(*mItems, [&](const ViewItem& item) { return item.itemId == itemId && item.bindStatus; });
    return bound ? bound : GetItemByItemId(itemId);
}

// Being bound outweighs being small: with a bound stack of 20 and an unbound one of 3, the stack
// of 20 is returned. Unbound stacks count only when no bound one is found.
Shared<ViewItem> ViewPortData::GetItemByLeastPriorityBind(int64_t itemId) const {
    const Shared<ViewItem> bound = SmallestStack(*mItems, itemId, true);
    return bound ? bound : SmallestStack(*mItems, itemId, false);
}

// Adds up amounts, not slots: bound stacks of 4 and 1 and an unbound one of 6 give 11.
int ViewPortData::GetItemCountByItemId(int64_t itemId) const {
    return GetItemCountByItemIdWithBindStatus(itemId, true) + GetItemCountByItemIdWithBindStatus(itemId, false);
}

int ViewPortData::GetItemCountByItemIdWithBindStatus(int64_t itemId, bool bindStatus) const {
    int count = 0;
    for (const auto& [slot, item] : *mItems) {
        if (item->itemId == itemId && item->bindStatus == bindStatus) count += item->amount;
    }
    return count;
}

std::string ViewPortData::GetUseItemUniqueId(int64_t itemid) const {
    const Shared<ViewItem> item = GetItemByItemId(itemid);
    return item ? item->uniqueId : "";
}

}  // namespace kage
