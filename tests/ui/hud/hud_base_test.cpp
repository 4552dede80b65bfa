#include <optional>

#include "common/client_event_define.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/hud_fixture.h"

namespace kage {
namespace {

using H = HUDManager;

// Counts what the base calls of a plate.
class ProbeHUD : public HUD {
public:
    void ActiveNameOnce() override { ++activations; }
    void ShowEmoji(const Any&) override { ++emoji, ++sEmojiHeard; }
    void ShowFuncIconStatus(bool val) override { icon = val; }
    void UpdateGuild() override { ++guildUpdates; }
    static inline int sEmojiHeard = 0;
    int activations = 0;
    int emoji = 0;
    std::optional<bool> icon;
    int guildUpdates = 0;
};

class HudBaseTest : public HudTest {
protected:
    Ref<ProbeHUD> Plate(Ref<SceneTransform> owner) {
        const Ref<SceneObject> object = SceneObject::Create("Plate");
        object->AddComponent<RectTransform>();
        const Ref<ProbeHUD> hud = object->AddComponent<ProbeHUD>();
        hud->InitHUD(owner, "name", 100, 100, H::NPC);
        return hud;
    }

    bool Shown(Ref<HUD> hud) { return mManager->SortHUDs().Contains(hud); }
};

TEST_F(HudBaseTest, APlateShowsWithinTheDistanceAndInViewOnly) {
    // The function icon has its own distance, 20 here, tested only in plates that have an icon.
    struct Case {
        Vector3 owner;
        float distance;
        bool shown;
        bool icon;
    };
    const Case cases[] = {
        {{0, 0, 10}, 10, true, true},                                      // exactly at the distance
        {{0, 0, 10.5f}, 10, false, true}, {{0, 0, 25}, 100, true, false},  //
        {{0, 0, 3}, -1, false, true},                                      // before the first scene set the distances
        {{0, 0, -3}, 10, false, false},                                    // behind the camera, though near
        {{30, 0, 3}, 100, false, false},                                   // beside the view
    };
    for (const bool hasIcon : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.owner.x << " " << c.owner.z << (hasIcon ? " with icon" : ""));
            mManager->CameraDistance = c.distance;
            const Ref<SceneTransform> owner = Owner(0);
            owner->SetPosition(c.owner);
            const Ref<ProbeHUD> hud = Plate(owner);
            hud->hasFuncIcon = hasIcon;
            mManager->AddHud(hud);
            StepToMultiple(HUD::kViewTestFrames);
            EXPECT_EQ(Shown(hud), c.shown);
            EXPECT_EQ(hud->mShow, c.shown);
            EXPECT_EQ(hud->icon, hasIcon ? std::optional(c.icon) : std::nullopt);
            if (hasIcon) {
                EXPECT_EQ(hud->mIconShow, c.icon);
            }
            SceneObject::Destroy(hud->Object());
        }
    }
}

TEST_F(HudBaseTest, WithoutALocalPlayerOrCameraEveryPlateHides) {
    const Ref<ProbeHUD> hud = Plate(Owner(3));
    StepToMultiple(HUD::kViewTestFrames);
    ASSERT_TRUE(Shown(hud));
    mUnits->mRoleObject = nullptr;
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
    mUnits->mRoleObject = mRole;
    mCameras->mCurrentCamera = nullptr;
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
}

TEST_F(HudBaseTest, APlateGoesWithWhatTheCameraDrawsOfItsUnit) {
    // As a talk's focus does: the camera stops drawing the players' layer, and a player's plate leaves with the body.
    const Ref<IUnitObject> unit = Unit(3);
    const Ref<ProbeHUD> hud = Plate(unit->Transform());
    StepToMultiple(HUD::kViewTestFrames);
    ASSERT_TRUE(Shown(hud)) << "a unit whose model has not come yet keeps its plate";
    unit->ModelObject = SceneObject::Create("Model", unit->Transform());
    unit->ModelObject->SetLayer(Layers::kPlayer);
    mCamera->cullingMask = Layers::kEverything & ~(1 << Layers::kPlayer);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
    EXPECT_FALSE(hud->mShow);
    // The speaker steps onto a layer that the camera still draws, and keeps his plate.
    unit->ModelObject->SetLayer(Layers::kNpc);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(hud));
    unit->ModelObject->SetLayer(Layers::kPlayer);
    mCamera->cullingMask = Layers::kEverything;
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(hud));
    EXPECT_EQ(hud->activations, 1) << "the name comes back as after any hidden spell";
}

