/*
 * Drives lists, grids and a tree with scripted cells through taps, drags and scrolling, and checks
 * which cells they keep, where these stand and what their scripts report. Scripts report through
 * note, and TakeNotes returns what has gathered and empties it, so an expected string covers the
 * events since the call before. Rows are laid downwards from the top of the viewport, at 300 in
 * most tests, while touches count upwards from the bottom.
 */
#include "ui/widgets/custom_grid.h"
#include "ui/widgets/custom_list.h"
#include "ui/widgets/smart_grid_instance.h"
#include "ui/widgets/tree_view.h"
#include "widget_fixture.h"

namespace kage {

namespace {

using Lists = WidgetTest;

TEST_F(Lists, CellsOfOneChunkKeepTheirOwnStateAndSeeEveryStep) {
    const auto cellTemplate = CellTemplate<SimpleCellRenderer>("Row", {50, 50}, R"(
        note('body', rawget(_ENV, 'self') == nil)
        function start() note('start', self.Object.Name) end
        function onenable() note 'on' end
        function ondisable() note 'off' end
        function ondestroy() note('gone', mine) end
        function onsetdata(data) mine = data end
        function onselectitem(data) note('picked', data) end)");
    const auto parent = Scrolled<ISelectItem>();
    Any picked;
    parent->onSelectItem = [&](const Any& data) { picked = data; };
    const auto first = SceneObject::Instantiate(cellTemplate, parent->Transform());
    EXPECT_EQ(TakeNotes(), "body true start Row on");
    const auto second = SceneObject::Instantiate(cellTemplate, parent->Transform());
    first->GetComponent<SimpleCellRenderer>()->SetData("a");
    second->GetComponent<SimpleCellRenderer>()->SetData("b");
    TakeNotes();

    // Both cells lie at the same place, and the one added later is on top and takes the tap.
    Tap({25, 275});
    EXPECT_EQ(picked.ToString(), "b");
    SceneObject::DestroyImmediate(first);
    // The first cell still has "a" in mine after the second stored "b" under the same name, so
    // each cell runs the chunk in an environment of its own.
    EXPECT_EQ(TakeNotes(), "picked b off gone a");
}

TEST_F(Lists, ABrokenCellScriptIsLoggedAndTheCellStillHasASize) {
    const auto cell = SceneObject::Instantiate(CellTemplate<SimpleCellRenderer>("Bad", {50, 20}, "error 'no'"));
    EXPECT_TRUE(mLog.Contains("cell Bad"));
    EXPECT_EQ(cell->GetComponent<CellRenderer>()->Rect()->Size().y, 20);
    mLog.Clear();
}

TEST_F(Lists, AScriptFillsAListWhichStacksSelectsAndRemovesItsRows) {
    const auto list = Scrolled<CustomList>();
    list->sRect = mScroll;
    list->cellTemplate = CellTemplate<CustomCellRenderer>("Quest", {100, 30}, R"(
        function cellheight() return self.Data.Data end
        function onselect(on) note(self.Data.State, on) end)");
    mLua->Lua()->Globals().Set("list", list);
    // The rows get the heights 30, 40 and 50 and the IDs 7, 7 and 8. The list is built twice to
    // show that the second pass reuses the three cells.
    mLua->ExcuteLua(R"(
        for state, height in ipairs {30, 40, 50} do
            local row = CustomListData()
            row.Data, row.Type, row.State, row.ID = height, 1, state, state == 3 and 8 or 7
            list:AddListData(row)
        end
        list:GenerateListView() list:GenerateListView())");
    const auto cells = list->UsedRenderer();
    EXPECT_EQ(list->Transform()->ChildCount(), 3);
    // Each row is followed by a gap of 1: the third starts at 30 + 1 + 40 + 1 = 72, and the
    // content is 120 + 3 = 123 high.
    EXPECT_EQ(cells[2]->Transform()->LocalPosition().y, -72);
    EXPECT_EQ(mScroll->content->SizeDelta(), (Vector2{100, 123}));

    Tap({50, 290});
    Tap({50, 260});
    // The newly tapped row is told of its selection before the old one hears that it has lost it.
    EXPECT_EQ(TakeNotes(), "1 true 2 true 1 false");

    // Two rows share ID 7, and the one that goes is the row with State 2. The last row then moves
    // up to 30 + 1 = 31.
    list->RemoveCellByID(7, 2);
    EXPECT_EQ(list->UsedRenderer(), (List{cells[0], cells[2]}));
    EXPECT_EQ(cells[2]->Transform()->LocalPosition().y, -31);
    // ID 8 occurs once, and its row goes although no row has State 99. What is left is one row and
    // its gap, 31.
    list->RemoveCellByID(8, 99);
    EXPECT_EQ(mScroll->content->SizeDelta().y, 31);
}

// A refresh of the whole list while a finger is on a row, after a row has gone: the row's place keeps its cell, and
// the tap still selects it.
TEST_F(Lists, ATapOnARowHoldsThroughARefreshOfTheList) {
    const auto list = Scrolled<CustomList>();
    list->sRect = mScroll;
    list->cellTemplate =
        CellTemplate<CustomCellRenderer>("Quest", {100, 30}, "function onselect(on) note(self.Data.ID, on) end");
    for (const int64_t id : {7, 8}) {
        auto row = MakeShared<CustomListData>();
        row->Type = CustomListData::kStacked;
        row->ID = id;
        list->AddListData(row);
    }
    list->GenerateListView();
    list->RemoveCellByID(8, 0);
    for (int refreshes = 0; refreshes < 2; ++refreshes) {
        Press({50, 290});
        list->GenerateListView();
        Release({50, 290});
        // In the second round the row is already selected, so its script hears off before on.
        EXPECT_EQ(TakeNotes(), refreshes == 0 ? "7 true" : "7 false 7 true") << refreshes;
    }
}

TEST_F(Lists, GridCellsGroupTheirClicks) {
    const auto grid = Scrolled<CustomGrid>();
    grid->cellTemplate = CellTemplate<CustomGridItem>("Slot", {50, 50}, "function clickcount(n) note(n) end");
    grid->AddGridItem(MakeShared<CustomGridData>(CustomGridData{.AppendData = 1, .Icon = ""}));
    grid->GenerateGridView();
    for (int i = 0; i < 3; ++i) Tap({25, 275});
    // Nothing is reported while further taps may still join the group; the count comes once the
    // wait is over.
    EXPECT_EQ(TakeNotes(), "");
    StepSeconds(0.5);
    Tap({25, 275});
    StepSeconds(0.5);
    Press({25, 275});
    Release({27, 275});
    StepSeconds(0.5);
    // The three quick taps count as 2 and the single tap as 1. The press released 2 units aside
    // adds nothing.
    EXPECT_EQ(TakeNotes(), "2 1");
}

TEST_F(Lists, VariableRowsReuseThePooledGridsCells) {
    const auto pool = Scrolled<CustomGrid>({0, 0, 200, 100});
    pool->cellTemplate = CellTemplate<CustomGridItem>("Line", {50, 30}, "");
    for (int i = 0; i < 5; ++i) pool->AddGridItem(MakeShared<CustomGridData>());
    pool->GenerateGridView();
    const auto grid = pool->Object()->AddComponent<SmartCustomGrid>();
    grid->arrangeType = ArrangeType::Vertical;
    grid->onInitItem = [&](Ref<SceneObject>, int key, int item) {
        pool->UpdataGridItem(key, item, MakeShared<CustomGridData>());
    };
    const auto shown = [&] {
        std::vector<int> items;
        for (const auto cell : pool->Object()->GetComponentsInChildren<CustomGridItem>()) {
            // A cell's place follows from its item alone: 30 of height and 10 of gap make 40 for
            // each row, whichever pooled cell shows it.
            EXPECT_EQ(cell->Transform()->LocalPosition(), (Vector3{10, -40.0f * cell->RealIndex, 0}));
            items.push_back(cell->RealIndex);
        }
        return items;
    };
    for (int i = 0; i < 20; ++i) grid->AddSmartCustomGridItem({50, 30, 0}, true);
    mScroll->content->SetSizeDelta({200, 800});
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(0, 1, 2));

