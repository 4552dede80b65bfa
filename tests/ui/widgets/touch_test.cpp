/*
 * Plays fingers and keys on touch controls, drag widgets, tabs and scroll views, and checks what
 * their callbacks report and where things end up. Many tests hook up listeners that append words
 * to mHeard, feed the input and compare the string, so a missing, doubled or misplaced callback
 * shows. The string keeps growing through a test, so a test with several parts empties it between
 * them. The stick and pad tests also read the axis values that the controls set.
 */
#include "common/client_event_define.h"
#include "support/game/recording_sender.h"
#include "ui/widgets/drag_widgets.h"
#include "ui/widgets/gui_button_scale.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/scroll_helpers.h"
#include "ui/widgets/tab_button_group_controller.h"
#include "ui/widgets/touch_button.h"
#include "ui/widgets/touch_input.h"
#include "ui/widgets/touch_joystick.h"
#include "ui/widgets/touch_pad.h"
#include "widget_fixture.h"

namespace kage {

namespace {

class Touches : public WidgetTest {
protected:
    Ref<TouchJoystick> Stick(Rect area) {
        const auto stick = AddOnImage<TouchJoystick>(area);
        stick->thumb = Add({0, 0, 20, 20}, stick)->Rectangle();
        // With the anchors at the middle, the thumb's AnchoredPosition is its offset from the
        // stick's centre, which the tests compare directly.
        stick->thumb->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return stick;
    }

    // An item in a holder named `holder`, whose first child is named by its position.
    template <class T>
    Ref<T> Icon(float x, std::string holder, std::string name, std::string position = "1") {
        // The names are data too: the order test finds the item's name in the messages sent, next
        // to the position it was dropped on.
        const auto icon = AddOnImage<T>({0, 0, 50, 50}, Add<RectTransform>({x, 0, 50, 50}, nullptr, holder), name);
        Add<RectTransform>({}, icon, position);
        // Kept outside the holder, so the icon is the holder's only child and the swap test can
        // compare the children exactly.
        icon->bg = Add<RectTransform>({}, Add<RectTransform>({}));
        icon->Object()->template AddComponent<GUIImageLoader>()->GetImage()->SetSprite(MakeShared<Sprite>());
        return icon;
    }