TEST_F(HudBaseTest, APlateLeavesWithItsUnitsBodyInTheFrameThatTheCameraStopsDrawingIt) {
    // A talk opens between two view tests: its focus frames the speaker and leaves the players out of the picture in
    // one frame. The player before the lens, now undrawn, takes his plate with him in that frame, not at the next
    // view test, where it hung over the talk's picture with no body under it; and his plate comes back with him as
    // the talk ends.
    const Ref<IUnitObject> unit = Unit(3);
    unit->ModelObject = SceneObject::Create("Model", unit->Transform());
    unit->ModelObject->SetLayer(Layers::kPlayer);
    const Ref<ProbeHUD> hud = Plate(unit->Transform());
    StepToMultiple(HUD::kViewTestFrames);
    ASSERT_TRUE(Shown(hud));
    this->Step();
    ASSERT_NE(Time::FrameCount() % HUD::kViewTestFrames, 0);
    mCamera->cullingMask = Layers::kEverything & ~(1 << Layers::kPlayer);
    this->Step();
    EXPECT_FALSE(Shown(hud));
    EXPECT_FALSE(hud->mShow);
    mCamera->cullingMask = Layers::kEverything;
    this->Step();
    ASSERT_NE(Time::FrameCount() % HUD::kViewTestFrames, 0);
    EXPECT_TRUE(Shown(hud));
    EXPECT_TRUE(hud->mShow);
}

// A unit 8 m up the camera's line with a block 5 m out: the camera sees its head over the block at 1.16 m and its
// chest at 0.69 m. A house hides the plate, its icon with it; what covers one of the two, or is no scenery, does not,
// and the local player's own plate stays whatever stands in front of him.
TEST_F(HudBaseTest, APlateHidesWhileSceneryStandsBetweenTheCameraAndItsUnit) {
    struct Case {
        const char* what;
        int layer;
        float bottom, top;
        H::HUDType kind;
        bool shown;
    };
    const Case cases[] = {
        {"a house", Layers::kBuild, -1, 4, H::NPC, false},
        {"a rise of the ground", Layers::kGround, -1, 4, H::NPC, false},
        {"a low wall under the head", Layers::kBuild, -1, 0.9f, H::NPC, true},
        {"an eave over the chest", Layers::kBuild, 0.9f, 4, H::NPC, true},
        {"another unit", Layers::kNpc, -1, 4, H::NPC, true},
        {"a house before the local player", Layers::kBuild, -1, 4, H::ROLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<SceneObject> block = SceneObject::Create("Block");
        block->SetLayer(c.layer);
        block->Transform()->SetPosition({0, (c.bottom + c.top) / 2, 5});
        block->AddComponent<BoxCollider>()->SetSize({4, c.top - c.bottom, 0.5f});
        const Ref<ProbeHUD> hud = Plate(Owner(8));
        hud->hasFuncIcon = true;
        hud->SetType(c.kind);
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_EQ(Shown(hud), c.shown);
        EXPECT_EQ(hud->mShow, c.shown);
        EXPECT_EQ(hud->icon, c.shown);
        SceneObject::Destroy(hud->Object());
        SceneObject::Destroy(block);
        Step();
    }
}

// A clip's cue brings the far clip in to 12 m: a unit past it is not drawn, and its plate goes with it at the next view
// test, the local player's and a ground item's too; it comes back at the next view test once the far clip is back.
TEST_F(HudBaseTest, APlateHidesWhileItsUnitLiesPastTheFarClip) {
    struct Case {
        const char* what;
        float ahead;
        float aside;
        H::HUDType kind;
        bool shown;
    };
    const Case cases[] = {
        {"a unit within it", 9, 0, H::NPC, true},
        {"a unit past it", 13, 0, H::NPC, false},
        {"the local player past it", 13, 0, H::ROLE, false},
        {"a ground item past it", 13, 0, H::ITEM, false},
        // What the far plane cuts is the depth along the camera's axis: 12.2 m from the eye, but 10 m ahead.
        {"a unit at the side within it", 10, 7, H::NPC, true},
    };
    mManager->CameraDistance = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mCamera->farClipPlane = 1000;
        const Ref<ProbeHUD> hud = Plate(Owner(c.ahead, c.aside));
        hud->SetType(c.kind);
        StepToMultiple(HUD::kViewTestFrames);
        ASSERT_TRUE(Shown(hud)) << "before the cue";
        mCamera->farClipPlane = 12;
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_EQ(Shown(hud), c.shown);
        EXPECT_EQ(hud->mShow, c.shown);
        mCamera->farClipPlane = 1000;
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_TRUE(Shown(hud)) << "the far clip back";
        SceneObject::Destroy(hud->Object());
        Step();
    }
}

