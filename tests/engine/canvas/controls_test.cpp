/*
 * Drives the canvas controls with fed touches, keys and text, and checks what they report, hold
 * and show. Positions are measured from the lower left corner. ScrollTest and InputFieldTest build
 * their control in the constructor, the latter with a tap that focuses the field, so that typed
 * text reaches it. Fed input is taken in by the next Step, which Type and Strike run themselves;
 * feeding several events before one Step puts them in the same frame.
 */
#include <functional>

#include "engine/canvas/drop_down.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/pointer_system.h"
#include "engine/canvas/scroll_view.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AButtonShowsItsPressAndObeysLocks) {
    const auto group = Add<CanvasGroup>({0, 0, 400, 300});
    const auto button = AddOnImage<Button>({0, 0, 100, 100}, group);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Press({50, 50});
    EXPECT_EQ(button->targetGraphic->Tint(), button->pressedTint);
    Release({50, 50});
    EXPECT_EQ(button->targetGraphic->Tint(), Color::White());
    EXPECT_EQ(clicks, 1);

    group->interactable = false;
    Tap({50, 50});
    group->interactable = true;
    button->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    const auto group = Add<ToggleGroup>({});
    std::string heard;
    for (const int index : {0, 1}) {
        const auto toggle = AddOnImage<Toggle>({index * 100.0f, 0, 100, 100});
        toggle->SetGroup(group);
        toggle->onValueChanged.Add([&, index](bool on) { heard += fmt::format("{}{} ", index, on ? '+' : '-'); });
    }
    // The second tap turns toggle 0 off before toggle 1 reports on. The third hits the toggle that
    // is already on, which the group keeps on without a report until allowSwitchOff is set.
    Tap({50, 50}), Tap({150, 50}), Tap({150, 50});
    EXPECT_EQ(heard, "0+ 0- 1+ ");
    group->allowSwitchOff = true;
    Tap({150, 50});
    EXPECT_FALSE(group->ActiveToggle());
}

TEST_F(ControlsTest, ASliderFollowsTheFinger) {
    const auto slider = AddOnImage<Slider>({100, 0, 200, 20});
    slider->fill = Add<RectTransform>({}, slider);
    slider->SetMaxValue(10);
    slider->wholeNumbers = true;
    // 53 of the 200 across is 2.65 of 10, rounded to 3 by wholeNumbers, and the fill then takes
    // 3/10 of 200, which is 60.
    Press({153, 10});
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(slider->fill->Size().x, 60);
    MoveTo({390, 200});
    EXPECT_EQ(slider->Value(), 10);
}

class ScrollTest : public CanvasTest {
protected:
    ScrollTest() {
        mView->horizontal = false;
        // The content is 1000 high in a view of 200 and its top starts level with the view's top,
        // at 200, so it can scroll by 800.
        mView->content = Add<RectTransform>({0, -800, 100, 1000}, mView);
        mView->onValueChanged.Add([this](Vector2 position) { mReports.Add(position.y); });
        Step();
        mReports.Clear();
    }
    // How far the content's top stands above the view's: 0 at the start, 800 at the bottom,
    // negative when pulled down past the start.
    float Scrolled() const { return mView->content->OffsetMax().y - 200; }

    Ref<ScrollView> mView = AddOnImage<ScrollView>({0, 0, 100, 200});
    List<float> mReports;
};

TEST_F(ScrollTest, DragsThenCoastsToRest) {
    // The move to 40 just starts the drag, and scrolling counts from there: 60 - 40 gives 20. The
    // sideways 20 is ignored because horizontal is off.
    Press({50, 20}), MoveTo({50, 40}), MoveTo({70, 50}), MoveTo({70, 60});
    EXPECT_FLOAT_EQ(Scrolled(), 20);
    EXPECT_EQ(mView->content->OffsetMin().x, 0);
    Release({70, 60});
    StepSeconds(5);
    EXPECT_GT(Scrolled(), 50);
    mReports.Clear();
    Step(3);
    EXPECT_TRUE(mReports.IsEmpty());
}

TEST_F(ScrollTest, ResistsAndSpringsBackOrClamps) {
    Press({50, 190}), MoveTo({50, 170}), MoveTo({50, 70});
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -60);
    Release({50, 70});
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);

    mView->movement = ScrollMovement::Clamped;
    Press({50, 190}), MoveTo({50, 170}), MoveTo({50, 70});
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(ScrollTest, ReportsMovesByCodeAndKeepsItsBarInStep) {
    const auto bar = AddOnImage<ScrollBar>({200, 0, 20, 200});
    bar->direction = TrackDirection::BottomToTop;
    bar->handle = Add<RectTransform>({}, bar);
    mView->SetVerticalScrollBar(bar);
    // Raising the content by 200 of its 800 gives 1 - 200/800 = 0.75, as 1 is the top. The bar's
    // handle takes the visible share, 200/1000 = 0.2. Two frames must bring a single report,
    // although the bar is moved too.
    mView->content->Translate({0, 200, 0});
    Step(2);
    EXPECT_EQ(mReports, List<float>{0.75f});
    EXPECT_EQ(bar->Value(), 0.75f);
    EXPECT_FLOAT_EQ(bar->Size(), 0.2f);

    Tap({210, 100});
    EXPECT_NEAR(Scrolled(), 400, 0.01f);
    mView->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Scrolled(), 800, 0.01f);
}

