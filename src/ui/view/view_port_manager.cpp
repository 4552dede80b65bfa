/*
 * Owns one ViewPortData for each followed view and passes their events on to subscribers listed by
 * view id. OnCreated makes the standard copies, Init and Clear connect them to the server's events
 * and disconnect them, and RegistContinerCallback adds further views. Each copy reports to
 * OnEventCallBack, which calls that view's subscribers in list order. The look-ups forward to the
 * copy for the given view, or to a shared empty one if there is none.
 */
#include "ui/view/view_port_manager.h"

#include "common/log_manager.h"
#include "lua_host/lua_manager.h"

namespace kage {

void ViewPortManager::OnCreated() {
    // Two bags, the worn equipment, the partners, and two lists of skills.
    for (const char* viewId : {"2", "7", "1", "6", "40", "43"}) AddCopy(viewId);
}

// Binds the copy's callback to this manager but does not register it for server events; that is
// left to Init or to the caller.
Shared<ViewPortData> ViewPortManager::AddCopy(std::string_view viewId) {
    const auto copy = MakeShared<ViewPortData>();
    copy->Init(viewId, {this, &ViewPortManager::OnEventCallBack});
    packageDic.Set(viewId, copy);
    return copy;
}

void ViewPortManager::Init() {
    for (const auto& [viewId, copy] : packageDic) copy->RegistViewCallback();
}

// Only stops the events. The copies, their records and the subscribers stay as they are until
// ClearData.
void ViewPortManager::Clear() {
    for (const auto& [viewId, copy] : packageDic) copy->UnRegistViewCallback();
}

// Subscribers are not told: emptying a copy this way sends no event, so those kept by `noClear`
// must not wait for a DELETE. The copies stay registered and can fill again.
void ViewPortManager::ClearData() {
    for (auto& [viewId, subscribers] : viewCallBack)
        subscribers.RemoveIf([](const ViewCallClass& subscriber) { return !subscriber.noClear; });
    for (const auto& [viewId, copy] : packageDic) copy->ClearData();
}

// Registers the new copy at once instead of waiting for Init. For a view that already has a copy
// nothing happens, so repeated calls are harmless.
void ViewPortManager::RegistContinerCallback(std::string_view viewId) {
    if (!packageDic.Contains(viewId)) AddCopy(viewId)->RegistViewCallback();
}

void ViewPortManager::AddViewCallBack(std::string_view viewId, OnViewCallBack callback, bool priority, bool noClear) {
    List<ViewCallClass>& subscribers = viewCallBack[viewId];
    // The callback alone identifies a subscriber. A second attempt with other flags is logged and
    // refused, and the first entry keeps its place and its `noClear`.
    if (subscribers.FindIndex([&](const ViewCallClass& other) { return other.callBack == callback; }) >= 0)
        return LogManager::LogError("视图回调添加重复");
    // Each priority subscriber goes to the very front, so the latest comes first: adding A, then B
    // with priority, then C with priority gives the order C, B, A.
    subscribers.Insert(priority ? 0 : subscribers.Count(), {noClear, std::move(callback)});
}

// Find, unlike indexing, creates no empty list for a view that nobody subscribed to.
void ViewPortManager::RemoveViewCallBack(std::string_view viewId, OnViewCallBack callback) {
    if (List<ViewCallClass>* subscribers = viewCallBack.Find(viewId))
        subscribers->RemoveIf([&](const ViewCallClass& subscriber) { return subscriber.callBack == callback; });
}

void ViewPortManager::OnEventCallBack(const std::string& viewId, int eventType, const std::string& obj_index,
                                      const std::string& name) {
    // Over a copy, so that a subscriber may unsubscribe.
    for (const ViewCallClass& subscriber : viewCallBack.Get(viewId)) {
        // Because the loop runs over a copy, a subscriber removed during the round is still called
        // in it, and one added is first called at the next event. The view id moves from first
        // argument to last here.
        if (subscriber.callBack) subscriber.callBack(eventType, obj_index, name, viewId);
    }
}

// Spares the look-ups a null check: the empty copy has no records, so searches on it give null and
// counts give 0. It is shared by all unknown ids and must stay const. Use the result at once, as
// the reference does not keep the copy alive.
const ViewPortData& ViewPortManager::CopyOrEmpty(std::string_view viewId) const {
    static const ViewPortData kEmpty{};
    const Shared<ViewPortData>* copy = packageDic.Find(viewId);
    return copy ? **copy : kEmpty;
}

// An unknown view gives nil, while a known view without records gives an empty table.
LuaTable ViewPortManager::ToTable(std::string_view viewId, bool bySlot) const {
    const Shared<ViewItems> items = GetViewAllData(viewId);
    if (!items) return nullptr;
    const LuaTable table = LuaManager::Instance()->Lua()->NewTable();
    int position = 0;
    // The counter advances only when slots are not used as keys. Records in slots 3 and 7 get keys
    // 1 and 2 as a sequence, but 3 and 7 by slot, which leaves gaps that a sequence walk in Lua
    // would stop at.
    for (const auto& [slot, item] : *items) table.Set(bySlot ? slot : ++position, item);
    return table;
}

Shared<ViewPortData> ViewPortManager::GetPackageItemDataByType(std::string_view viewType) const {
    return viewType.empty() ? nullptr : GetViewPortData(viewType);
}

// Hands out the live map, not a snapshot: later server events show up in it, and a change made by
// the caller changes the copy itself.
Shared<ViewItems> ViewPortManager::GetViewAllData(std::string_view viewId) const {
    const Shared<ViewPortData> copy = GetViewPortData(viewId);
    return copy ? copy->GetViewItemsDic() : nullptr;
}

Shared<ViewItem> ViewPortManager::GetViewItemData(std::string_view viewId, int index) const {
    return CopyOrEmpty(viewId).GetViewItemByIndex(index);
}

int ViewPortManager::GetViewItemCount(std::string_view viewId) const { return CopyOrEmpty(viewId).GetViewItemCount(); }

Shared<ViewItem> ViewPortManager::GetItemById(std::string_view viewId, int64_t item_id) const {
    return CopyOrEmpty(viewId).GetItemByItemId(item_id);
}

Shared<ViewItem> ViewPortManager::GetItemByIdPriorityBind(std::string_view viewId, int64_t item_id) const {
    return CopyOrEmpty(viewId).GetItemByItemIdPriorityBind(item_id);
}

Shared<ViewItem> ViewPortManager::GetItemByLeastPriorityBind(std::string_view viewId, int64_t item_id) const {
    return CopyOrEmpty(viewId).GetItemByLeastPriorityBind(item_id);
}

Shared<ViewItem> ViewPortManager::GetItemByUniqueId(std::string_view viewId, std::string_view uniqueId) const {
    return CopyOrEmpty(viewId).GetItemByUniqueId(uniqueId);
}

int ViewPortManager::GetItemCountByItemId(std::string_view viewId, int64_t itemId) const {
    return CopyOrEmpty(viewId).GetItemCountByItemId(itemId);
}

int ViewPortManager::GetItemCountByItemIdWithBindStatus(std::string_view viewId, int64_t itemId,
                                                        bool bindStatus) const {
    return CopyOrEmpty(viewId).GetItemCountByItemIdWithBindStatus(itemId, bindStatus);
}

}  // namespace kage