// A unit that walks behind a house loses its plate, and gets it back when it comes out, within the few view tests
// over which each plate asks the world again; its name comes back as after any hidden spell.
TEST_F(HudBaseTest, APlateFollowsItsUnitBehindAHouseAndOutAgain) {
    const Ref<SceneObject> house = SceneObject::Create("House");
    house->SetLayer(Layers::kBuild);
    house->Transform()->SetPosition({0, 2, 5});
    house->AddComponent<BoxCollider>()->SetSize({3, 4, 3});
    const Ref<SceneTransform> owner = Unit(8, 4)->Transform();
    const Ref<ProbeHUD> hud = Plate(owner);
    StepToMultiple(HUD::kViewTestFrames);
    ASSERT_TRUE(Shown(hud)) << "beside the house";
    const auto within = [&](bool shown) {
        for (int test = 0; test < HUD::kSceneryTestPasses && Shown(hud) != shown; ++test)
            StepToMultiple(HUD::kViewTestFrames);
        return Shown(hud) == shown;
    };
    owner->SetPosition({0, 0, 8});
    EXPECT_TRUE(within(false)) << "behind the house";
    owner->SetPosition({4, 0, 8});
    EXPECT_TRUE(within(true)) << "out again";
    EXPECT_EQ(hud->activations, 1);

    // A plate that comes into range behind the house does not show for a moment first.
    owner->SetPosition({0, 0, 30});
    StepToMultiple(HUD::kViewTestFrames);
    owner->SetPosition({0, 0, 8});
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
}

// A player who runs (6 m/s) behind a house and out again, at 15 frames a second (0.4 m a frame), seen past its
// corner: in no frame does his plate show while the house hides both his head and his chest, nor hide once one of
// them is in sight, whichever frame of the view test's cycle he passes the corner on. The camera that follows the
// local player moves too, in other passes.
TEST_F(HudBaseTest, APlateLeavesAndComesBackWithARunnerBehindAHouseOnTheSameFrame) {
    const Ref<SceneObject> house = SceneObject::Create("House");
    house->SetLayer(Layers::kBuild);
    house->Transform()->SetPosition({0, 2, 5});
    house->AddComponent<BoxCollider>()->SetSize({3, 4, 3});
    mManager->CameraDistance = 30;
    for (const bool cameraMoves : {false, true}) {
        for (int phase = 0; phase < HUD::kViewTestFrames; ++phase) {
            SCOPED_TRACE(fmt::format("the camera {}, the run begun {} frames after a view test",
                                     cameraMoves ? "moving" : "still", phase));
            const Ref<IUnitObject> unit = Unit(8, -5);
            const Ref<ProbeHUD> hud = Plate(unit->Transform());
            StepToMultiple(HUD::kViewTestFrames);
            ASSERT_TRUE(Shown(hud)) << "beside the house";
            for (int frame = 0; frame < phase; ++frame) Step();
            int onTheWall = 0, lateBack = 0, hiddenFrames = 0;
            for (int frame = 1; frame <= 25; ++frame) {
                unit->Transform()->SetPosition({-5 + 0.4f * frame, 0, 8});
                if (cameraMoves) mCamera->Transform()->SetPosition({0.4f * frame * 0.2f, 0, 0});
                Step();
                const Vector3 eye = mCamera->Transform()->Position();
                const Vector3 feet = unit->Transform()->Position();
                const Vector3 head = hud->targetPos;
                const bool hidden = BehindScenery(eye, head, feet + (head - feet) * HUD::kChestHeight);
                hiddenFrames += hidden;
                onTheWall += hidden && Shown(hud);
                lateBack += !hidden && !Shown(hud);
            }
            EXPECT_GT(hiddenFrames, 5) << "the house hides him for a while";
            EXPECT_EQ(onTheWall, 0) << "frames whose plate shows on the wall";
            EXPECT_EQ(lateBack, 0) << "frames whose plate stays hidden with him in sight";
            SceneObject::Destroy(hud->Object());
            SceneObject::Destroy(unit->Object());
            mCamera->Transform()->SetPosition({0, 0, 0});
            Step();
        }
    }
}