// The members are public because the table of cases below reaches them through an InputFieldTest
// reference, which a derived test class may not do with protected ones.
class InputFieldTest : public CanvasTest {
public:
    InputFieldTest() {
        mField->label = Add<TextLabel>({0, 0, 100, 30}, mField);
        Tap({50, 15});
    }
    void Type(std::string text) { InputFeed::Text(std::move(text)), Step(); }
    void Strike(Key key) { InputFeed::KeyDown(key), InputFeed::KeyUp(key), Step(); }

    Ref<InputField> mField = AddOnImage<InputField>({0, 0, 100, 30});
};

TEST_F(InputFieldTest, EditsWholeCharactersUntilATapElsewhere) {
    List<std::string> ended;
    mField->onEndEdit.Add([&](std::string text) { ended.Add(text); });
    mField->characterLimit = 5;
    // The limit counts UTF-16 units: a, the emoji and b take 1 + 2 + 1 = 4, and the second emoji
    // would make 6, so it is left out whole rather than cut in half.
    Type("a😀b😀");
    EXPECT_EQ(mField->Text(), "a😀b");
    Strike(Key::Left), Strike(Key::Backspace), Type("忍");
    // The tap at the left edge puts the caret before the a, which Delete then removes; tapping the
    // field itself does not end the edit.
    Tap({1, 15}), Strike(Key::Delete);
    EXPECT_TRUE(Input::IsEditingText());

    Tap({300, 200}), Type("x");
    EXPECT_EQ(ended, List<std::string>{"忍b"});
    EXPECT_EQ(mField->Text(), "忍b");
    EXPECT_FALSE(Input::IsEditingText());
}

// Typing quickly after a tap on a field brings the tap and the first keys in one frame.
TEST_F(CanvasTest, KeysTypedInTheFrameOfTheTapThatFocusesAFieldGoToTheFieldAlone) {
    const Ref<InputField> field = AddOnImage<InputField>({0, 0, 100, 30});
    field->label = Add<TextLabel>({0, 0, 100, 30}, field);
    // Nothing steps between the tap and the last key, so the field gets its focus and the whole
    // text in the first Step below.
    InputFeed::TouchDown(0, {50, 15});
    InputFeed::TouchUp(0, {50, 15});
    for (const char typed : std::string("hello village")) {
        const Key key = typed == ' ' ? Key::Space : static_cast<Key>(typed);
        InputFeed::KeyDown(key);
        InputFeed::Text(std::string(1, typed));
        InputFeed::KeyUp(key);
    }
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        for (const std::string_view axis : {"Fire3", "L", "O", "I", "Space", "Horizontal"})
            EXPECT_EQ(Input::Axis(axis), 0) << axis << " in frame " << frame;
    }
    EXPECT_EQ(field->Text(), "hello village");

    // The last keys and the Return that ends the edit in one frame: the field's end hears the Return, and the keys
    // typed with it are not the game's even though the edit is over.
    bool returned = false;
    field->onEndEdit.Add([&](std::string) { returned = Input::KeyWentDown(Key::Return); });
    for (const Key key : {Key::L, Key::O, Key::Space, Key::Return}) InputFeed::KeyDown(key), InputFeed::KeyUp(key);
    InputFeed::KeyDown(Key::W);
    Step();
    EXPECT_FALSE(Input::IsEditingText());
    EXPECT_TRUE(returned);
    for (const std::string_view axis : {"Fire3", "L", "O", "Space", "Vertical"})
        EXPECT_EQ(Input::Axis(axis), 0) << axis;
    Step();
    EXPECT_EQ(Input::Axis("Vertical"), 0) << "a key held through the end of the edit stays the field's";
    InputFeed::KeyUp(Key::W);
    Step();
    // Pressed afresh after the release, both keys drive their axes again, which also shows that
    // their zeros above were not for want of a binding.
    InputFeed::KeyDown(Key::L), InputFeed::KeyDown(Key::W);
    Step();
    EXPECT_EQ(Input::Axis("L"), 1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
}

