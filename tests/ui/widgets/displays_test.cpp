/*
 * Runs the display widgets on a stepped clock and checks what they come to show. The tests on
 * Displays read component state, such as colours, sizes, texts and the order of callbacks, while
 * those on WidgetPixels mostly draw the canvas and read single pixels. A test builds its widgets,
 * sets their fields, steps time or sends touches, and then looks. Sprite caches and built-in files
 * are reached through static calls, so the tests that change them put them back at their end.
 */
#include <limits>

#include "common/global_data.h"
#include "engine/assets/built_in_assets.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text_label.h"
#include "engine/core/preferences.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/video/video_player.h"
#include "net/session/time_sync_manager.h"
#include "support/engine/render_fixture.h"
#include "ui/widgets/children_position_getter.h"
#include "ui/widgets/count_down.h"
#include "ui/widgets/custom_image_number.h"
#include "ui/widgets/custom_list.h"
#include "ui/widgets/drag_widgets.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_move_scale.h"
#include "ui/widgets/gui_sprite_animation.h"
#include "ui/widgets/gui_text_writer.h"
#include "ui/widgets/gui_tool.h"
#include "ui/widgets/gui_tweens.h"
#include "ui/widgets/gui_video_player.h"
#include "ui/widgets/my_input_field.h"
#include "ui/widgets/progress_widgets.h"
#include "ui/widgets/screen_anchors.h"
#include "ui/widgets/scroll_helpers.h"
#include "ui/widgets/smart_grid.h"
#include "ui/widgets/touch_button.h"
#include "ui/widgets/touch_joystick.h"
#include "widget_fixture.h"