TEST_F(HudBaseTest, ComingBackIntoRangeActivatesTheNameOnce) {
    const Ref<SceneTransform> owner = Owner(3);
    const Ref<ProbeHUD> hud = Plate(owner);
    StepToMultiple(HUD::kViewTestFrames);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(hud->activations, 0) << "a new plate counts as shown";
    owner->SetPosition({0, 0, 30});
    StepToMultiple(HUD::kViewTestFrames);
    owner->SetPosition({0, 0, 4});
    StepToMultiple(HUD::kViewTestFrames);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(hud->activations, 1);
}

TEST_F(HudBaseTest, APlateStandsOverItsOwnerUnlessItShowsByProperty) {
    const Ref<SceneTransform> owner = Owner(5);
    const Ref<ProbeHUD> hud = Plate(owner);
    Step();
    // With no head point, the plate follows the owner's position plus the offset.
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.85f, 5}));
    const Vector3 screen = mCamera->WorldToScreenPoint({0, 1.85f, 5});
    Vector2 expected;
    ASSERT_TRUE(mHudRoot->ScreenToLocal({screen.x, screen.y}, nullptr, expected));
    EXPECT_NEAR(hud->RTransform()->AnchoredPosition().y, expected.y, 0.01f);
    EXPECT_GT(hud->RTransform()->AnchoredPosition().y, 0) << "above the middle of the screen";

    hud->usePropertyShow = true;
    const Vector2 before = hud->RTransform()->AnchoredPosition();
    const bool shown = Shown(hud);
    owner->SetPosition({0, 0, 50});
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(hud->RTransform()->AnchoredPosition(), before);
    EXPECT_EQ(Shown(hud), shown);
}

TEST_F(HudBaseTest, APlateFollowsTheHeadPointOfItsUnitOnceThatUnitIsBound) {
    const Ref<IUnitObject> unit = Unit(5);
    const Ref<ProbeHUD> hud = Plate(unit->Transform());
    Step();
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.85f, 5})) << "no head point";
    const Ref<SceneObject> head = SceneObject::Create("Headpoint", unit->Transform());
    unit->HeadPoint = head->Transform();
    head->Transform()->SetPosition({0, 1.6f, 5});
    Step();
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.6f, 5}));
    head->Transform()->SetPosition({});
    Step();
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.85f, 5})) << "a head point at the origin counts as none";

    // An item plate stands over the item itself, whatever the unit's head.
    head->Transform()->SetPosition({0, 1.6f, 5});
    hud->InitHUD(unit->Transform(), "item", 1, H::ITEM);
    Step();
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.85f, 5}));

    // An owner that has no unit yet leaves the plate where it was; once its unit comes, the plate takes its guild.
    const Ref<SceneTransform> holder = Owner(8);
    hud->Release();
    hud->InitHUD(holder, "late", 1, H::NPC);
    Step();
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.85f, 5}));
    EXPECT_EQ(hud->guildUpdates, 0);
    const Ref<IUnitObject> late = holder->Object()->AddComponent<IUnitObject>();
    late->SetTransform(holder);
    late->HeadPoint = head->Transform();
    late->DataObject = MakeShared<GameSceneObj>();
    Step();
    EXPECT_EQ(hud->targetPos, (Vector3{0, 1.6f, 5}));
    EXPECT_EQ(hud->ownerUnit, late);
    EXPECT_EQ(hud->guildUpdates, 1);
}

// A unit `ahead` metres before a camera at eye height, whose body's top stands at `crown` and whose head point at
// 2.05 m, as the sample's ninjas have them.
Ref<IUnitObject> Figure(Ref<IUnitObject> unit, float crown) {
    GiveABody(unit, {0.6f, crown, 0.6f}, 0, 0, 2.05f);
    return unit;
}

