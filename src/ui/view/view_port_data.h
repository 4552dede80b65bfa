// The copy of one of the server's containers: a record for each slot.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/map.h"
#include "net/model/listeners.h"
#include "ui/view/view_item.h"

namespace kage {

class GameView;

// Plain numbers, as subscribers get them. Scripts know one by the name of our annotation.
#pragma push_macro("PROPERTY")
#undef PROPERTY
struct ViewEventType {
    static constexpr int CREATE = 0;
    static constexpr int DELETE = 1;
    static constexpr int ADD = 2;
    static constexpr int REMOVE = 3;
    static constexpr int REMOVE_BEFORE = 4;
    static constexpr int PROPERTY = 5;
    static constexpr int CHANGE = 6;
    static constexpr int CHANGE_COUNT_BEFORE = 7;
    static constexpr int CHANGE_COUNT_AFTER = 8;
};
#pragma pop_macro("PROPERTY")

using ViewItems = Map<int, Shared<ViewItem>>;

class ViewPortData : public IDataView, public std::enable_shared_from_this<ViewPortData> {
public:
    using OnUpdataCallBack =
        Delegate<void(const std::string& viewID, int eventType, const std::string& obj_index, const std::string& name)>;

    void Init(std::string_view viewId, OnUpdataCallBack callBack);
    void ClearData() { mItems->Clear(); }
    void RegistViewCallback();
    void UnRegistViewCallback();

    void on_create_view(const std::string& view_id, int capacity) override;
    void on_delete_view(const std::string& view_id) override;
    void on_view_property(const std::string& view_id, int count) override;
    void on_view_add(const std::string& view_id, const std::string& obj_index) override;
    void on_view_remove(const std::string& view_id, const std::string& obj_index) override;
    void on_view_object_property_change(const std::string& view_id, const std::string& obj_index,
                                        const std::string& name) override;

    void QueryViewPortData(Shared<ViewItem> item, Shared<GameViewObj> vObj) const;

    // "First" is in the order the slots were filled.
    Shared<ViewItem> GetViewItemByIndex(int index) const { return mItems->Get(index); }
    Shared<ViewItem> GetItemByUniqueId(std::string_view uniqueId) const;
    Shared<ViewItem> GetItemByItemId(int64_t itemId) const;
    // These two prefer a bound stack; the second takes the smallest.
    Shared<ViewItem> GetItemByItemIdPriorityBind(int64_t itemId) const;
    Shared<ViewItem> GetItemByLeastPriorityBind(int64_t itemId) const;
    int GetItemCountByItemId(int64_t itemId) const;
    int GetItemCountByItemIdWithBindStatus(int64_t itemId, bool bindStatus) const;
    std::string GetUseItemUniqueId(int64_t itemid) const;
    int GetViewItemCount() const { return mItems->Count(); }
    Shared<ViewItems> GetViewItemsDic() const { return mItems; }

    PROPERTY Shared<ViewItems> mPackItems() const { return mItems; }
    PROPERTY int mAmount() const { return mItems->Count(); }
    // Scripts rely on it never being negative, even for an overfull bag.
    PROPERTY int mFreeBoxNum() const { return std::abs(mCapactity - mLockedGrid - mAmount()); }

    std::string mPackViewID;
    Shared<GameView> mPackView;
    int mCapactity = 0;
    int mLockedGrid = 0;
    OnUpdataCallBack onUpdataCallBack;

private:
    bool Follows(std::string_view viewId) const { return mPackView && viewId == mPackViewID; }
    // Brings the slot's record up to date, making it anew if it is missing or of the wrong kind.
    bool Refresh(const std::string& slot);
    void Notify(int eventType, const std::string& slot = {}, const std::string& name = {}) const;

    Shared<ViewItems> mItems = MakeShared<ViewItems>();
};

}  // namespace kage