namespace kage {

namespace {

class Displays : public WidgetTest {
protected:
    // A white image that a colour tween takes to red and back again, put on it while it is hidden.
    std::pair<Ref<Image>, Ref<GUITweenColor>> PingPongToRed(bool autoPlay) {
        const auto image = Add({});
        // Hiding comes before the tween is added, so that the fields below are set by the time a
        // test shows the image. With autoPlay on, showing it is what starts the run.
        image->Object()->SetActive(false);
        const auto tween = image->Object()->AddComponent<GUITweenColor>();
        // The ends of the tween are given on a scale of 0 to 255, while the tests read the image's
        // colour on a scale of 0 to 1.
        tween->from = {255, 255, 255, 255};
        tween->to = {255, 0, 0, 255};
        tween->autoPlay = autoPlay;
        tween->looptype = GUITween::LoopType::PingPong;
        return {image, tween};
    }
};

// Each call makes a new sprite on a new texture, so tests can tell pictures apart by identity. The
// width matters where pictures are set side by side, as the digits of a number are.
Shared<Sprite> Picture(float width = 10) { return Sprite::Create(MakeShared<Texture>(32, 32), {0, 0, width, 20}); }

TEST_F(Displays, TheLatestImageRequestDecides) {
    const auto loader = AddOnImage<GUIImageLoader>({});
    const auto cached = Picture(), older = Picture(), newer = Picture();
    int calls = 0;
    GUIImageLoader::AddCache("cached", cached);
    loader->SetImagePath("cached", [&] { ++calls; });
    EXPECT_EQ(loader->GetImage()->OverrideSprite(), cached);
    // The same path is asked for twice in a row, and "older" has been replaced before anything
    // arrives. The four requests of this test end in two callbacks.
    for (const char* path : {"older", "newer", "newer"}) loader->SetImagePath(path, [&] { ++calls; });
    mResources->Deliver("newer", newer);
    // The replaced picture arrives last on purpose: a loader that took whatever came in latest
    // would now show it.
    mResources->Deliver("older", older);
    EXPECT_EQ(loader->GetImage()->OverrideSprite(), newer);
    EXPECT_EQ(calls, 2);
    GUIImageLoader::UnLoad();
}

TEST_F(Displays, AnAnimationPlayedBackwardsStopsAtItsFirstFrame) {
    const auto animation = AddOnImage<GUISpriteAnimation>({});
    animation->SpriteFrames = {Picture(), Picture()};
    Step();
    animation->PlayReverse();
    StepSeconds(0.5);
    animation->Play();
    EXPECT_EQ(animation->GetComponent<Image>()->Sprite(), animation->SpriteFrames[0]);
    StepSeconds(0.6);
    // This passes only when both halves are false: the forward run has ended, and the image has
    // been left without a sprite.
    EXPECT_FALSE(animation->IsPlaying || animation->GetComponent<Image>()->Sprite());
}

TEST_F(Displays, AColourGoesToAndFroUntilStopped) {
    const auto [image, tween] = PingPongToRed(true);
    image->Object()->SetActive(true);
    // Green starts at 1 and is expected at 0, 1 and 0 after one, two and three seconds, so one leg
    // takes a second. The tolerance leaves room for the length of a frame.
    for (const float green : {0, 1, 0}) {
        StepSeconds(1);
        EXPECT_NEAR(image->Color().g, green, 0.15);
    }
    // The image is near red at this point, so the white expected below shows that this stop puts
    // the starting colour back as well as ending the loop.
    tween->Stop(true);
    StepSeconds(1.5);
    EXPECT_EQ(image->Color(), Color::White());
}

// A flash played again before its pass ends, as the combat screen plays its overlays on every hit: the newest pass
// alone drives the colour, so the loop still runs from end to end, once.
TEST_F(Displays, AColourPlayedAgainMidwayRunsOnePassAtATime) {
    const auto [image, tween] = PingPongToRed(false);
    image->Object()->SetActive(true);
    for (int hit = 0; hit < 3; ++hit) {
        tween->Stop(true);
        tween->DoColor();
        StepSeconds(0.3);
    }
    EXPECT_EQ(Tween::CountOn(image), 1);
    // The last pass began 0.3 s ago.
    for (const auto& [seconds, green] : {std::pair{0.7, 0.f}, {1.0, 1.f}, {1.0, 0.f}}) {
        // The waits add up to 1, 2 and 3 seconds of the last pass: red, white, red. A pass
        // surviving from the first hit would be 0.6 s ahead, with green near 0.6 where 0 is
        // expected.
        StepSeconds(seconds);
        EXPECT_NEAR(image->Color().g, green, 0.1) << seconds;
    }
}

TEST_F(Displays, BarsAndCountersRunToTheirEnds) {
    const auto ring = AddOnImage<GUIImageCD>({});
    const auto bar = Add<GUIImageSlider>({0, 0, 100, 10});
    std::string heard;
    ring->SetCD(0.5f, 2.5f, true, [&] { heard += "ring "; });
    EXPECT_FLOAT_EQ(ring->GetComponent<Image>()->FillAmount(), 0.8f);
    // Going from half of level 3 to a quarter of level 5 takes 0.5 + 1 + 0.25 = 1.75 fills at 1000
    // ms each. After one second the bar has filled once and is half full again, 50 of its 100.
    bar->SetSliderByAnimator(3, 5, 0.5f, 0.25f, 1000, [&] { heard += "bar "; });
    // A level passed fills the bar once, even where the new share is the larger.
    const auto risen = Add<GUIImageSlider>({0, 20, 100, 10});
    // The way is 0.9 to the end of level 1 and 0.3 into level 2, so 1.2 s. After one second it
    // stands at 0.1 again, a width of 10.
    risen->SetSliderByAnimator(1, 2, 0.1f, 0.3f, 1000, [&] { heard += "risen "; });
    // The counter goes up by 3 and its last step is cut to land on the end: 3, 6, 9, then 10 and
    // not 12.
    Spawn<UIValueChange>()->StartValue(0, 10, 3, [&](float value) { heard += fmt::format("{} ", value); });
    StepSeconds(1);
    EXPECT_NEAR(ring->GetComponent<Image>()->FillAmount(), 0.6, 0.02);
    EXPECT_NEAR(bar->Rectangle()->Size().x, 50, 4);
    EXPECT_NEAR(risen->Rectangle()->Size().x, 10, 4);
    StepSeconds(1.1);
    // The order follows from the running times: the counter is through first, then risen at 1.2 s,
    // bar at 1.75 s, and ring at 2 s, when its 0.5 has grown to 2.5.
    EXPECT_EQ(heard, "3 6 9 10 risen bar ring ");
    EXPECT_EQ(bar->Rectangle()->Size().x, 25);
    EXPECT_FLOAT_EQ(risen->Rectangle()->Size().x, 30);
}

TEST_F(Displays, AnAnchorFollowsTheNotchSetting) {
    Screen::SetDisplaySize(2340, 1080);
    const auto anchor = Add<S_RB>({5, 5, 10, 10});
    anchor->mScale = anchor->mOffset = true;
    // The setting changes after the anchor is in place, and no frame is stepped before the checks,
    // so the anchor has to answer the change itself and at once.
    mPrefs->SetUserBangs(true);
    EXPECT_EQ(anchor->Rectangle()->AnchoredPosition(), (Vector2{-44, 0}));
    EXPECT_NEAR(anchor->Transform()->LocalScale().x, 0.821, 0.001);
}

TEST_F(Displays, TheInputFilterRefusesEmojiAndForbiddenIdeographs) {
    const auto field = AddOnImage<InputField>({});
    field->Object()->AddComponent<MyInputField>()->mIsSwitch = true;
    // The neighbours U+2705 and U+2701 part ways, the first refused and the second kept, and so do
    // the ideographs U+4E2D and U+9FBC. A filter that refused whole blocks would fail here.
    field->SetText("a\U0001F600\u2705\u2701\u4E2D\u9FBC");
    EXPECT_EQ(field->Text(), "a\u2701\u9FBC");
}

TEST_F(Displays, ANumberKeepsItsSpareDigitsHidden) {
    const auto number = Add<CustomImageNumber>({});
    // Digit n is 10 + n wide, so a position tells which digits stand before it. In 120 the last
    // digit starts at 11 + 12 = 23.
    for (int digit = 0; digit < 10; ++digit) number->numbers.Add(Picture(10 + digit));
    number->SetNumber(120);
    EXPECT_EQ(RectTransform::Of(number->Transform()->GetChild(2))->AnchoredPosition().x, 23);
    number->SetNumber(5);
    // The search passes over inactive objects, so one image found means that the two spare digits
    // of 120 are hidden. They must not count towards the size either, which is the 15 by 20 of the
    // digit 5.
    EXPECT_EQ(number->Object()->GetComponentsInChildren<Image>().Count(), 1);
    EXPECT_EQ(number->Rectangle()->Size(), (Vector2{15, 20}));
}

TEST_F(Displays, ACountDownShowsOnlyWithinItsWindow) {
    const int64_t now = Spawn<TimeSyncManager>()->ServerNowSecond();
    const auto timer = Spawn<CountDown>();
    timer->text = Add<TextLabel>({});
    timer->setTime(now + 2 * 3600 + 5 * 60 + 9, "over");
    // The two whole hours do not appear in the text. Either second is accepted, since the clock
    // may tick between reading now and setting the time.
    EXPECT_THAT(timer->text->Text(), testing::AnyOf("05:09", "05:08"));
    timer->startCountDownTime = 60;
    // With 90 seconds left and a window of 60 the countdown has yet to begin, so the given text
    // stands in its place.
    timer->setTime(now + 90, "soon");
    // A time without the expected form is dropped: the timer stays enabled and keeps the text
    // "soon".
    timer->setTimeByStr("1830", "malformed");
    EXPECT_TRUE(timer->Enabled() && timer->text->Text() == "soon");
    timer->endTime = now;
    StepSeconds(1.2);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(Displays, AFilmCompletesOncePerLoadAndStaysStoppedAcrossAPause) {
    // One frame of 16 by 16 in 4:2:0 takes 256 bytes of brightness and 2 times 64 of colour, 384
    // in all. At one frame a second the film outlasts the few steps taken here.
    const std::string film = "YUV4MPEG2 W16 H16 F1:1 Ip C420jpeg\nFRAME\n" + std::string(384, 'x');
    BuiltInAssets::UseFiles({{"video/intro.mp4", ToBytes(film)}});
    const auto video = Spawn<VideoPlayer>();
    const auto widget = video->Object()->AddComponent<GUIVideoPlayer>();
    int starts = 0;
    for (int load = 0; load < 2; ++load) {
        // The widget is given the path without the extension under which the file is registered.
        // Loading the same clip again must call back again, hence two starts.
        widget->SetUIClip("video/intro", [&] { ++starts; });
        Step(3);
    }
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(video->IsPlaying());

    widget->Stop();
    // Coming back from a pause must not restart a film that was stopped before it.
    Engine::Pause(true);
    Engine::Pause(false);
    Step(3);
    EXPECT_FALSE(video->IsPlaying());
    BuiltInAssets::UsePackagedFiles();
}

class WidgetPixels : public WithWidgets<RenderTest> {
protected:
    // One canvas unit is one pixel, counted from the bottom left, so the rectangles, touches and
    // pixels in these tests share the same numbers.
    WidgetPixels() : WithWidgets(400, 300) {}

    static Shared<Sprite> Disc() {
        const auto texture = MakeShared<Texture>(64, 64);
        // The alpha falls from 1 to 0 between 30 and 31 pixels from the centre, which gives the
        // disc a soft rim; at 30.5 it is 0.5.
        for (int i = 0; i < 64 * 64; ++i)
            texture->SetPixel(i % 64, i / 64,
                              {1, 1, 1, Math::Clamp01(31 - std::hypot(i % 64 - 31.5f, i / 64 - 31.5f))});
        return Sprite::OfWhole(texture);
    }
};

TEST_F(Displays, AMapGivesItsBorrowedMarkerBack) {
    const auto map = Add<ChildrenPositionGetter>({0, 0, 100, 100});
    const auto holder = Add<RectTransform>({}, map, "new3"), home = Add<RectTransform>({});
    const Ref<SceneTransform> marker = Add({}, home)->Transform();
    // The marker goes under the map's child named "new" plus the level, here "new3". It now hangs
    // inside the map and would be destroyed along with it if it were not handed back first.
    map->SetNewLevel(marker, 3);
    EXPECT_EQ(marker->Parent(), holder->Transform());
    SceneObject::Destroy(map->Object());
    Step();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Parent(), home->Transform());
    EXPECT_TRUE(marker->Object()->ActiveInHierarchy() && marker->GetComponent<Image>());
}

TEST_F(WidgetPixels, AScrolledGridAHeldStickAndACooldownAreDrawn) {
    const auto grid = Scrolled<SmartGridEx>({10, 10, 180, 280});
    mScroll->Object()->AddComponent<Mask>();
    mScroll->GetComponent<Image>()->SetColor(Color::Gray());
    const auto cell = CellTemplate<SimpleCellRenderer>("Item", {84, 54}, R"(
        function start()
            self:GetComponent(Image).Color = Color(0.1, 0.3, 0.5, 1)
            label = SceneObject.Create('Label', self.Transform):AddComponent(TextLabel)
            label.Alignment, label.FontSize = Alignment.Center, 18
        end
        function onsetdata(index) label.Text = 'Item ' .. index end)",
                                                       {0.5f, 0.5f});
    for (int i = 0; i < 12; ++i) SceneObject::Instantiate(cell, grid->Transform());
    grid->cell_x = 90, grid->cell_y = 60, grid->ConstraintCount = 2, grid->maxIndex = 100;
    grid->onInitializeItem = [](Ref<SceneObject> object, int, int item) {
        object->GetComponent<SimpleCellRenderer>()->SetData(item);
    };