TEST_F(InputFieldTest, Filters) {
    mField->contentType = InputContent::Decimal;
    Type("-1a.2.-3");
    EXPECT_EQ(mField->Text(), "-1.23");

    mField->contentType = InputContent::Password;
    // The filter sees one UTF-16 unit at a time and refuses it by returning 0. The emoji's two
    // halves both lie at 0xD800 or above, so the whole of it goes.
    mField->onValidateInput = [](std::string, int, int unit) { return unit >= 0xD800 ? 0 : unit == 'a' ? 'A' : unit; };
    mField->SetText("a😀b");
    EXPECT_EQ(mField->Text(), "Ab");
    EXPECT_EQ(mField->label->Text(), "**");
}

TEST_F(InputFieldTest, ShowsThePartWithTheCaret) {
    Type("a line far too long for its box");
    EXPECT_TRUE(mField->label->Text().ends_with("its box"));
    EXPECT_LE(mField->label->PreferredWidth(), 101);
    Strike(Key::Return);
    EXPECT_TRUE(mField->label->Text().starts_with("a line"));
}

// With a key held, as the player holds Control or Shift.
void WithHeld(Key held, const std::function<void()>& act) {
    // act must step the frames itself: the key counts as held in those, and its release is taken
    // in with the Step that follows.
    InputFeed::KeyDown(held);
    act();
    InputFeed::KeyUp(held);
}

