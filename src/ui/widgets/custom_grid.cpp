/*
 * Keeps a cell for each key and uses it again whenever the grid is rebuilt. GenerateGridView frees
 * the whole pool and then gives row k the cell of key k, while UpdataGridItem replaces single rows
 * in between. A click goes from the cell to its Owner, which plays the sound and tells the
 * listener; presses and releases feed the click series that the base class reports.
 */
#include "ui/widgets/custom_grid.h"

#include "audio/audio_event_manager.h"
#include "common/log_manager.h"
#include "ui/widgets/gui_tool.h"

namespace kage {

void CustomGridItem::SetData(Shared<CustomGridData> data) {
    mData = data;
    // An empty row is stored, but the script's hook never sees it.
    if (data) mSetData(data);
}

void CustomGridItem::OnPointerClick(PointerEvent&) {
    OnClickItem();
    // Calls the hook alone, so the cell's Select() does not change.
    mSelect(true);
}

void CustomGridItem::OnClickItem() {
    if (Owner) Owner->OnClickItem(this);
}

void CustomGridItem::OnPointerDown(PointerEvent& event) {
    if (CountsClicks()) mDownPos = event.position;
}

void CustomGridItem::OnPointerUp(PointerEvent& event) {
    // The positions must be equal, so a release after the slightest drag does not count.
    if (CountsClicks() && event.position == mDownPos) mClicks.Count();
}

void CustomGridItemEx::OnPointerUp(PointerEvent&) {
    if (CountsClicks()) mClicks.Count();
}

Ref<CustomGridItem> CustomGrid::GetGridItem(int wrapIndex) {
    if (const Ref<CustomGridItem> cell = mFreeGrids.Get(wrapIndex)) {
        mFreeGrids.Remove(wrapIndex);
        return cell;
    }
    const auto cell = SceneObject::Instantiate(cellTemplate, Transform())->GetComponent<CustomGridItem>();
    // The key stays with the cell for good, and brings it back to the same row at each rebuild.
    cell->WrapIndex = wrapIndex;
    return mPoolGrids.Add(cell);
}

void CustomGrid::GenerateGridView() {
    mFreeGrids.Clear();
    mUsedGrids.Clear();
    // Destroyed cells must go first, because the loop below uses each one's key and object.
    mPoolGrids.RemoveIf([](Ref<CustomGridItem> cell) { return !cell; });
    for (const Ref<CustomGridItem> cell : mPoolGrids.Snapshot()) {
        mFreeGrids.Set(cell->WrapIndex, cell);
        // Hides them all, and only those with a row are shown again: with five cells and three
        // rows, keys 3 and 4 stay hidden and free.
        cell->Object()->SetActive(false);
    }
    for (int key = 0; key < mData.Count(); ++key) {
        const Ref<CustomGridItem> cell = GetGridItem(key);
        mUsedGrids.Set(key, cell);
        ShowAtOrigin(cell->Object());
        Assign(cell, mData.Get(key), key);
    }
}

void CustomGrid::Assign(Ref<CustomGridItem> cell, Shared<CustomGridData> row, int realIndex) {
    // A cell that is already there keeps its place among the children, which others take for its key.
    if (cell->Transform()->Parent() != Transform()) cell->Transform()->SetParent(Transform(), false);
    cell->Owner = this;
    // Runs the script's data hook, so Owner is set before it; RealIndex still has its earlier
    // value there.
    cell->SetData(std::move(row));
    cell->RealIndex = realIndex;
}

void CustomGrid::UpdataGridItem(int wrapIndex, int realIndex, Shared<CustomGridData> row) {
    if (!mData.HasIndex(wrapIndex)) return;
    // The row is stored as well as shown, so the next rebuild keeps it.
    mData[wrapIndex] = row;
    if (const Ref<CustomGridItem> cell = mUsedGrids.Get(wrapIndex)) {
        Assign(cell, std::move(row), realIndex);
    } else {
        LogManager::LogError("CustomGrid function UpdataGridItem Error!");
    }
}

void CustomGrid::UpdataGridItem(int realIndex, Shared<CustomGridData> row) {
    for (const Ref<CustomGridItem> cell : mPoolGrids.Snapshot()) {
        // The pool also holds hidden cells with an old RealIndex; the other overload ignores those
        // whose key has no row.
        if (cell && cell->RealIndex == realIndex) UpdataGridItem(cell->WrapIndex, realIndex, row);
    }
}

void CustomGrid::OnClickItem(Ref<CustomGridItem> cell) {
    // Without a listener a click is silent too.
    if (!onClickItem) return;
    OnPlay();
    onClickItem(cell);
}

void CustomGrid::OnPlay() {
    if (audioClip) GUITool::PlaySound(audioClip, volume, pitch);
    const Ref<AudioEventManager> sounds = AudioEventManager::Instance();
    if (sounds && !clickAudioEvent.empty()) sounds->PostEvent(clickAudioEvent, Object());
}

void CustomGrid::HideAll() {
    for (const Ref<CustomGridItem> cell : mUsedGrids.Values()) {
        if (cell) cell->Object()->SetActive(false);
    }
}

void CustomGrid::SelectAll(bool on) {
    for (const Ref<CustomGridItem> cell : mUsedGrids.Values()) {
        if (cell) cell->SetSelect(on);
    }
}

void CustomGrid::OnDestroyed() {
    // The pool holds free and used cells alike, so this covers both maps.
    for (const Ref<CustomGridItem> cell : std::exchange(mPoolGrids, {})) {
        if (cell) SceneObject::Destroy(cell->Object());
    }
    mFreeGrids.Clear();
    mUsedGrids.Clear();
    mData.Clear();
}

}  // namespace kage
