// Joins a SmartGridEx, a cell template and a list of items, for compiled panels.
#pragma once

#include "base/log.h"
#include "engine/core/routine.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {

// A TRenderer is a SmartCustomGridItem that is made from its cell's object and the grid's. Positions count from 1.
// Calls made before the cells exist are remembered, the latest of each kind.
template <class TRenderer, class TData>
class SmartGridInstance : public Tracked {
public:
    using Items = Shared<List<TData>>;

    // `callback` runs once the cells exist, and `firstSetDataCall` after a setData that had to wait for them.
    SmartGridInstance(Ref<SmartGridEx> grid, int cellCount, Action callback, Action firstSetDataCall)
        : gridex(grid),
          count(cellCount),
          mCallback(std::move(callback)),
          mFirstSetDataCall(std::move(firstSetDataCall)) {}

    // The name is taken by value because the routine outlives the call that starts it.
    Routine LoadTemplate(std::string name) {
        co_await NextFrame{};
        // The grid may have been destroyed, or destroy called, during the wait.
        if (!gridex) co_return;
        IResManager::Instance()->LoadUIAsset(ResourcesDefine::mUIItemPath + name, {this, &SmartGridInstance::OnLoaded},
                                             {}, IResExtend::Prefab, false);
    }

    void CreateCells(Ref<SceneObject> cellTemplate) {
        if (!gridex) return;
        if (!cellTemplate) return Log::Error("The grid {} has no cell template", gridex->Object()->Name());

        inited = true;
        for (int i = 0; i < count; ++i) AddRenderer(SceneObject::Instantiate(cellTemplate, gridex->Transform()));
        // The grid reads its list of children here, so the cells must already be under it.
        gridex->RePosition();

        // The callback may destroy this instance or its grid; `self` tells whether the members can
        // still be used.
        const Ref<SmartGridInstance> self = this;
        mCallback();
        if (!self || !gridex) return;
        // Set before CatchUp, so that held data reaches the renderers.
        gridex->onInitializeItem = {this, &SmartGridInstance::BindCell};
        CatchUp();
    }

    // While `fixed` stays true, the grid is not initialised again.
    void setData(Items data, std::optional<bool> fixed = {}) {
        // Stored even when the cells do not exist yet, since CatchUp hands itemData back to this
        // method.
        itemData = data;
        if (!IsReady()) {
            mPending.data = true;
            mPending.fixed = fixed;
            return;
        }
        const int length = data ? data->Count() : 0;
        // An empty list makes the grid's limits equal at the default minIndex of 0, which means no
        // limit, so its cells would count as having items; hiding the object keeps them out of
        // sight.
        gridex->Object()->SetActive(length > 0);
        gridex->SetLength(length);
        // Uses the earlier isFixed, so it comes before the assignment. A first call with true
        // still initialises the grid and a second with true does not; leaving `fixed` out
        // initialises it but keeps the stored flag.
        const bool staysFixed = isFixed && fixed.value_or(false);
        isFixed = fixed.value_or(isFixed);
        if (!staysFixed) gridex->RePosition();
        // When RePosition is skipped and the length is unchanged, nothing else passes the new data
        // on.
        gridex->ForceUpdateData();
    }

    Items getData() const { return itemData; }
    const List<Shared<TRenderer>>& getRenderers() const { return itemRenderCtrls; }

    // It shows at the next updateData.
    void setOneData(int position, TData item) {
        // Writes into the list that setData was given, so others who hold it see the change.
        if (itemData && itemData->HasIndex(position - 1)) (*itemData)[position - 1] = std::move(item);
    }

    void updateData() {
        mPending.update = !IsReady();
        if (IsReady()) gridex->ForceUpdateData();
    }

    void select(bool on) {
        if (!IsReady()) mPending.selectAll = on;
        for (const Shared<TRenderer>& renderer : itemRenderCtrls.Snapshot()) renderer->select(on);
    }

    // The position is the renderer's, not the item's.
    void selectItem(int position, bool on) {
        if (!IsReady()) mPending.selectOne = {position, on};
        if (const Shared<TRenderer> renderer = itemRenderCtrls.Get(position - 1)) renderer->select(on);
    }