TEST_F(InputFieldTest, WhatIsSelectedGivesWayToWhatIsTypedErasedOrPasted) {
    struct Case {
        const char* what;
        std::function<void(InputFieldTest&)> then;
        const char* text;
        const char* selected = "";
    };
    const auto ctrl = [](Key key) {
        return [key](InputFieldTest& test) { WithHeld(Key::Control, [&] { test.Strike(key); }); };
    };
    // Each row starts with the whole text selected. Left drops the selection to its start and
    // Right to its end, so x lands in front and Backspace takes the last character.
    const List<Case> cases = {
        {"nothing more", [](InputFieldTest&) {}, "Hanzo 忍", "Hanzo 忍"},
        {"a name as long as the limit typed", [](InputFieldTest& test) { test.Type("Jiro-san"); }, "Jiro-san"},
        {"Backspace", [](InputFieldTest& test) { test.Strike(Key::Backspace); }, ""},
        {"Delete", [](InputFieldTest& test) { test.Strike(Key::Delete); }, ""},
        {"a paste", ctrl(Key::V), "Kenta"},
        {"Left, then a letter", [](InputFieldTest& test) { test.Strike(Key::Left), test.Type("x"); }, "xHanzo 忍"},
        {"Right, then Backspace", [](InputFieldTest& test) { test.Strike(Key::Right), test.Strike(Key::Backspace); },
         "Hanzo "},
        {"a letter that the filter refuses",
         [](InputFieldTest& test) {
             test.mField->contentType = InputContent::Alphanumeric;
             test.Type("!");
         },
         "Hanzo 忍", "Hanzo 忍"},
        {"a cut, then its paste", [&](InputFieldTest& test) { ctrl(Key::X)(test), ctrl(Key::V)(test); }, "Hanzo 忍"},
        {"Shift+Home from the end",
         [](InputFieldTest& test) { test.Strike(Key::End), WithHeld(Key::Shift, [&] { test.Strike(Key::Home); }); },
         "Hanzo 忍", "Hanzo 忍"},
        {"Shift+Left twice from the end, then a letter",
         [](InputFieldTest& test) {
             test.Strike(Key::End);
             // From the end this selects the last character and the space before it, so y follows
             // Hanzo directly.
             WithHeld(Key::Shift, [&] { test.Strike(Key::Left), test.Strike(Key::Left); });
             test.Type("y");
         },
         "Hanzoy"},
        {"a new text set", [](InputFieldTest& test) { test.mField->SetText("Goro"), test.Type("!"); }, "Goro!"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Rows change the type, the text and the clipboard, so these are set anew each time. The
        // limit of 8 has room for the 8 units of Jiro-san only if the 7 of the selected text are
        // removed first.
        mField->contentType = InputContent::Standard;
        mField->characterLimit = 8;
        mField->SetText("Hanzo 忍");
        Input::SetClipboard("Kenta");
        ctrl(Key::A)(*this);
        row.then(*this);
        EXPECT_EQ(mField->Text(), row.text);
        EXPECT_EQ(mField->SelectedText(), row.selected);
    }
}

TEST_F(InputFieldTest, ASelectionIsMarkedOverItsLettersAndNeverCopiedOutOfAPassword) {
    Type("ab cd");
    // The marks shown, each as the stretch of the label's pixels that it covers.
    const auto marks = [&] {
        List<Rect> shown;
        for (const auto& child : mField->label->Transform()->Children()) {
            const Ref<Graphic> mark = child->Object()->GetComponent<Graphic>();
            if (child->Object()->Name() != "Selection" || !mark->IsActiveAndEnabled()) continue;
            const Vector2 size = mark->Rectangle()->SizeDelta() * mField->label->PixelsPerUnit();
            const Vector3 middle = child->LocalPosition() * mField->label->PixelsPerUnit();
            shown.Add({middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y});
        }
        return shown;
    };
    EXPECT_TRUE(marks().IsEmpty());
    WithHeld(Key::Shift, [&] { Strike(Key::Left), Strike(Key::Left); });
    EXPECT_EQ(mField->SelectedText(), "cd");
    const List<Rect> cd = marks();
    ASSERT_EQ(cd.Count(), 1);
    const List<Rect> carets =
        TextLayout::Of("ab cd", mField->label->SettingsFor(mField->label->Rectangle()->Size())).carets;
    // Caret places count the gaps between characters: in "ab cd", 3 is before the c and 5 after
    // the d.
    EXPECT_NEAR(cd[0].x, carets[3].x, 0.01f);
    EXPECT_NEAR(cd[0].XMax(), carets[5].x, 0.01f);
    EXPECT_NEAR(cd[0].y, carets[3].y, 0.01f);
    EXPECT_NEAR(cd[0].height, carets[3].height, 0.01f);

    Input::SetClipboard("");
    WithHeld(Key::Control, [&] { Strike(Key::C); });
    EXPECT_EQ(Input::Clipboard(), "cd");
    mField->contentType = InputContent::Password;
    WithHeld(Key::Control, [&] { Strike(Key::A), Strike(Key::X), Strike(Key::C); });
    EXPECT_EQ(Input::Clipboard(), "cd");
    EXPECT_EQ(mField->Text(), "ab cd");

    Tap({300, 200});
    EXPECT_EQ(mField->SelectedText(), "");
    EXPECT_TRUE(marks().IsEmpty());
}

TEST_F(ControlsTest, ADropDownListsItsOptionsAboveAllElse) {
    const auto dropDown = AddOnImage<DropDown>({0, 200, 100, 30});
    dropDown->caption = Add<TextLabel>({0, 0, 100, 30}, dropDown);
    dropDown->list = Add<RectTransform>({0, -90, 100, 90}, dropDown);
    dropDown->itemTemplate = AddOnImage<Toggle>({0, 0, 100, 30}, dropDown->list);
    dropDown->list->Object()->SetActive(false);
    dropDown->SetOptions({"Low", "Medium", "High"});
    // This picture comes later among the siblings and covers the place of the open list, so the
    // list must lift itself above it to get the tap.
    Add({0, 0, 400, 200});

    // The list covers 110 to 200, room for three rows of 30; 125 falls in the lowest, High, with
    // index 2.
    Tap({50, 215}), Tap({50, 125});
    EXPECT_EQ(dropDown->caption->Text(), "High");
    Tap({50, 215});
    EXPECT_TRUE(dropDown->IsOpen());
    Tap({300, 50});
    EXPECT_FALSE(dropDown->IsOpen());
    EXPECT_EQ(dropDown->Value(), 2);
}

TEST_F(ControlsTest, ACopyOfAPanelWorksOnItsOwnParts) {
    const auto panel = Add<ToggleGroup>({10, 20, 300, 200});
    const auto slider = AddOnImage<Slider>({0, 0, 200, 20}, panel, "Slider");
    slider->fill = Add<RectTransform>({}, slider, "Fill");
    slider->SetMaxValue(8);
    slider->SetValue(2);
    const auto toggle = AddOnImage<Toggle>({0, 100, 50, 50}, panel, "Toggle");
    toggle->SetGroup(panel);
    // Switched on before the saved call is added, so the original does not select its slider here.
    toggle->SetIsOn(true);
    toggle->savedCalls.Add({slider, "Select"});

    const Ref<SceneObject> copy = SceneObject::Instantiate(panel->Object(), mCanvas->Transform());
    const Ref<RectTransform> fill = RectTransform::Of(copy->Transform()->Find("Slider/Fill"));
    EXPECT_EQ(fill->WorldCorners(), slider->fill->WorldCorners());
    // The copy lies exactly over the original and in front. 160 is 150 of 200 along the slider, 6
    // of 8, so its fill becomes 150 wide, while the original keeps 2 of 8, which is 50.
    Tap({160, 30});
    EXPECT_FLOAT_EQ(fill->Size().x, 150);
    EXPECT_FLOAT_EQ(slider->fill->Size().x, 50);

    // The selection is cleared first so that the one checked below comes from the copied toggle's
    // saved call, which must now name the copy's slider.
    PointerSystem::SetSelected(nullptr);
    copy->GetComponent<ToggleGroup>()->SwitchAllOff();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(PointerSystem::Selected(), fill->Parent()->Object());
}

}  // namespace
}  // namespace kage
