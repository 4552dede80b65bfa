/*
 * Feeds touches to the pointer system and compares the exact order of the events that handlers
 * receive. Tappable and Draggable write each event as "name.event " into one shared string, which
 * Heard returns and empties, so every comparison covers only what came since the last one. HitsAt
 * skips events and lists the names of the objects under a point, front to back.
 */
#include <functional>

#include "engine/canvas/control.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/pointer_system.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

// Shared by all recorders, so that events of different objects appear in the order they came. A
// test that leaves text unread would pass it on to the next.
std::string gHeard;

struct Recorder : Component {
    void Note(std::string_view what) { gHeard += fmt::format("{}.{} ", Object()->Name(), what); }
};

struct Tappable : Recorder, HoverHandler, PressHandler, ClickHandler, DropHandler {
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnDrop(PointerEvent& event) override { Note("drop:" + event.dragTarget->Name()); }
};

struct Draggable : Recorder, DragHandler {
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    // The delta is the movement since the last position, not since the press.
    void OnDrag(PointerEvent& event) override { Note(fmt::format("drag:{}", event.delta.x)); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

class PointerTest : public CanvasTest {
protected:
    static std::string Heard() { return std::exchange(gHeard, {}); }

    static std::string HitsAt(Vector2 point) {
        std::string names;
        for (const PointerHit& hit : PointerSystem::RaycastAll(point)) names += hit.object->Name();
        return names;
    }
};

TEST_F(PointerTest, ATapBubblesToTheNearestHandlerAndAReleaseElsewhereIsNoClick) {
    // The inner image has no handler, so what hits it goes up to "a".
    Add({10, 10, 20, 20}, AddOnImage<Tappable>({0, 0, 100, 100}, nullptr, "a"));
    Tap({20, 20});
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.click a.exit ");
    EXPECT_TRUE(PointerSystem::IsOverInterface(0));

    // Going from the inner image to bare "a" brings no exit, as the handler stays the same. Beyond
    // "a" the exit comes at once; the release is still reported to the pressed object, but without
    // a click.
    Press({20, 20}), MoveTo({80, 80}), MoveTo({200, 80}), Release({200, 80});
    EXPECT_EQ(Heard(), "a.enter a.down a.exit a.up ");
    EXPECT_FALSE(PointerSystem::IsOverInterface());

    Press({20, 20});
    // Touches taken away by the feed end in up and exit with no click, even though the finger
    // never left "a".
    InputFeed::ReleaseAll();
    Step();
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.exit ");
}

// A list redraws a cell's parts while a finger is on it: the graphic pressed, over the cell, may go or move away
// before the release, which is still a tap on the cell.
TEST_F(PointerTest, ATapOnACellIsAClickWhenThePressedPartGoesBeforeTheRelease) {
    const auto cell = AddOnImage<Tappable>({0, 0, 100, 100}, nullptr, "cell");
    const auto elsewhere = AddOnImage<Tappable>({200, 0, 100, 100}, nullptr, "elsewhere");
    // Two ways for the pressed graphic to vanish: destroyed outright, or alive but moved under
    // another handler, which must not receive the release.
    const std::function<void(Ref<Image>)> goes[] = {
        [](Ref<Image> flash) { SceneObject::DestroyImmediate(flash->Object()); },
        [=](Ref<Image> flash) { flash->Transform()->SetParent(elsewhere->Transform(), false); },
    };
    for (const auto& go : goes) {
        const Ref<Image> flash = Add({0, 0, 100, 100}, cell, "flash");
        Press({50, 50});
        go(flash);
        Release({50, 50});
        EXPECT_EQ(Heard(), "cell.enter cell.down cell.up cell.click cell.exit ");
        // A reference to a destroyed object tests false, so this removes the moved graphic only.
        if (flash) SceneObject::DestroyImmediate(flash->Object());
        Step();
    }
}

TEST_F(PointerTest, AFingerLiftedDuringAPauseLetsGoAfterIt) {
    AddOnImage<Tappable>({0, 0, 100, 100}, nullptr, "a");
    Press({20, 20});
    Engine::Pause(true);
    // The lift falls into the pause; it must neither be lost, leaving "a" pressed, nor count as a
    // click.
    Release({20, 20}), Step();
    Engine::Pause(false);
    Step();
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.exit ");
}

TEST_F(PointerTest, ADragTakesThePressAwayAndDropsBeforeItEnds) {
    AddOnImage<Tappable>({0, 0, 100, 100}, AddOnImage<Draggable>({0, 0, 100, 100}, nullptr, "list"), "cell");
    AddOnImage<Tappable>({200, 0, 100, 100}, nullptr, "slot");
    // A move of 9 is still a press, one of 11 is a drag. The cell has no drag handler, so its
    // parent "list" takes the drag, and the cell gets its up at that moment and no click later.
    Press({50, 50}), MoveTo({59, 50});
    EXPECT_EQ(Heard(), "cell.enter cell.down ");
    MoveTo({61, 50});
    EXPECT_EQ(Heard(), "list.begin cell.up list.drag:2 ");
    // The Step without movement adds no drag event. On release the slot hears of the drop while
    // the drag is still open, and only then does the list hear its end.
    MoveTo({261, 50}), Step(), Release({261, 50});
    EXPECT_EQ(Heard(), "cell.exit slot.enter list.drag:200 slot.drop:list list.end slot.exit ");
}

TEST_F(PointerTest, FingersAreIndependent) {
    AddOnImage<Tappable>({0, 0, 100, 100}, nullptr, "a");
    AddOnImage<Tappable>({200, 0, 100, 100}, nullptr, "b");
    // The presses overlap in time, and each id keeps its own pressed object, so both end in a
    // click.
    Press({50, 50}, 7), Press({250, 50}, 8), Release({50, 50}, 7), Release({250, 50}, 8);
    EXPECT_EQ(Heard(), "a.enter a.down b.enter b.down a.up a.click a.exit b.up b.click b.exit ");
}

TEST_F(PointerTest, HitsFollowSortingMasksAndGroups) {
    const Rect area{0, 0, 100, 100};
    const auto raised = AddOnImage<Canvas>(area, nullptr, "A");
    // The mask is 40 wide and "B" is 100, so "B" is hit at x 20 but not at 60.
    const auto mask = Add<Mask>({0, 0, 40, 100});
    const auto masked = Add(area, mask, "B");
    const auto group = Add<CanvasGroup>(area);
    Add(area, group, "C");
    EXPECT_EQ(HitsAt({20, 20}), "CBA");
    EXPECT_EQ(HitsAt({60, 20}), "CA");

    raised->overrideSorting = true;
    raised->SetSortingOrder(1);
    // A transparent group still takes hits; it is blocksHits that lets them pass. A scale of zero
    // leaves "B" no area to hit.
    group->SetAlpha(0);
    EXPECT_EQ(HitsAt({20, 20}), "ACB");
    group->blocksHits = false;
    masked->Transform()->SetLocalScale({0, 0, 0});
    EXPECT_EQ(HitsAt({20, 20}), "A");
    raised->GetComponent<Image>()->hitTarget = false;
    EXPECT_EQ(HitsAt({20, 20}), "");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectOrThrow) {
    const auto doomed = AddOnImage<Button>({0, 0, 100, 100});
    // The button vanishes in the middle of its own click; afterwards the reference tests false and
    // nothing stays selected.
    doomed->onClick.Add([=] { SceneObject::DestroyImmediate(doomed->Object()); });
    Tap({50, 50});
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(PointerSystem::Selected());

    const LogCapture log;
    const auto faulty = AddOnImage<Button>({0, 0, 100, 100}, nullptr, "a");
    // The object behind this reference is gone, so the call throws. The error is logged once, and
    // the other handler on the same object still gets its click, as do the events that follow.
    faulty->onClick.Add([=] { doomed->Select(); });
    faulty->Object()->AddComponent<Tappable>();
    Tap({50, 50});
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.click a.exit ");
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace kage
