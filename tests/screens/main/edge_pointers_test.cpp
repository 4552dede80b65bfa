// The unit pointers at the edge of the screen and the bell battle's panel of them: when a pointer shows, where, what
// it says, and which bells get one.
#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "resources/reference_holders.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/direct_renderer.h"
#include "screens/main/lingdang_point_panel.h"
#include "support/engine/canvas_fixture.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

// Clones pointers from one dormant template under a root 400 wide and 300 high, steps the scene,
// and reads back scale, place, text and list membership. The camera stands at the origin and looks
// along positive z, so the sign of a unit's z puts it ahead or behind. The bell fixture derives
// from this one and hands the same template to the panel, which then makes the pointers itself.
// Its tests add and remove bells and run the panel's update by hand after each step.
class EdgePointerTest : public WithCanvas<FieldTest> {
protected:
    EdgePointerTest() {
        mCameras->mCurrentCamera = mCamera;
        mRoot = Add<RectTransform>({0, 0, 400, 300});
        mTemplate = SceneObject::CreateDormant("Pointer");
        // The height of 30 enters the expected place of a pointer behind the camera: the root's
        // bottom edge is 150 below its middle, and 30 up from there is -120.
        mTemplate->AddComponent<RectTransform>()->SetSizeDelta({20, 30});
        for (const char* part : {"Arrow", "Text", "lingdang_1"}) {
            const Ref<SceneObject> child = SceneObject::Create(part, mTemplate->Transform());
            child->AddComponent<RectTransform>();
        }
        mTemplate->Transform()->Find("Text")->Object()->AddComponent<TextLabel>();
        mTemplate->Transform()->Find("lingdang_1")->Object()->AddComponent<GUISpriteName>();
    }
    // The clone of a dormant template has to be switched on before use. It is also put in the show
    // list here, because a pointer outside that list collapses whatever its unit does.
    Ref<DirectRenderer> Pointer(const Ref<IUnitObject>& unit) {
        const Ref<SceneObject> object = SceneObject::Instantiate(mTemplate, mRoot->Transform());
        object->SetActive(true);
        const Ref<DirectRenderer> pointer = object->AddComponent<DirectRenderer>();
        pointer->SetCanvasAndRoot(mRoot, nullptr);
        pointer->SetData(unit);
        pointer->SetInShowList(true);
        return pointer;
    }
    // A pointer hides by a scale of exactly zero and its object stays active, so ActiveSelf would
    // not tell a hidden pointer from a shown one.
    static bool Collapsed(const Ref<DirectRenderer>& pointer) {
        return pointer->Transform()->LocalScale() == Vector3(0, 0, 0);
    }

    // Member initializers run before the constructor body, so the manager and the camera exist
    // when the body joins them.
    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<Camera> mCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<RectTransform> mRoot;
    Ref<SceneObject> mTemplate;
};

TEST_F(EdgePointerTest, APointerShowsUnlessItsUnitIsCloseAndInView) {
    const Ref<IUnitObject> near = Npc(2, {0, 0, 5});
    // The fraction is dropped from the label: 40.9 reads as 40, where rounding would give 41.
    const Ref<IUnitObject> far = Npc(3, {0, 0, 40.9f});
    const Ref<IUnitObject> behind = Npc(4, {3, 0, -20});
    const Ref<DirectRenderer> nearPointer = Pointer(near), farPointer = Pointer(far), behindPointer = Pointer(behind);
    Step();
    EXPECT_TRUE(Collapsed(nearPointer));
    EXPECT_FALSE(Collapsed(farPointer));
    EXPECT_FALSE(farPointer->mArrow->Object()->ActiveSelf());
    EXPECT_EQ(farPointer->mDistanceText->Text(), "40" + TextData::GetText("UI_bell_026"));
    EXPECT_TRUE(behindPointer->mArrow->Object()->ActiveSelf());
    // Behind the camera: on the bottom edge, a full pointer's height in.
    EXPECT_FLOAT_EQ(behindPointer->mSelfTransform->AnchoredPosition().y, 30 - 150);

    // Out of the show list, even a far unit's pointer collapses.
    farPointer->SetInShowList(false);
    // The change to the list is read after another step, since the scale is brought up to date
    // frame by frame.
    Step();
    EXPECT_TRUE(Collapsed(farPointer));
    EXPECT_TRUE(near->Object());
    // A collapsed pointer still measures the distance to its unit.
    EXPECT_FLOAT_EQ(nearPointer->GetDistance(), 5);
}

TEST_F(EdgePointerTest, TheIconFollowsTheBellKindAndOtherKindsKeepIt) {
    const Ref<IUnitObject> bell = Npc(2, {0, 0, 10}, "EventNpc", 0, 19);
    const Ref<DirectRenderer> pointer = Pointer(bell);
    EXPECT_EQ(pointer->mName->SpriteName(), "lingdang_2");
    // The same pointer takes a second unit whose kind, 21, sets no icon, so the sprite chosen for
    // kind 19 stays.
    pointer->SetData(Npc(3, {0, 0, 10}, "EventNpc", 0, 21));
    EXPECT_EQ(pointer->mName->SpriteName(), "lingdang_2");
}

