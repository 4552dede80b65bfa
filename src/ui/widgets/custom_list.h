// A list with one pooled cell for each row.
#pragma once

#include "ui/widgets/cell_renderer.h"

namespace kage {

class CustomList;
class ScrollView;

struct CustomListData {
    // The list places the cells of rows of this type, one below the other.
    static constexpr int kStacked = 1;

    Any Data;
    std::string Name;
    Any Conf;
    int Type = 0;
    int64_t ID = 0;
    // Tells rows of one id apart.
    int State = 0;
    int64_t Time = 0;
};

class CustomCellRenderer : public CellRenderer, public ClickHandler {
public:
    Ref<CustomList> Owner;

    PROPERTY Shared<CustomListData> Data() const { return mData; }
    void SetData(Shared<CustomListData> data);

    void OnPointerClick(PointerEvent&) override { OnClickItem(); }
    virtual void OnClickItem();

protected:
    void SubClassReg() override { Bind(mSetData, "onsetdata"); }
    void SubClassUnReg() override { mSetData = nullptr; }

    Delegate<void(Shared<CustomListData>)> mSetData;

private:
    Shared<CustomListData> mData;
};

class CustomList : public CanvasComponent {
public:
    // Its content is sized to the cells.
    SAVED Ref<ScrollView> sRect;
    SAVED Ref<SceneObject> cellTemplate;
    Delegate<void(Shared<CustomListData>)> onSelectItem;

    // Changes of the rows show at the next GenerateListView.
    PROPERTY const List<Shared<CustomListData>>& Data() const { return mData; }
    void CleanData() { mData.Clear(); }
    void AddListData(Shared<CustomListData> row) { mData.Add(std::move(row)); }
    void GenerateListView();

    PROPERTY const List<Ref<CustomCellRenderer>>& UsedRenderer() const { return mUsed; }
    void SelectItem(Ref<CustomCellRenderer> cell);
    Ref<CustomCellRenderer> GetCellByDataID(int64_t id) const;
    void SetCellDataByID(int64_t id, Shared<CustomListData> row);
    // The state counts only if several rows have the id.
    void RemoveCellByID(int64_t id, int state);

private:
    void OnDestroyed() override;

    Ref<CustomCellRenderer> TakeCell();
    void Relayout();

    List<Shared<CustomListData>> mData;
    List<Ref<CustomCellRenderer>> mFree;
    // Cell i shows row i.
    List<Ref<CustomCellRenderer>> mUsed;
};

}  // namespace kage