    // Scrolling goes in steps shorter than a row, with a frame after each, so rows leave and enter
    // one at a time. At 415 the view reaches to 515, which takes in rows 10 to 12, while row 13
    // starts at 520.
    for (float y = 5; y <= 415; y += 10) mScroll->content->SetAnchoredPosition({0, y}), Step();
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(10, 11, 12));
    // On the way back the view ends at 35 to 135. Row 0 ends at 30 and is out, and row 3 starts at
    // 120 and is in.
    for (float y = 415; y >= 35; y -= 10) mScroll->content->SetAnchoredPosition({0, y}), Step();
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(1, 2, 3));
    grid->ClearSmartCustomGridItem();
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(Lists, ARecyclingGridWrapsUpToItsLastItem) {
    const auto grid = Scrolled<SmartGrid>();
    grid->ConstraintCount = 2;
    grid->maxIndex = 12;
    List<int> items = List<int>::Filled(10);
    for (int i = 0; i < 10; ++i) Add({0, 0, 90, 90}, grid)->Rectangle()->SetAnchors({0, 1}, {0, 1});
    grid->onInitializeItem = [&](Ref<SceneObject>, int cell, int item) { items[cell] = item; };
    Step();
    EXPECT_FALSE(grid->Enabled());
    // Child 7 is in the second column of the fourth row. With cells 100 apart its middle lies at
    // 100 + 50 across and 300 + 50 down.
    EXPECT_EQ(grid->Transform()->GetChild(7)->LocalPosition(), (Vector3{150, -350, 0}));

    Drag({100, 10}, {100, 299});
    // Only the first row is reused, for items 10 and 11. The second row has scrolled out too, but
    // it keeps its items, since 12 and 13 would lie past the last one.
    EXPECT_EQ(items, (List{10, 11, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(mScroll->content->SizeDelta(), (Vector2{200, 600}));
    EXPECT_EQ(SceneObject::Instantiate(grid->Object(), mScroll->Transform())->GetComponent<SmartGrid>()->maxIndex, 12);
}

struct Member : SmartCustomGridItem {
    Member(Ref<SceneObject> cell, Ref<SceneObject> grid) { cellObject = cell, owner = grid; }
    void setData(const Any& data) override { item = data.As<int>(); }
    void select(bool on) override { selected = on; }

    int item = 0;
    bool selected = false;
};

TEST_F(Lists, TheBinderCatchesUpWhenItsTemplateArrivesUnlessDestroyed) {
    using Binder = SmartGridUtil<Member, int>;
    const auto cell = CellTemplate<SimpleCellRenderer>("Member", {90, 90}, "");
    const auto grid = Scrolled<SmartGridEx>();
    int firstCalls = 0;
    const auto binder = Binder::create(grid, 3, std::string("Member"), {}, [&] { ++firstCalls; });
    const auto destroyed = Binder::create(grid, 3, std::string("Late"));
    const auto missing = Binder::create(grid, 3, std::string("Missing"));
    // No cells exist yet, so the binder has to remember these calls and apply them when the
    // template comes. The second data replaces the first.
    binder->setData(MakeShared<List<int>>(List{9}));
    binder->setData(MakeShared<List<int>>(List{1, 2, 3, 4}));
    binder->select(true);
    binder->selectItem(2, false);
    binder->scrollTo(3);
    Step(2);
    // The binder is destroyed while its request is still open; the template that arrives next must
    // not add cells to the grid.
    destroyed->destroy();
    mResources->Deliver("Prefab/UI/UIRenderer/Late", cell);
    mResources->Deliver("Prefab/UI/UIRenderer/Missing", {});
    EXPECT_EQ(grid->Transform()->ChildCount(), 0);
    mLog.Clear();

    mResources->Deliver("Prefab/UI/UIRenderer/Member", cell);
    const auto& members = binder->getRenderers();
    EXPECT_EQ(firstCalls, 1);
    // Cell 0 shows index 2 and cell 1 index 3, the values 3 and 4. Cell 2 would be past the end of
    // the data and is hidden.
    EXPECT_EQ((List{members[0]->item, members[1]->item}), (List{3, 4}));
    EXPECT_TRUE(members[0]->selected && !members[1]->selected);
    EXPECT_FALSE(members[2]->cellObject->ActiveSelf());
    EXPECT_EQ(grid->Rectangle()->SizeDelta().y, 400);
}

TEST_F(Lists, ATreeOpensOneBranchAndRecyclesAllThatItCloses) {
    const auto tree = Scrolled<TreeView>();
    tree->cellTemplate = CellTemplate<TreeViewCellRenderer>("Node", {150, 40}, "");
    mLua->Lua()->Globals().Set("tree", tree);
    tree->mScrollRect = mScroll;
    mLua->ExcuteLua(R"(
        local function node(id, ...)
            local data = TreeViewData()
            data.ID = id
            for _, child in ipairs {...} do data:AddChild(child) end
            return data
        end
        tree.itemWidth, tree.itemHeight, tree.horizontalItemSpace, tree.verticalItemSpace = 300, 40, 30, 10
        tree.needCloseOldNode = true
        tree.onClickItem = function(data) note(data.ID) end
        tree.Data = node(0, node(1, node(11, node(111)), node(12)), node(2))
        tree:GenerateTreeView() tree:RefreshTreeView())");
    // Node 1 is in the top row, as the root has none. Its opening brings node 11 into the second
    // row, where the next tap opens that one too.
    Tap({50, 280});
    Tap({50, 230});
    // Five rows of 40 + 10 make 250, and node 111, two levels in, widens the content to 300 + 2 *
    // 30 = 360.
    EXPECT_EQ(mScroll->content->SizeDelta(), (Vector2{360, 250}));
    EXPECT_EQ(tree->GetTreeViewItemByIDAndType(12, 0)->Rect()->AnchoredPosition(), (Vector2{30, -150}));
    EXPECT_TRUE(tree->GetTreeViewItemByIDAndType(1, 0)->Select());

    Tap({50, 280});
    // Closing node 1 takes away its children and the open grandchild together, leaving nodes 1 and
    // 2.
    EXPECT_EQ(tree->Object()->GetComponentsInChildren<TreeViewCellRenderer>().Count(), 2);
    tree->ForceClickItem(2);
    // The tap that closed node 1 is not reported, and the forced click on node 2 is reported
    // twice.
    EXPECT_EQ(TakeNotes(), "1 11 2 2");
    EXPECT_FALSE(tree->GetTreeViewItemByIDAndType(1, 0)->Select());
}

}  // namespace

}  // namespace kage
