// A pool of cells under integer keys, one for each row. Something else places them: a layout, or a SmartCustomGrid.
#pragma once

#include "base/map.h"
#include "ui/widgets/cell_renderer.h"

namespace kage {

class AudioClip;
class CustomGrid;

struct CustomGridData {
    // Only the cells of rows that have one count their clicks.
    Any AppendData;
    std::string Name = "ItemGrid";
    std::string Icon;
    int magaID = -1;
};

class CustomGridItem : public CellRenderer, public ClickHandler, public PressHandler {
public:
    Ref<CustomGrid> Owner;
    // Its key in the grid, and the index of the owner's item that it now shows.
    int WrapIndex = 0;
    int RealIndex = 0;

    PROPERTY Shared<CustomGridData> Data() const { return mData; }
    void SetData(Shared<CustomGridData> data);
    virtual void UpdateData() {}

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    virtual void OnClickItem();

protected:
    void SubClassReg() override { Bind(mSetData, "onsetdata"); }
    void SubClassUnReg() override { mSetData = nullptr; }
    bool CountsClicks() const { return mData && !mData->AppendData.IsNull(); }

    Delegate<void(Shared<CustomGridData>)> mSetData;

private:
    Shared<CustomGridData> mData;
    Vector2 mDownPos;
};

// Counts a release as a click even if the pointer has moved.
class CustomGridItemEx : public CustomGridItem {
public:
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerUp(PointerEvent& event) override;
};

class CustomGrid : public CanvasComponent {
public:
    using OnClickItemEvent = Delegate<void(Ref<CustomGridItem>)>;

    OnClickItemEvent onClickItem;
    SAVED Ref<SceneObject> cellTemplate;
    // For scripts.
    SAVED std::string mAtlasPath;
    // A click plays the clip, and posts the sound bank's event of that name.
    SAVED Shared<AudioClip> audioClip;
    SAVED std::string clickAudioEvent;
    SAVED float volume = 1;
    SAVED float pitch = 1;

    // Row k belongs to key k. Changes show at the next GenerateGridView.
    PROPERTY const List<Shared<CustomGridData>>& Data() const { return mData; }
    void ClearData() { mData.Clear(); }
    void AddGridItem(Shared<CustomGridData> row) { mData.Add(std::move(row)); }
    void GenerateGridView();

    // The free cell of that key, or a new one.
    Ref<CustomGridItem> GetGridItem(int wrapIndex);
    // Gives the cell of one key another row.
    void UpdataGridItem(int wrapIndex, int realIndex, Shared<CustomGridData> row);
    // The same for every cell that shows that item.
    void UpdataGridItem(int realIndex, Shared<CustomGridData> row);

    void OnClickItem(Ref<CustomGridItem> cell);
    void OnPlay();
    void HideAll();
    void SelectAll(bool on);
    void Select(int index, bool on) { mUsedGrids.At(index)->SetSelect(on); }
    int Count() const { return mFreeGrids.Count() + mUsedGrids.Count(); }

private:
    void OnDestroyed() override;
    void Assign(Ref<CustomGridItem> cell, Shared<CustomGridData> row, int realIndex);

    List<Shared<CustomGridData>> mData;
    Map<int, Ref<CustomGridItem>> mFreeGrids;
    Map<int, Ref<CustomGridItem>> mUsedGrids;
    // Every cell, by key.
    List<Ref<CustomGridItem>> mPoolGrids;
};

}  // namespace kage