    void scrollTo(int position) {
        if (IsReady()) return gridex->ScrollTo(position);
        mPending.scroll = position;
    }

    void destroy() {
        // The member list is emptied first, so code that runs during the destruction finds no
        // renderers in it.
        for (const auto& renderer : std::exchange(itemRenderCtrls, {})) SceneObject::Destroy(renderer->cellObject);
        if (gridex) gridex->onInitializeItem = nullptr;
        // Makes IsReady false for good and stops a LoadTemplate that is still waiting.
        gridex = nullptr;
        itemData = nullptr;
    }

private:
    struct Pending {
        bool data = false;
        std::optional<bool> fixed;
        bool update = false;
        std::optional<bool> selectAll;
        std::optional<std::pair<int, bool>> selectOne;
        std::optional<int> scroll;
    };

    bool IsReady() const { return inited && gridex; }

    void OnLoaded(const Any& asset, const Any&) { CreateCells(asset.As<Ref<SceneObject>>()); }

    void AddRenderer(Ref<SceneObject> cell) {
        const Ref<RectTransform> rectangle = cell->GetOrAddComponent<RectTransform>();
        // The constructor has to store the cell in cellObject: BindCell finds the renderer by it,
        // and destroy uses it to remove the cell.
        const auto renderer = MakeShared<TRenderer>(cell, gridex->Object());
        renderer->center = {rectangle->AnchoredPosition().x, rectangle->AnchoredPosition().y, 0};
        renderer->size = {rectangle->SizeDelta().x, rectangle->SizeDelta().y, 0};
        renderer->type = gridex->arrangeType;
        // Init derives the board from center and size, so both are set first.
        renderer->Init();
        itemRenderCtrls.Add(renderer);
    }

    void BindCell(Ref<SceneObject> cell, int, int realIndex) {
        // The grid can pass an index outside the list, as when it has no limit.
        if (!itemData || !itemData->HasIndex(realIndex)) return;
        const Shared<TRenderer> renderer =
            itemRenderCtrls.FirstWhere([cell](const Shared<TRenderer>& listed) { return listed->cellObject == cell; });
        if (renderer) renderer->setData((*itemData)[realIndex]);
    }

    void CatchUp() {
        const Pending pending = std::exchange(mPending, {});
        if (pending.data) {
            const Ref<SmartGridInstance> self = this;
            setData(itemData, pending.fixed);
            mFirstSetDataCall();
            // The call above may have destroyed this instance.
            if (!self) return;
        }
        // The replay has its own order, not that of the calls. The single selection follows the
        // one for all, so select(false) and selectItem(2, true) leave 2 selected whichever came
        // first.
        if (pending.update) updateData();
        if (pending.selectAll) select(*pending.selectAll);
        if (pending.selectOne) selectItem(pending.selectOne->first, pending.selectOne->second);
        if (pending.scroll) scrollTo(*pending.scroll);
    }

    Ref<SmartGridEx> gridex;
    int count;
    Action mCallback;
    Action mFirstSetDataCall;
    List<Shared<TRenderer>> itemRenderCtrls;
    Items itemData;
    bool inited = false;
    bool isFixed = false;
    Pending mPending;
};

template <class TRenderer, class TData>
struct SmartGridUtil {
    using Instance = SmartGridInstance<TRenderer, TData>;

    static Shared<Instance> create(Ref<SmartGridEx> grid, int count, Ref<SceneObject> cellTemplate,
                                   Action callback = {}, Action firstSetDataCall = {}) {
        const auto instance = MakeShared<Instance>(grid, count, std::move(callback), std::move(firstSetDataCall));
        // The callback runs in here, before the caller has the instance.
        instance->CreateCells(cellTemplate);
        return instance;
    }

    // Loads the template of that name from the cells' folder, in the next frame.
    static Shared<Instance> create(Ref<SmartGridEx> grid, int count, std::string templateName, Action callback = {},
                                   Action firstSetDataCall = {}) {
        const auto instance = MakeShared<Instance>(grid, count, std::move(callback), std::move(firstSetDataCall));
        // The cells cannot exist before the next frame, so calls made on the returned instance
        // until they do are held.
        instance->LoadTemplate(std::move(templateName));
        return instance;
    }
};

}  // namespace kage
