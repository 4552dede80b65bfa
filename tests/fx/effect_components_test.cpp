// The small components that effect and interface templates carry.
#include <algorithm>

#include "config/items/fashion_data.h"
#include "effects_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "fx/components/alpha_wave.h"
#include "fx/components/delay_inactive.h"
#include "fx/components/jump_color_changer.h"
#include "fx/components/look_at_camera.h"
#include "fx/components/nc_quality.h"
#include "fx/components/nc_ui_billboard.h"
#include "fx/components/ping_pang_alpha.h"
#include "fx/components/text_gradient.h"
#include "fx/components/ui_gyroscope.h"
#include "fx/line_effect4.h"
#include "fx/nc_delay.h"
#include "fx/nc_visible.h"

namespace kage {
namespace {

using ComponentTest = EffectTest;

// Spawns each small component on a bare object, sets its public fields, steps frames and reads the
// result from the object, its image or its particles. Where a field has to be in place when the
// component wakes, the object is created dormant, configured and then woken. The tests on timers
// disable and enable objects as the pool does, to show that nothing scheduled in one use reaches
// the next.
TEST_F(ComponentTest, ADelayedShowingDiesWithTheUseThatScheduledIt) {
    const Ref<SceneObject> root = SceneObject::Create("Effect");
    const Ref<SceneObject> part = SceneObject::Create("Part", root->Transform());
    const Ref<NcDelay> delay = root->AddComponent<NcDelay>();
    delay->mDelayTime = 1;
    // The null entry stands for an empty slot in the list, which must be passed over.
    delay->mDelayTarget = {part, nullptr};
    // The first frame hides the part; the delay then counts towards showing it.
    Step();
    EXPECT_FALSE(part->ActiveSelf());

    // Given back before the showing: it must not show the part in the pool, nor at once when replayed.
    root->SetActive(false);
    // Twice the delay, so a showing that survived the disabling would have fired by now.
    StepSeconds(2);
    EXPECT_FALSE(part->ActiveSelf());
    root->SetActive(true);
    // Two resets in a row must leave one showing pending. It is due 1 s later, between the checks
    // at 0.5 and 1.1 s.
    delay->ResetDelay();
    delay->ResetDelay();
    StepSeconds(0.5);
    EXPECT_FALSE(part->ActiveSelf());
    StepSeconds(0.6);
    EXPECT_TRUE(part->ActiveSelf());
    EXPECT_FALSE(delay->IsInvoking()) << "a second reset replaced the first";
}

TEST_F(ComponentTest, AHiderIsRetimedWhilePendingAndForgottenWhenPooled) {
    const Ref<NcVisible> hider = Spawn<NcVisible>("Bell");
    hider->mDelayTime = 1;
    // Spawn enabled the hider before its delay was set. Enabling it again schedules the hide with
    // the delay of 1 s.
    hider->Object()->SetActive(false);
    hider->Object()->SetActive(true);
    StepSeconds(0.5);
    // Moves the hide from 1 s to 2.5 s after the enabling, so the object still shows at 1.5 s and
    // is gone at 2.6 s.
    hider->ResetInvoke(2);
    StepSeconds(1);
    EXPECT_TRUE(hider->Object()->ActiveSelf()) << "re-timed to 2 s from the reset";
    StepSeconds(1.1);
    EXPECT_FALSE(hider->Object()->ActiveSelf());
    hider->ResetInvoke(5);
    EXPECT_FALSE(hider->IsInvoking()) << "after the hide, only the delay is stored";

    // This enabling takes the stored 5 s. Its hide would fall 1 s into the second stretch of 4 s,
    // while the one scheduled by the second enabling is not due until 5 s.
    hider->Object()->SetActive(true);
    StepSeconds(4);
    hider->Object()->SetActive(false);
    hider->Object()->SetActive(true);
    StepSeconds(4);
    EXPECT_TRUE(hider->Object()->ActiveSelf()) << "the hide of the earlier enabling is gone";
}

TEST_F(ComponentTest, QualityVariantsAndRealTimeHiding) {
    // Dormant until both lists are filled, since the choice of what to show is made on waking.
    const Ref<NcQuality> quality = SceneObject::CreateDormant("Effect")->AddComponent<NcQuality>();
    quality->High = {SceneObject::Create("High", quality->Transform())};
    quality->Low = {SceneObject::Create("Low", quality->Transform())};
    quality->Object()->Wake();
    EXPECT_FALSE(quality->High[0]->ActiveSelf() || quality->Low[0]->ActiveSelf()) << "Mid is empty: nothing shows";

    // With scaled time at a standstill, a delay counted in it would never end.
    Time::SetScale(0);
    const Ref<DelayInactive> hider = Spawn<DelayInactive>("Flash");
    Step();
    EXPECT_FALSE(hider->Object()->ActiveSelf()) << "a delay of 0 hides in the first frame, time scale or not";
    // The scale is global, so it is put back for the tests that follow.
    Time::SetScale(1);
}

TEST_F(ComponentTest, JumpColoursComeFromTheFlyingPlayersFashionOncePerEnabling) {
    const Shared<FashionItem> fashion = MakeShared<FashionItem>();
    fashion->JumpColors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    // The key matches the mFashionID given to the player below, which is how the colours are
    // found.
    FashionData::mFashionDic[12] = fashion;
    const Ref<JumpColorChanger> changer = Spawn<JumpColorChanger>("Jump");
    // Three particle systems against two colours: the third has no colour to take and stays white.
    for (int i = 0; i < 3; ++i) {
        changer->colors.Add(SceneObject::Create("Ps", changer->Transform())->AddComponent<ParticleSystem>());
    }
    const Ref<RoleObject> player = Unit<RoleObject>("Player");
    player->mFashionID = 12;

    mEvents->DispatchEvent(ClientEventDefine::OnChangeEffectColor, Any(player));
    EXPECT_EQ(changer->colors[0]->main.startColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(changer->colors[1]->main.startColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(changer->colors[2]->main.startColor, (Color{1, 1, 1, 1}));
    // The dictionary shares this object, so the new colour is there to be read at once. The
    // changer takes it only after it has been disabled and enabled.
    fashion->JumpColors = {Color{0, 0, 1, 1}};
    mEvents->DispatchEvent(ClientEventDefine::OnChangeEffectColor, Any(player));
    EXPECT_EQ(changer->colors[0]->main.startColor, (Color{1, 0, 0, 1})) << "a second event changes nothing";
    changer->Object()->SetActive(false);
    changer->Object()->SetActive(true);
    mEvents->DispatchEvent(ClientEventDefine::OnChangeEffectColor, Any(player));
    EXPECT_EQ(changer->colors[0]->main.startColor, (Color{0, 0, 1, 1}));
}

TEST_F(ComponentTest, AWaveAndAPingPongStepByFramesAndSurviveZeroLengths) {
    const Ref<AlphaWave> wave = Spawn<AlphaWave>("Wave");
    wave->images = {SceneObject::Create("Icon", wave->Transform())->AddComponent<Image>()};
    // The seed makes the random alphas the same in each run.
    Random::Seed(3);
    List<int> changes;
    for (int frame = 1; frame <= 15; ++frame) {
        const Color before = wave->images[0]->Color();
        Step();
        if (wave->images[0]->Color() != before) changes.Add(frame);
    }
    EXPECT_EQ(wave->curFrame, 15);
    // Frames 5, 10 and 15 may change the colour. Fewer changes also pass, because a random value
    // can repeat the previous one.
    EXPECT_LE(changes.Count(), 3);
    for (const int frame : changes) EXPECT_EQ(frame % 5, 0);
    // The frame number is taken modulo this length, so 0 needs a case of its own.
    wave->frame = 0;
    wave->images[0]->SetColor({1, 1, 1, 0.25f});
    Step(10);
    EXPECT_EQ(wave->images[0]->Color().a, 0.25f) << "a frame count of 0 never changes";
    const Ref<AlphaWave> bare = Spawn<AlphaWave>("Bare");
    Step(7);
    EXPECT_EQ(bare->curFrame, 7) << "a wave without images counts its frames all the same";

    const Ref<CanvasGroup> group = Spawn<CanvasGroup>("Blink");
    group->SetAlpha(0);
    const Ref<PingPangAlpha> blink = group->Object()->AddComponent<PingPangAlpha>();
    // The limit of 100 frames in the loop ends the test with a failure, instead of hanging, if the
    // fade never turns.
    int frames = 0;
    while (blink->is_inc && frames < 100) Step(), ++frames;
    EXPECT_NEAR(frames, 30, 2);
    // The group is at the top of its fade here. A length of 0 must not be divided by: one step
    // takes the alpha to 0 and turns the direction upwards again.
    blink->dec_duration = 0;
    Step();
    EXPECT_EQ(group->Alpha(), 0) << "a length of 0 fades in one frame";
    EXPECT_TRUE(blink->is_inc);
}

TEST_F(ComponentTest, AGradientRunsBottomToTopAndALevelRangeTakesTheBottom) {
    const Ref<TextGradient> gradient = Spawn<TextGradient>("Text");
    gradient->topColor = {255, 0, 0, 255};
    gradient->bottomColor = {0, 0, 255, 255};
    List<CanvasVertex> two{{{0, 10, 0}}, {{0, 0, 0}}, {{0, -10, 0}}};
    gradient->ApplyGradient(two, 0, two.Count());
    EXPECT_EQ(two[0].color, (Color{1, 0, 0, 1}));
    // Height 0 lies halfway between -10 and 10, so the vertex gets half of each colour.
    EXPECT_EQ(two[1].color, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(two[2].color, (Color{0, 0, 1, 1}));
    // Both vertices are at height 4, so the range has no height to divide by.
    List<CanvasVertex> level{{{0, 4, 0}}, {{5, 4, 0}}};
    gradient->ApplyGradient(level, 0, level.Count());
    EXPECT_EQ(level[1].color, (Color{0, 0, 1, 1}));
}

// Scripts write the colours as plain fields: the text takes them in the next frame.
TEST_F(ComponentTest, AGradientRecolouredLaterIsDrawnAgain) {
    const Ref<Canvas> canvas = Spawn<Canvas>("Canvas");
    const Ref<SceneObject> text = SceneObject::Create("Text", canvas->Transform());
    text->AddComponent<RectTransform>()->SetSizeDelta({40, 20});
    const Ref<Image> image = text->AddComponent<Image>();
    const Ref<TextGradient> gradient = text->AddComponent<TextGradient>();
    // Reads the geometry afresh on each call and gives the colour of its highest vertex, the one
    // that should carry topColor.
    const auto topColour = [&] {
        const List<CanvasVertex>& vertices = image->Geometry().vertices;
        return std::ranges::max(vertices, {}, [](const CanvasVertex& vertex) { return vertex.position.y; }).color;
    };
    Step(2);
    EXPECT_EQ(topColour(), Color::White());
    gradient->topColor = {255, 0, 0, 255};
    // Nothing announces the change of a plain field, so the component has to notice it by itself
    // within this frame.
    Step();
    EXPECT_EQ(topColour(), Color::Red());
}

TEST_F(ComponentTest, TheTiltMovesAnElementWithinItsBox) {
    const Ref<UIGyroscope> tilt = Spawn<UIGyroscope>("Parallax");
    tilt->minX = -20;
    tilt->maxX = 20;
    InputFeed::Motion({}, {0.03f, 0, 0}, {});
    Step(2);
    // The element moves against the sign of the tilt.
    EXPECT_NEAR(tilt->Transform()->LocalPosition().x, -4, 1e-4) << "the first frame moves by the whole tilt";
    InputFeed::Motion({}, {0.9f, 0, 0}, {});
    Step();
    // The stronger tilt would carry the element past the box, so it stops at minX.
    EXPECT_EQ(tilt->Transform()->LocalPosition().x, -20);
    // The upper bound comes before the lower one, so 5 is cut to 3.
    EXPECT_EQ(UIGyroscope::Tool(5, 3, -3), 3);
}

TEST_F(ComponentTest, FacingsFollowTheirCameras) {
    const Ref<Camera> preview = Spawn<Camera>("ModelViewCamera");
    // The camera looks along positive z from -5, so a side that faces the viewer points to
    // Vector3::Back.
    preview->Transform()->SetPosition({0, 0, -5});
    const Ref<NcUIBillboard> plain = Spawn<NcUIBillboard>("Plain");
    const Ref<NcUIBillboard> left = SceneObject::CreateDormant("Left")->AddComponent<NcUIBillboard>();
    left->m_FrontAxis = NcUIBillboard::AXIS_LEFT;
    left->Object()->Wake();
    Step();
    // No camera was assigned: the billboard found this one by itself.
    EXPECT_EQ(plain->GetCamera(), preview);
    EXPECT_NEAR(Vector3::Distance(plain->Transform()->Forward(), Vector3::Back()), 0, 1e-4) << "facing the viewer";
    // With the left side towards the viewer, the object is turned by -90 degrees about y, which
    // points its forward axis to the left.
    EXPECT_NEAR(Vector3::Distance(left->Transform()->Forward(), Vector3::Left()), 0, 1e-4);

    // LookAtCamera follows the current camera of the fixture, not the preview camera.
    mCameras->mCurrentCamera = Spawn<Camera>("GameCamera");
    mCameras->mCurrentCamera->Transform()->SetEulerAngles({0, 90, 0});
    const Ref<LookAtCamera> look = Spawn<LookAtCamera>("Sign");
    Step();
    // The camera stood at 90 degrees before this step, yet the sign takes that angle only in the
    // next one.
    EXPECT_NEAR(look->Transform()->EulerAngles().y, 0, 1e-3) << "one frame behind";
    Step();
    EXPECT_NEAR(look->Transform()->EulerAngles().y, 90, 1e-3);
}

// Whichever side is named the front is the one that faces the viewer.
TEST_F(ComponentTest, EachFrontAxisFacesTheCamera) {
    const Ref<Camera> preview = Spawn<Camera>("ModelViewCamera");
    preview->Transform()->SetPosition({0, 0, -5});
    using Side = Vector3 (SceneTransform::*)() const;
    // Opposite sides share one axis of the transform, and the sign tells them apart: the back is
    // Forward times -1.
    const struct {
        NcUIBillboard::AXIS_TYPE front;
        Side side;
        float sign;
    } cases[] = {
        {NcUIBillboard::AXIS_FORWARD, &SceneTransform::Forward, 1},
        {NcUIBillboard::AXIS_BACK, &SceneTransform::Forward, -1},
        {NcUIBillboard::AXIS_RIGHT, &SceneTransform::Right, 1},
        {NcUIBillboard::AXIS_LEFT, &SceneTransform::Right, -1},
        {NcUIBillboard::AXIS_UP, &SceneTransform::Up, 1},
        {NcUIBillboard::AXIS_DOWN, &SceneTransform::Up, -1},
    };
    for (const auto& c : cases) {
        const Ref<NcUIBillboard> board = SceneObject::CreateDormant("Board")->AddComponent<NcUIBillboard>();
        board->m_FrontAxis = c.front;
        // The axis is set before waking, as the billboard would otherwise start with its default
        // front.
        board->Object()->Wake();
        Step();
        // After the sign is applied, all six sides have the same expected direction, towards the
        // camera at z -5.
        const Vector3 side = (board->Transform().Get()->*c.side)() * c.sign;
        EXPECT_NEAR(Vector3::Distance(side, Vector3::Back()), 0, 1e-4) << "front axis " << c.front;
    }
}

TEST_F(ComponentTest, ALineTemplatePinsItsEndToTheSendersModelPoint) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", {}, {2, 0, 0});
    GiveModel(npc);
    const Ref<SceneObject> root = SceneObject::Create("Effect");
    const Ref<ISkillEffect> effect = root->AddComponent<ISkillEffect>();
    // Long enough for the effect to outlive the single step.
    effect->SetDestroyTime(10);
    effect->SetSender(npc);
    // The line sits three levels below the root, so it has to look further up than its parent to
    // find the effect and its sender.
    const Ref<SceneObject> mid = SceneObject::Create("a", SceneObject::Create("b", root->Transform())->Transform());
    const Ref<SceneObject> line = SceneObject::Create("line", mid->Transform());
    SceneObject::Create("end", line->Transform());
    // Added last, when the sender and the child named end are already in place.
    line->AddComponent<LineEffect4>()->ModelPoint = GameDefine::ModelPoint_Bip001_Head;
    Step();
    // The unit stands at x 2 and the head of its model is 1 above it, in world coordinates.
    EXPECT_EQ(line->Transform()->Find("end")->Position(), (Vector3{2, 1, 0}));
}

}  // namespace
}  // namespace kage