    const auto stick = AddOnImage<TouchJoystick>({220, 20, 140, 140});
    const auto thumb = Add({0, 0, 50, 50}, stick), ring = Add({250, 190, 80, 80});
    for (const auto image : {stick->GetComponent<Image>(), thumb, ring}) image->SetSprite(Disc());
    thumb->SetColor(Color::Red());
    stick->thumb = thumb->Rectangle();
    stick->thumb->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ring->SetType(ImageType::Filled);
    ring->Object()->AddComponent<GUIImageCD>()->SetCD(3, 10);
    Step();
    Drag({100, 20}, {100, 280});
    // The stick is pressed at its centre and stays held while the picture is taken.
    Press({290, 90});
    MoveTo({390, 90});

    const Shared<Texture> picture = Shoot();
    // The finger is 100 to the right of the centre, past the stick's edge at 70. A thumb that
    // followed it to 390 would begin at 365 and leave this pixel uncovered, so the red shows that
    // it is held back.
    EXPECT_THAT(picture->GetPixel(360, 90), IsColor(Color::Red()));
    EXPECT_THAT(picture->GetPixel(16, 30), IsColor({0.1f, 0.3f, 0.5f}));
}

TEST_F(WidgetPixels, TweensBarsAndATypedTextAreHalfwayAtHalfTime) {
    const auto tile = [&](float x) { return Add({x, 220, 40, 40})->Object(); };
    const auto moved = tile(20)->AddComponent<GUITweenPosition>();
    moved->to = moved->Transform()->LocalPosition() + Vector3{0, -80, 0};
    tile(90)->AddComponent<GUITweenScale>();
    tile(150)->AddComponent<GUITweenRotation>()->to = {0, 0, 90};
    const auto faded = tile(220)->AddComponent<CanvasGroup>()->Object()->AddComponent<GUITweenCanvasGroup>();
    faded->from = 1;
    const auto lowered = tile(280)->AddComponent<GUITweenTop>();
    // The values are the height of the top edge with its sign turned: it sinks from 260 to 220 and
    // is at 240 by half time. That covers y 228 and bares 252.
    lowered->from = -260, lowered->to = -220;
    const auto ring = tile(340)->GetComponent<Image>();
    ring->SetSprite(Disc());
    ring->SetType(ImageType::Filled);
    ring->Object()->AddComponent<GUITweenFill>()->Play(1, 1);

    const auto bar = AddOnImage<GUIImageProg>({20, 130, 360, 16});
    bar->SetCD(0.01f, 1);
    const auto experience = AddOnImage<GUIImageSlider>({20, 100, 360, 16});
    experience->SetSliderByAnimator(1, 1, 0, 1, 1000);
    const auto label = Add<TextLabel>({20, 30, 360, 40});
    label->SetFontSize(24);
    const auto writer = label->Object()->AddComponent<GUITextWriter>();
    writer->TextValue = "The village is under attack!";
    // This is the time for one step of the typing. Were it the time for the whole text, "attack"
    // would be there at half a second.
    writer->DuringTime = 0.1f;

    StepSeconds(0.5);
    const Shared<Texture> picture = Shoot();
    // The corner is clear of every widget, so it gives the colour of bare canvas without naming
    // it.
    const Color backdrop = picture->GetPixel(5, 5);
    // These points are covered at half time. The moved tile is 40 lower, at 180 to 220, and the
    // turned one stands on its corner, reaching x 147 outside its old left edge of 150.
    for (const auto& [x, y] : {std::pair(40, 200), {110, 240}, {147, 240}, {300, 228}, {200, 138}, {200, 108}})
        EXPECT_THAT(picture->GetPixel(x, y), IsColor(Color::White())) << x << "," << y;
    // These points are bare: the scaled tile has shrunk to 100 to 120, the turned one has lost its
    // corner at 152, 222, and a half-wide bar about its middle covers only 110 to 290.
    for (const auto& [x, y] : {std::pair(40, 240), {93, 240}, {152, 222}, {300, 252}, {30, 138}, {30, 108}})
        EXPECT_THAT(picture->GetPixel(x, y), IsColor(backdrop)) << x << "," << y;
    EXPECT_NEAR(faded->GetComponent<CanvasGroup>()->Alpha(), 0.5, 0.1);
    EXPECT_NEAR(ring->FillAmount(), 0.5, 0.1);
    EXPECT_THAT(label->Text(), testing::AllOf(testing::StartsWith("The"), testing::Not(testing::HasSubstr("attack"))));
}

TEST_F(WidgetPixels, ADialAFloatingCopyAndACircleFollowTheirFingers) {
    const auto disc = [&](Rect area, Color color, Ref<Component> parent = nullptr) {
        const Ref<Image> image = Add(area, parent);
        image->SetSprite(Disc());
        image->SetColor(color);
        return image;
    };
    const auto dial = disc({20, 160, 120, 120}, Color::Gray());
    disc({95, 50, 20, 20}, Color::Red(), dial);
    dial->Object()->AddComponent<DragRotation>();
    disc({180, 200, 40, 40}, Color::White())->Object()->AddComponent<Drag2>()->canv = mCanvas;
    const auto circle = disc({140, 30, 100, 100}, Color::Gray())->Object()->AddComponent<ScrollCircle>();
    circle->movement = ScrollMovement::Unrestricted;
    // Without inertia the content stays where the drag left it and does not glide on before the
    // picture is taken.
    circle->inertia = false;
    circle->content = disc({35, 35, 30, 30}, Color::Red(), circle)->Rectangle();
    circle->content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    circle->content->SetAnchoredPosition({});
    Step();

    Drag({190, 80}, {380, 80});
    // The red dot starts 45 to the right of the dial's centre at 80, 220, and the finger takes it
    // a quarter turn to 45 above. Its old place then shows the grey of the dial.
    Drag({125, 220}, {80, 265});
    Press({200, 220});
    MoveTo({320, 220});
    const Shared<Texture> picture = Shoot();
    // The finger went 190 from the centre, but the content stops at the circle's radius of 50,
    // with its middle at 240. The limit is the circle's own, as the movement is unrestricted.
    EXPECT_THAT(picture->GetPixel(245, 80), IsColor(Color::Red()));
    EXPECT_THAT(picture->GetPixel(125, 220), IsColor(Color::Gray()));
    EXPECT_THAT(picture->GetPixel(320, 220), IsColor(Color::White()));

    Release({320, 220});
    // The dragged copy lasts only as long as the touch, so after the release the canvas is bare
    // here.
    EXPECT_THAT(Shoot()->GetPixel(320, 220), IsColor(picture->GetPixel(5, 5)));
}

TEST_F(Displays, APinchZoomsWithinItsLimits) {
    const auto map = Add<GUIMoveScale>({0, 0, 400, 300});
    Press({20, 100}, 0);
    Press({120, 100}, 1);
    // The fingers start 100 apart. Distances of 150, 370 and 10 ask for zooms of 1.5, 3.7 and 0.1,
    // and the last two are held at 3 and 1.
    for (const auto& [x, zoom] : {std::pair(170.f, 1.5f), {390.f, 3.f}, {30.f, 1.f}}) {
        MoveTo({x, 100}, 1);
        EXPECT_FLOAT_EQ(map->Transform()->LocalScale().x, zoom);
    }
}

// The global volume is kept between silence and full, whatever a script asks for or a preference file holds.
TEST_F(Displays, TheGlobalSoundVolumeStaysBetweenSilenceAndFull) {
    // NaN needs a case of its own, because it compares false with both limits and can slip through
    // a plain clamp. It is kept as silence.
    const std::pair<float, float> cases[] = {
        {2.0f, 1}, {-1, 0}, {1e9f, 1}, {0.5f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [asked, kept] : cases) {
        GUITool::SetsoundVolume(asked);
        EXPECT_EQ(GUITool::soundVolume(), kept) << asked;
        EXPECT_EQ(Preferences::GetFloat("Sound", 1), kept) << asked;
    }
    // This writes past the setter, so the limit has to hold on reading too.
    Preferences::SetFloat("Sound", 7);
    EXPECT_EQ(GUITool::soundVolume(), 1);
}

}  // namespace

}  // namespace kage
