/*
 * Shows each row in a cell taken from the free ones or copied from the template, with the used
 * cells in the order of the rows. GenerateListView rebuilds the whole list, while SetCellDataByID
 * and RemoveCellByID change some rows and then close up the stack. A tap reaches SelectItem
 * through the cell's Owner, which moves the selection and reports the row.
 */
#include "ui/widgets/custom_list.h"

#include "engine/canvas/scroll_view.h"

namespace kage {

namespace {

constexpr float kRowGap = 1;

// A destroyed cell or one without a row matches no id.
bool Shows(Ref<CustomCellRenderer> cell, int64_t id) { return cell && cell->Data() && cell->Data()->ID == id; }

void Stack(Ref<CustomCellRenderer> cell, const Shared<CustomListData>& row, float heightAbove) {
    // Down is negative: below cells 50 and 30 high, with a gap of 1 after each, the third stands
    // at -82.
    if (row && row->Type == CustomListData::kStacked) cell->Transform()->SetLocalPosition({0, -heightAbove, 0});
}

}  // namespace

void CustomCellRenderer::SetData(Shared<CustomListData> data) {
    mData = data;
    mSetData(data);
}

void CustomCellRenderer::OnClickItem() {
    if (Owner) Owner->SelectItem(this);
}

Ref<CustomCellRenderer> CustomList::TakeCell() {
    while (!mFree.IsEmpty()) {
        // Cells destroyed in the meantime are dropped here on the way to a live one.
        if (const Ref<CustomCellRenderer> cell = mFree.RemoveAt(0)) return cell;
    }
    return SceneObject::Instantiate(cellTemplate, Transform())->GetComponent<CustomCellRenderer>();
}

void CustomList::GenerateListView() {
    // The cells are taken again in the order that they stood, ahead of those freed before: each place keeps its cell,
    // and a finger on it through the refresh still taps it.
    int taken = 0;
    for (const Ref<CustomCellRenderer> cell : std::exchange(mUsed, {})) {
        if (!cell) continue;
        mFree.Insert(taken++, cell);
        // SetSelect tells the script even without a change, so only selected cells are told.
        if (cell->Select()) cell->SetSelect(false);
        cell->Object()->SetActive(false);
    }

    Vector2 size;
    // Goes through a copy, so a data hook that changes the rows does not disturb the loop.
    for (const Shared<CustomListData>& row : mData.Snapshot()) {
        const Ref<CustomCellRenderer> cell = mUsed.Add(TakeCell());
        cell->Transform()->SetParent(Transform(), false);
        // The copy of a hidden template has not chosen its chunk yet, and so runs "ListItemCtrl".
        cell->Object()->SetName("ListItem");
        ShowAtOrigin(cell->Object());
        Stack(cell, row, size.y);
        cell->Owner = this;
        cell->SetData(row);
        // The size is read after SetData, since a script's height hook may depend on the row. The
        // width is that of the last cell.
        size = {cell->Width(), size.y + cell->Height() + kRowGap};
    }
    if (sRect && sRect->content) sRect->content->SetSizeDelta(size);
}

void CustomList::SelectItem(Ref<CustomCellRenderer> cell) {
    cell->SetSelect(true);
    for (const Ref<CustomCellRenderer> other : mUsed.Snapshot()) {
        if (other && other != cell && other->Select()) other->SetSelect(false);
    }
    // Comes last, so that the listener finds the new selection in place.
    onSelectItem(cell->Data());
}

Ref<CustomCellRenderer> CustomList::GetCellByDataID(int64_t id) const {
    return mUsed.FirstWhere([id](Ref<CustomCellRenderer> cell) { return Shows(cell, id); });
}

void CustomList::SetCellDataByID(int64_t id, Shared<CustomListData> row) {
    for (Shared<CustomListData>& listed : mData) {
        if (listed && listed->ID == id) listed = row;
    }
    if (const Ref<CustomCellRenderer> cell = GetCellByDataID(id)) cell->SetData(row);
    // The new row may change the cell's height, and then those below it have to move.
    Relayout();
}

void CustomList::RemoveCellByID(int64_t id, int state) {
    List<Ref<CustomCellRenderer>> matches;
    // Rows may have been added or cleared since the last rebuild, so the two lists can differ in
    // length.
    for (int i = 0; i < std::min(mUsed.Count(), mData.Count()); ++i) {
        if (Shows(mUsed[i], id)) matches.Add(mUsed[i]);
    }
    if (matches.IsEmpty()) return;

    for (const Ref<CustomCellRenderer> cell : matches) {
        // A single match goes whatever its state. Of two with states 0 and 1, a call with 1
        // removes only the second.
        if (matches.Count() > 1 && cell->Data()->State != state) continue;
        cell->Object()->SetActive(false);
        // A cell listed twice as free would later be given to two rows.
        mFree.AddUnique(cell);
        mUsed.Remove(cell);
        // The row goes together with its cell, which keeps cell i on row i.
        mData.Remove(cell->Data());
    }
    Relayout();
}

void CustomList::Relayout() {
    Ref<RectTransform> content;
    float height = 0;
    for (int i = 0; i < mUsed.Count(); ++i) {
        const Ref<CustomCellRenderer> cell = mUsed[i];
        const Shared<CustomListData> row = mData.Get(i);
        if (!cell || !row) continue;
        if (!content) content = RectTransform::Of(cell->Transform()->Parent());
        Stack(cell, row, height);
        height += cell->Height() + kRowGap;
    }
    // Only the height changes; with no cell left that has a row, the content is not touched.
    if (content) content->SetSizeDelta({content->SizeDelta().x, height});
}

void CustomList::OnDestroyed() {
    // Joins the used cells to the free ones, so that one loop destroys them all.
    mFree.AddRange(std::exchange(mUsed, {}));
    for (const Ref<CustomCellRenderer> cell : std::exchange(mFree, {})) {
        if (cell) SceneObject::Destroy(cell->Object());
    }
    mData.Clear();
}

}  // namespace kage