    std::string mHeard;
};

TEST_F(Touches, TheMovementStickStaysMainAndWalksAtEveryPress) {
    const auto stick = Stick({0, 0, 200, 200});
    stick->axisX.name = "HorizontalJoystick";
    Stick({300, 200, 50, 50});
    EXPECT_EQ(TouchInput::MainJoystick(), stick);
    stick->onMoveStart.Add([&] { mHeard += "start "; });
    stick->OnDownRight.Add([&] { mHeard += "right "; });
    stick->onMoveEnd.Add([&] { mHeard += "end "; });
    const auto fastRuns = RecordEvents(ClientEventDefine::ShowFastRunButton);
    Step();

    for (int press = 0; press < 2; ++press) {
        Press({100, 100});
        // The finger is 120 units right of the middle on a radius of 100, so the axis stops at 1.
        MoveTo({220, 100});
        EXPECT_TRUE(stick->JoystickPress);
        EXPECT_FLOAT_EQ(TouchInput::GetAxis("HorizontalJoystick"), 1);
        // No event has come at the first press and exactly one by the second, so the count equals
        // the number of earlier presses.
        EXPECT_EQ(fastRuns->Count(), press);
        MoveTo({220, 260});
        // The finger is (120, 160) from the middle, 200 away; cut to the radius of 100 in the same
        // direction, that is (60, 80).
        EXPECT_EQ(stick->thumb->AnchoredPosition(), (Vector2{60, 80}));
        Release({220, 260});
        EXPECT_FALSE(stick->JoystickPress);
        EXPECT_EQ(TouchInput::GetAxis("HorizontalJoystick"), 0);
    }
    EXPECT_EQ(mHeard, "start right end start right end ");
    EXPECT_EQ(fastRuns->Last().As<Vector2>(), (Vector2{100, 100}));
}

// The axes hold a move's drag for the frame of the move; a second finger on the pad is nobody's.
TEST_F(Touches, APadTurnsTheDragOfItsOwnFingerIntoItsEventsAndAxes) {
    const auto pad = AddOnImage<TouchPad>({0, 0, 400, 300});
    pad->onTouchStart.Add([&] { mHeard += "start "; });
    pad->onMove.Add([&](Vector2 moved) { mHeard += fmt::format("move {} {} ", moved.x, moved.y); });
    pad->onTouchUp.Add([&] { mHeard += "up "; });
    const auto axes = [] { return Vector2{TouchInput::GetAxis("HorizontalPad"), TouchInput::GetAxis("VerticalPad")}; };
    Step();

    Press({100, 100});
    EXPECT_TRUE(pad->IsTouched());
    MoveTo({130, 100});
    MoveTo({150, 90});
    // Only the last move counts, which was (20, -10), and 40 units make a full axis: 20 / 40 and
    // -10 / 40.
    EXPECT_EQ(axes(), (Vector2{0.5f, -0.25f}));
    Step();
    EXPECT_EQ(axes(), (Vector2{}));
    Press({300, 200}, 1);
    MoveTo({340, 200}, 1);
    Release({340, 200}, 1);
    MoveTo({50, 90});
    // 100 units to the left would give -2.5, so the axis is held at -1. The second finger's 40
    // units do not enter into it.
    EXPECT_EQ(axes(), (Vector2{-1, 0}));
    Release({50, 90});
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(axes(), (Vector2{}));
    const std::string firstDrag = std::exchange(mHeard, "");
    EXPECT_EQ(firstDrag.substr(0, 6), "start ");
    EXPECT_TRUE(firstDrag.ends_with("move 20 -10 move -100 0 up ")) << firstDrag;

    // Taken out of use in the middle of a drag, it lets go of the finger.
    Press({100, 100});
    MoveTo({140, 100});
    pad->SetIsActivated(false);
    MoveTo({180, 100});
    Release({180, 100});
    EXPECT_TRUE(mHeard.ends_with("up ")) << mHeard;
    // Of the words heard only "up" has a u, so the count shows that the late release brings no
    // second one.
    EXPECT_EQ(std::count(mHeard.begin(), mHeard.end(), 'u'), 1) << mHeard;
    EXPECT_EQ(axes(), (Vector2{}));

    // A reset lets go without a word, and the finger's later moves are nobody's.
    pad->SetIsActivated(true);
    mHeard.clear();
    Press({100, 100});
    MoveTo({140, 100});
    pad->ResetTouch();
    MoveTo({180, 100});
    Release({180, 100});
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(mHeard, "start move 40 0 ");
}

// On a slow client one frame brings a press with the first move, and the last move with the release; every drag of
// such frames starts the pad again, however many came before.
TEST_F(Touches, APadTakesEachDragWhosePressAndFirstMoveCameInOneFrame) {
    const auto pad = AddOnImage<TouchPad>({0, 0, 400, 300});
    int starts = 0, ups = 0;
    float moved = 0;
    pad->onTouchStart.Add([&] { ++starts; });
    pad->onMove.Add([&](Vector2 move) { moved += move.x; });
    pad->onTouchUp.Add([&] { ++ups; });
    Step();

    for (int drag = 1; drag <= 3; ++drag) {
        InputFeed::TouchDown(1, {100, 100});
        for (int step = 1; step <= 6; ++step) {
            InputFeed::TouchMove(1, {100.0f + 20 * step, 100});
            Step();
            EXPECT_TRUE(pad->IsTouched()) << "drag " << drag << ", frame " << step;
        }
        InputFeed::TouchUp(1, {220, 100});
        Step(4);
        EXPECT_FALSE(pad->IsTouched());
        EXPECT_EQ(starts, drag);
        EXPECT_EQ(ups, drag);
        // Six moves of 20 make 120 a drag, the first move included; the sum runs on, so after the
        // third drag it is 360.
        EXPECT_FLOAT_EQ(moved, 120.0f * drag) << "drag " << drag;
    }
}

TEST_F(Touches, ADynamicStickAppearsUnderAFingerInItsArea) {
    const auto stick = Stick({0, 0, 100, 100});
    stick->Rectangle()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    stick->joystickArea = JoystickArea::Left;
    stick->SetVisibleState(false);
    Press({200, 150});
    EXPECT_FALSE(stick->IsVisible());
    Release({200, 150});

    Press({100, 150});
    Step();
    MoveTo({100, 220});
    // Centre anchors put x = 100 at 100 - 200 = -100. The stick stays where the finger landed,
    // while the drag of 70 runs past its radius of 50 and gives the full axis.
    EXPECT_EQ(stick->Rectangle()->AnchoredPosition(), (Vector2{-100, 0}));
    EXPECT_FLOAT_EQ(stick->axisY.value, 1);
    Release({100, 220});
    EXPECT_FALSE(stick->IsVisible());
}

// A window a third of the canvas's reference size: a screen pixel is three canvas units, in which the stick's radius
// and thumb are measured, so a drag reaches as far across the stick as on a full-size screen.
TEST_F(Touches, AStickOnASmallScreenReadsTheDragInCanvasUnits) {
    Screen::SetDisplaySize(640, 360);
    mCanvas->Object()->AddComponent<CanvasScaler>()->referenceResolution = {1920, 1080};
    const auto stick = Stick({0, 0, 300, 300});
    Step();
    ASSERT_FLOAT_EQ(mCanvas->ScaleFactor(), 1.0f / 3);

    // 25 pixels up from the middle of a stick 100 pixels (300 units) wide: half its radius.
    Press({50, 50});
    MoveTo({50, 62});
    MoveTo({50, 75});
    // 25 pixels at a scale of 1/3 are 75 units; taken as units without conversion, the drag would
    // move the thumb by only 25.
    EXPECT_EQ(stick->thumb->AnchoredPosition(), (Vector2{0, 75}));
    Release({50, 75});
}

TEST_F(Touches, AButtonIsReleasedOnceByAFingerThatSlidesOff) {
    const auto button = AddOnImage<TouchButton>({0, 0, 50, 50});
    button->isSwipeOut = true;
    button->onDown.Add([&] { mHeard += "down "; });
    button->onPressed.Add([&] { mHeard += "held "; });
    button->onOut.Add([&] { mHeard += "out "; });
    button->onUp.Add([&] { mHeard += "up "; });
    Drag({25, 25}, {150, 25});
    EXPECT_EQ(mHeard, "down held held out up ");
}

// A key stands in for a finger on the button's middle: the listeners of the press's place hear it as well.
TEST_F(Touches, AButtonsKeyPressesItAsAFingerOnItsMiddleWould) {
    const auto button = AddOnImage<TouchButton>({0, 0, 50, 50});
    button->axis.keyAxis = "U";
    // Starts off the button, so a press that reported no position would fail the checks below.
    Vector2 pressedAt{-1, -1};
    button->onDown.Add([&] { mHeard += "down "; });
    button->onDownEvent.Add([&](PointerEvent& event) {
        mHeard += "down-at ";
        pressedAt = event.position;
    });
    button->onPressed.Add([&] { mHeard += "held "; });
    button->onUp.Add([&] { mHeard += "up "; });
    InputFeed::KeyDown(Key::U);
    Step(2);
    InputFeed::KeyUp(Key::U);
    Step(2);
    // The number of held calls is left open, since it depends on how many frames the key is down.
    EXPECT_THAT(mHeard, testing::StartsWith("down down-at held "));
    EXPECT_THAT(mHeard, testing::HasSubstr(" up "));
    EXPECT_NEAR(pressedAt.x, 25, 1);
    EXPECT_NEAR(pressedAt.y, 25, 1);
}

// The key that stands in for a finger looks at the button every frame; a greyed one stays grey all the same.
TEST_F(Touches, AGreyedButtonStaysGreyAndControlsSwitchedOffUnderAFingerLetGo) {
    const auto button = AddOnImage<TouchButton>({0, 0, 50, 50});
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->SetButtonEnabled(false);
    Step(3);
    EXPECT_EQ(button->GetComponent<Image>()->Color(), button->pressedColor);
    button->SetButtonEnabled(true);
    Step();
    EXPECT_EQ(button->GetComponent<Image>()->Color(), button->normalColor);

    const auto stick = Stick({100, 0, 100, 100});
    button->onUp.Add([&] { mHeard += "up "; });
    stick->onTouchUp.Add([&] { mHeard += "stick up "; });
    // Two fingers, one on each control, so both are held when they are switched off.
    Press({25, 25}, 1);
    Press({150, 50});
    MoveTo({150, 90});
    ASSERT_TRUE(stick->JoystickPress);
    ASSERT_GT(stick->axisY.value, 0);
    ASSERT_EQ(button->axis.state, AxisState::Press);

    stick->SetEnabled(false);
    button->SetEnabled(false);
    // Checked with no step in between: switching off has to reset the state at once. The string is
    // still empty at the end, so neither this nor the later lifts call the onUp or onTouchUp
    // listeners.
    EXPECT_FALSE(stick->JoystickPress);
    EXPECT_EQ(stick->axisY.value, 0);
    EXPECT_EQ(stick->thumb->AnchoredPosition(), Vector2{});
    EXPECT_EQ(button->axis.state, AxisState::None);
    EXPECT_EQ(button->GetComponent<Image>()->Color(), button->normalColor);
    Release({150, 90});
    Release({25, 25}, 1);
    EXPECT_EQ(mHeard, "");
}

TEST_F(Touches, AListenerDropsHastyClicksAndRepeatsALongPress) {
    const auto scale = AddOnImage<GUIButtonScale>({0, 0, 50, 50});
    const auto listener = GUIEventListener::Get(scale->Object());
    listener->onClick = [&](Ref<SceneObject>) { mHeard += "click "; };
    Tap({25, 25});
    Tap({25, 25});
    EXPECT_EQ(std::exchange(mHeard, ""), "click ");

    listener->OpenLongPress = true;
    listener->onPress = [&](Ref<SceneObject>, bool down) { mHeard += down ? "true " : "false "; };
    Press({25, 25});
    StepSeconds(2.2);
    EXPECT_EQ(scale->Transform()->LocalScale(), scale->pressed);
    MoveTo({100, 25});
    StepSeconds(1);
    // Three calls in all, each with down false, over the 2.2 seconds held and the second after
    // sliding off; how they are spread is not checked.
    EXPECT_EQ(mHeard, "false false false ");
}

TEST_F(Touches, ATabCallsBackAtPressAndAtRelease) {
    const Ref<SceneObject> first = Add({0, 0, 50, 50})->Object(), second = Add({50, 0, 50, 50})->Object();
    const Ref<SceneObject> firstMark = SceneObject::Create("a"), secondMark = SceneObject::Create("b");
    // Tabs count from 1. Setting up gives the single 1 heard, and index 3, with only two tabs,
    // gives no 3; the tap then adds a 2 at the press and a 2 at the release.
    TabButtonGroupController::create({first, second}, 1, [&](int tab) { mHeard += std::to_string(tab); },
                                     {{{"down", firstMark}}, {{"down", secondMark}}})
        ->SetTabIndex(3);
    Tap({75, 25});
    EXPECT_EQ(mHeard, "122");
    EXPECT_TRUE(!firstMark->ActiveSelf() && secondMark->ActiveSelf());
}

TEST_F(Touches, PagesSnapHoweverFewThereAre) {
    const auto content = Scrolled<CanvasGroup>()->Rectangle();
    mScroll->horizontal = true, mScroll->vertical = false;
    const auto pages = mScroll->Object()->AddComponent<PageView>();
    pages->content = content;
    pages->sensitivity = 2;
    pages->OnPageChanged = [&](int page) { mHeard += std::to_string(page); };
    // A page is added at the end of each round, so the rounds run with none, one and two added.
    // Only with two is there a page to turn to, one width of 200 to the left.
    for (const float x : {0.0f, 0.0f, -200.0f}) {
        pages->init();
        Drag({150, 100}, {90, 100});
        StepSeconds(2);
        EXPECT_NEAR(content->AnchoredPosition().x, x, 1);
        Add({}, content);
    }
    EXPECT_EQ(mHeard, "01");
}

TEST_F(Touches, ANestedScrollViewHandsSidewaysDragsOutwards) {
    const auto inner = Scrolled<ScrollView>();
    mScroll->horizontal = true, mScroll->vertical = false;
    // Unrestricted content is not pulled back to its edges, and the inner view has no inertia, so
    // it stays where the drag left it.
    mScroll->movement = inner->movement = ScrollMovement::Unrestricted;
    inner->horizontal = inner->inertia = false;
    inner->content = Add({0, 0, 200, 300}, inner)->Rectangle();
    inner->Object()->AddComponent<ContactScrollRectUtil>();
    // 50 sideways against 10 upwards counts as sideways, so the outer view moves and the inner one
    // stays at its starting 150.
    Drag({100, 100}, {150, 110});
    EXPECT_GT(mScroll->content->AnchoredPosition().x, 30);
    EXPECT_EQ(inner->content->AnchoredPosition().y, 150);
    Drag({100, 100}, {100, 160});
    EXPECT_GT(inner->content->AnchoredPosition().y, 190);
}

TEST_F(Touches, IconsSwapSlots) {
    const auto dragged = Icon<MyDrage>(0, "Icon", "a"), target = Icon<MyDrage>(100, "Icon", "b");
    const auto home = dragged->Transform()->Parent(), slot = target->Transform()->Parent();
    Drag({25, 25}, {125, 25});
    StepSeconds(0.4);
    EXPECT_EQ(slot->Children(), List{dragged->Transform()});
    EXPECT_EQ(home->GetChild(0)->Object()->Name(), "b");
}

TEST_F(Touches, ArrangedItemsReportTheirPositions) {
    const auto sender = RecordingSender::Install();
    const auto item = Icon<MyDrageOrder>(0, "Holder", "10", "1");
    const auto home = item->Transform()->Parent();
    Icon<MyDrageOrder>(100, "Holder", "20", "2");
    Add({200, 0, 50, 50});

    Drag({25, 25}, {25, 200});
    EXPECT_THAT(sender->TakeCustoms(), testing::IsEmpty());
    EXPECT_EQ(item->Transform()->Parent(), home);
    Drag({25, 25}, {125, 25});
    // TakeCustoms also empties the record, so each check sees just the messages of its own drag.
    // The last two fields are the item's name and its new position: 10 is now at 2 and 20 at 1.
    EXPECT_THAT(sender->TakeCustoms(), testing::ElementsAre("883 6 10L 2", "883 6 20L 1"));
    Drag({125, 25}, {225, 25});
    // Item 10 has been at position 2 since the swap; once it is dragged away, that position is
    // reported with a 0 for the item.
    EXPECT_THAT(sender->TakeCustoms(), testing::ElementsAre("883 6 0L 2"));
}

}  // namespace

}  // namespace kage