TEST_F(EdgePointerTest, OnlyTheGroundBuildingsAndTheDefaultLayerHideAUnitFromTheCamera) {
    const Ref<DirectRenderer> pointer = Pointer(Npc(2, {0, 0, 20}));
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    // Halfway between the camera at 0 and the unit at 20; the box fills z from 9.5 to 10.5, across
    // the line of sight.
    wall->Transform()->SetPosition({0, 0, 10});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    for (const auto& [layer, hides] :
         {std::pair{"Default", true}, {"Ground", true}, {"Build", true}, {"AirWall", false}, {"UI", false}}) {
        // Only the layer changes between rounds, so a different answer can come from nothing else.
        wall->SetLayer(Layers::Find(layer));
        EXPECT_EQ(pointer->IsBehindCollision(), hides) << layer;
    }
    mCameras->mCurrentCamera = nullptr;
    // Back on a layer that does hide the unit, so that false can only come from the missing
    // camera.
    wall->SetLayer(Layers::Find("Build"));
    EXPECT_FALSE(pointer->IsBehindCollision());
}

class BellPointersTest : public EdgePointerTest {
protected:
    BellPointersTest() {
        const Ref<SceneObject> root = SceneObject::Create("LingdangPointPanel", mCanvas->Transform());
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> pointers = At(root, "LingdangPointer");
        // The panel gets its pointer template from this collector, so it is filled before the
        // panel opens.
        pointers->AddComponent<PrefabsCollector>()->prefabs.Add(mTemplate);
        mPanel = Open<LingdangPointPanel>(root);
        mPanel->OnStart({});
    }
    // Runs the panel up to and including a frame on which it chooses its pointers, every tenth
    // one. Setting the end time to -1 first lifts the wait that follows a show. The loop steps
    // before it tests, so a call made on frame 20 runs on to frame 30 instead of stopping at once.
    void Choose() {
        mPanel->mEndTime = -1;
        do {
            Step();
            mPanel->OnUpdate();
        } while (Time::FrameCount() % 10 != 0);
    }
    // Keeps the order of the panel's own list, which lets a test compare the result with its bells
    // index by index.
    List<Ref<DirectRenderer>> Shown() const {
        List<Ref<DirectRenderer>> shown;
        for (const Ref<DirectRenderer>& pointer : mPanel->mLingdangs)
            if (pointer->InShowList()) shown.Add(pointer);
        return shown;
    }

    Ref<LingdangPointPanel> mPanel;
};

TEST_F(BellPointersTest, OnlyTheFiveNearestBellsOutOfViewGetAPointer) {
    List<Ref<IUnitObject>> bells;
    for (int n = 0; n < 8; ++n) bells.Add(Npc(10 + n, {0, 0, -10.f - 5 * n}, "EventNpc", 0, 18));
    // This bell is ahead and in view. At 30 it is as near as the fifth bell behind (10 + 5 * 4)
    // and nearer than the last three, yet it gets no pointer.
    bells.Add(Npc(30, {0, 0, 30}, "EventNpc", 0, 18));
    for (const Ref<IUnitObject>& bell : bells) mPanel->AddNpc(bell);
    // Adding a bell twice makes no second pointer: eight behind and one ahead stay nine.
    mPanel->AddNpc(bells[0]);
    EXPECT_EQ(mPanel->mLingdangs.Count(), 9);
    Choose();
    const List<Ref<DirectRenderer>> shown = Shown();
    ASSERT_EQ(shown.Count(), 5);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(shown[n]->GetObject(), bells[n]);
}

TEST_F(BellPointersTest, APointerIsParkedAndReusedAndNoneStaysListedForAGoneBell) {
    const Ref<IUnitObject> first = Npc(10, {0, 0, -10}, "EventNpc");
    mPanel->AddNpc(first);
    const Ref<DirectRenderer> pointer = mPanel->mLingdangs[0];
    mPanel->RemoveNpc(first);
    EXPECT_FALSE(pointer->Object()->ActiveSelf());
    EXPECT_EQ(pointer->mSelfTransform->AnchoredPosition(), Vector2(-9999, -9999));
    // The new bell takes the parked pointer, so the list holds the very object that served the
    // first bell.
    mPanel->AddNpc(Npc(11, {0, 0, -12}, "EventNpc"));
    EXPECT_EQ(mPanel->mLingdangs[0], pointer);

    // A reconnect parks and unlists every pointer; a bell that left unheard loses its pointer at the next choice.
    mPanel->OnReconnect({});
    EXPECT_TRUE(mPanel->mLingdangs.IsEmpty());
    const Ref<IUnitObject> leaving = Npc(12, {0, 0, -14}, "EventNpc");
    mPanel->AddNpc(leaving);
    // The unit leaves the field without a RemoveNpc call, so the panel still lists a pointer for
    // it until it chooses again.
    Leave(Id(12));
    Step();
    Choose();
    EXPECT_TRUE(mPanel->mLingdangs.IsEmpty());
    // One pointer has served all three bells in turn, so just one is parked at the end.
    EXPECT_EQ(mPanel->mCacheRenderers.Count(), 1);
}

TEST_F(BellPointersTest, NoPointerShowsInTheFirstFiveSecondsAfterThePanelShows) {
    // The bell is in the field before the panel shows and is never passed to AddNpc: OnShow has to
    // find it.
    Npc(10, {0, 0, -10}, "EventNpc", 0, 18);
    mPanel->OnShow();
    ASSERT_EQ(mPanel->mLingdangs.Count(), 1);
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Step();
            mPanel->OnUpdate();
        }
    };
    // At thirty frames a second this is 135 frames, or 4.5 seconds. The next 30 reach 5.5, which
    // leaves room after the fifth second for the next tenth frame to come round.
    frames(4 * 30 + 15);
    EXPECT_FALSE(mPanel->mLingdangs[0]->InShowList());
    frames(30);
    EXPECT_TRUE(mPanel->mLingdangs[0]->InShowList());
    mPanel->OnHide();
}

}  // namespace
}  // namespace kage