TEST_F(HudBaseTest, APlateSitsJustOverItsUnitsHeadNearAndFar) {
    mCamera->Transform()->SetPosition({0, 1.6f, 0});
    const auto local = [&](Vector3 world) {
        const Vector3 screen = mCamera->WorldToScreenPoint(world);
        Vector2 at;
        EXPECT_TRUE(mHudRoot->ScreenToLocal({screen.x, screen.y}, nullptr, at));
        return at.y;
    };
    for (const float ahead : {2.5f, 4.0f, 30.0f}) {
        SCOPED_TRACE(ahead);
        const Ref<IUnitObject> unit = Figure(Unit(ahead), 1.81f);
        const Ref<ProbeHUD> hud = Plate(unit->Transform());
        Step();
        const float head = local({0, 2.05f, ahead});
        const float crown = local({0, 1.81f, ahead});
        // A plate with no line reads as one line's room about its place.
        const float over = HUD::kOverCrown - hud->ReadableBox().y;
        const float placed = hud->RTransform()->AnchoredPosition().y;
        EXPECT_NEAR(placed, std::min(head, crown + over), 0.01f);
        EXPECT_LE(placed - crown, over + 0.01f) << "no wider a gap than the plate's own room over the head";
        EXPECT_NEAR(hud->currPos.y, placed, 0.01f) << "the crowding rule lifts it from where it stands";
        if (ahead == 30.0f) {
            EXPECT_NEAR(placed, head, 0.01f) << "far off, the head point is nearer the head";
        }
        SceneObject::Destroy(unit->Object());
        SceneObject::Destroy(hud->Object());
    }
    // A body that reaches over its head point, and one not yet come, leave the plate at the head point.
    for (const float crown : {2.4f, 0.0f}) {
        const Ref<IUnitObject> unit = crown > 0 ? Figure(Unit(2.5f), crown) : Unit(2.5f);
        if (crown == 0) {
            const Ref<SceneObject> head = SceneObject::Create("Headpoint", unit->Transform());
            head->Transform()->SetPosition({0, 2.05f, 2.5f});
            unit->HeadPoint = head->Transform();
        }
        const Ref<ProbeHUD> hud = Plate(unit->Transform());
        Step();
        EXPECT_NEAR(hud->RTransform()->AnchoredPosition().y, local({0, 2.05f, 2.5f}), 0.01f) << crown;
        SceneObject::Destroy(unit->Object());
        SceneObject::Destroy(hud->Object());
    }
}

TEST_F(HudBaseTest, APlateStaysWhileItsUnitsHeadIsInViewThoughItsFeetAreNot) {
    mCamera->Transform()->SetPosition({0, 1.6f, 0});
    struct Case {
        float ahead;
        float headY;
        bool shown;
    };
    const Case cases[] = {
        {1.2f, 1.7f, true},   // so near that the feet lie under the screen's bottom
        {1.2f, 0.2f, false},  // a head point under the screen too: nothing of the unit in view
        {6.0f, 1.7f, true},   // feet and head in view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ahead << " " << c.headY);
        const Ref<IUnitObject> unit = Unit(c.ahead);
        const Ref<SceneObject> head = SceneObject::Create("Headpoint", unit->Transform());
        head->Transform()->SetPosition({0, c.headY, c.ahead});
        unit->HeadPoint = head->Transform();
        ASSERT_EQ(InView(*mCamera, {0, 0, c.ahead}), c.ahead > 2) << "the feet as the case means them";
        const Ref<ProbeHUD> hud = Plate(unit->Transform());
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_EQ(Shown(hud), c.shown);
        EXPECT_EQ(hud->mShow, c.shown);
        SceneObject::Destroy(unit->Object());
        SceneObject::Destroy(hud->Object());
    }
}

TEST_F(HudBaseTest, EveryPlateInUseHearsTheMiniEmojiOnceAndStopsWhenDestroyed) {
    // One returned to the pool before its first use is parented by the pool, not by its initialisation.
    const Ref<SceneObject> object = SceneObject::Create("Plate");
    object->AddComponent<RectTransform>();
    const Ref<ProbeHUD> pooled = object->AddComponent<ProbeHUD>();
    pooled->Store();
    ASSERT_TRUE(pooled->Transform()->Parent());
    pooled->InitHUD(Owner(3), "a", 1, H::NPC);
    pooled->Release();
    pooled->InitHUD(Owner(3), "b", 1, H::NPC);

    ProbeHUD::sEmojiHeard = 0;
    mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji, Any(1));
    EXPECT_EQ(pooled->emoji, 1);
    SceneObject::Destroy(object);
    Step();
    mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji, Any(1));
    EXPECT_EQ(ProbeHUD::sEmojiHeard, 1);
}

TEST_F(HudBaseTest, ReleaseForgetsTheOwnerAndTheMessageFlags) {
    const Ref<ProbeHUD> hud = Plate(Owner(3));
    hud->mSpeakShow = hud->mEmoticonShow = true;
    hud->Release();
    EXPECT_FALSE(hud->Owner());
    EXPECT_FALSE(hud->mSpeakShow || hud->mEmoticonShow);
    EXPECT_EQ(hud->GetLength(), 0);
    Step(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud));
}

}  // namespace
}  // namespace kage
