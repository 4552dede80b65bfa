// Keeps copies of the server's containers for the panels, and tells subscribers of each change.
#pragma once

#include "base/list.h"
#include "common/interfaces/i_view_port_manager.h"
#include "engine/core/manager.h"
#include "script/lua_handles.h"
#include "ui/view/view_port_data.h"

namespace kage {

// For a view id that has no copy, the look-ups give nothing or 0.
class ViewPortManager : public Manager<ViewPortManager>, public IViewPortManager {
public:
    using Interface = IViewPortManager;

    using OnViewCallBack = Delegate<void(int eventType, const std::string& obj_index, const std::string& name,
                                         const std::string& view_id)>;

    // The copies follow the server from Init to Clear.
    void Init();
    void Clear();
    // Empties the copies, and drops the subscribers that did not ask for `noClear`.
    void ClearData() override;
    // Adds a copy of a further view, whose records are plain ViewItems.
    void RegistContinerCallback(std::string_view viewId);

    // With `priority` it is told before the earlier subscribers.
    void AddViewCallBack(std::string_view viewId, OnViewCallBack callback, bool priority = false, bool noClear = false);
    void RemoveViewCallBack(std::string_view viewId, OnViewCallBack callback);

    Shared<ViewPortData> GetViewPortData(std::string_view viewId) const { return packageDic.Get(viewId); }
    Shared<ViewPortData> GetPackageItemDataByType(std::string_view viewType) const;
    Shared<ViewItem> GetViewItemData(std::string_view viewId, int index) const;
    int GetViewItemCount(std::string_view viewId) const;
    Shared<ViewItems> GetViewAllData(std::string_view viewId) const;
    // A new table: a sequence of the records, or the records by slot.
    LuaTable GetViewAllDataByLuaTable(std::string_view viewId) const { return ToTable(viewId, false); }
    LuaTable GetViewIndexAndDataByLuaTable(std::string_view viewId) const { return ToTable(viewId, true); }

    Shared<ViewItem> GetItemById(std::string_view viewId, int64_t item_id) const;
    Shared<ViewItem> GetItemByIdPriorityBind(std::string_view viewId, int64_t item_id) const;
    Shared<ViewItem> GetItemByLeastPriorityBind(std::string_view viewId, int64_t item_id) const;
    Shared<ViewItem> GetItemByUniqueId(std::string_view viewId, std::string_view uniqueId) const;
    int GetItemCountByItemId(std::string_view viewId, int64_t itemId) const;
    int GetItemCountByItemIdWithBindStatus(std::string_view viewId, int64_t itemId, bool bindStatus) const;

private:
    struct ViewCallClass {
        bool noClear = false;
        OnViewCallBack callBack;
    };

    void OnCreated() override;
    Shared<ViewPortData> AddCopy(std::string_view viewId);
    const ViewPortData& CopyOrEmpty(std::string_view viewId) const;
    LuaTable ToTable(std::string_view viewId, bool bySlot) const;
    void OnEventCallBack(const std::string& viewId, int eventType, const std::string& obj_index,
                         const std::string& name);

    Map<std::string, Shared<ViewPortData>> packageDic;
    Map<std::string, List<ViewCallClass>> viewCallBack;
};

}  // namespace kage
