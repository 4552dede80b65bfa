#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "engine/render/camera.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

Ref<SceneObject> Part(const char* name, Ref<SceneObject> parent) {
    const Ref<SceneObject> part = SceneObject::Create(name, parent->Transform());
    part->AddComponent<RectTransform>();
    return part;
}

// A plate with a name label where each kind looks for it.
Ref<SceneObject> Plate(const char* name, bool framed) {
    const Ref<SceneObject> plate = SceneObject::CreateDormant(name);
    plate->AddComponent<RectTransform>();
    Part("Name", framed ? Part("AllowClose", Part("Frame", plate)) : plate)->AddComponent<TextLabel>();
    return plate;
}

// The events on which units and plates listen, which the churn must leave as it found them.
constexpr uint16_t kUnitEvents[] = {
    ClientEventDefine::MainPanel_LockTarget, ClientEventDefine::HidePlayerTargetEffect,
    ClientEventDefine::TaskChanged,          ClientEventDefine::OnCheckTeamEntryValidated,
    ClientEventDefine::DetectionRoleChat,    ClientEventDefine::SceneApplayGravity};
constexpr uint16_t kPlateEvents[] = {ClientEventDefine::SendMiniEmoji, ClientEventDefine::RoleHudVisbleChange};

// Units and their plates in view of a camera, near enough to the player for every plate to show.
class CrowdChurnTest : public RegistryTest {
protected:
    CrowdChurnTest() {
        const Ref<SceneObject> model = SceneObject::CreateDormant("Model");
        model->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit", "JumpZipoint"}) {
            SceneObject::Create(point, model->Transform());
        }
        model->AddComponent<Animator>();
        mModels->model = model;
        IResManager::SetInstance(mModels);

        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        const Ref<SceneObject> extend = Part("CanvasExtend", root);
        extend->AddComponent<Canvas>();
        Part("HUD", extend);
        mHuds->GetHUD()->mPlayerTemplate = Plate("HUDUI", true);
        mHuds->GetHUD()->mNpcTemplate = Plate("HUDNPCUI", false);
        mHuds->CameraDistance = 10;
        mHuds->NpcNameDistance = 10;
        mHuds->FuncIconDistance = 20;
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->Transform()->SetPosition({0, 5, -10});
        camera->Transform()->LookAt({});
        mCameras->mCurrentCamera = camera;
    }
    ~CrowdChurnTest() override { IResManager::SetInstance(nullptr); }

    template <size_t N>
    List<int> Listeners(const uint16_t (&events)[N]) const {
        List<int> counts;
        for (const uint16_t event : events) counts.Add(mEvents->ListenerCount(event));
        return counts;
    }
    int PooledPlates() const {
        return mHuds->GetHUD()->QueuedCount(HUDManager::PLAYER) + mHuds->GetHUD()->QueuedCount(HUDManager::NPC);
    }

    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<HUDManager> mHuds = mLaunch->AddComponent<HUDManager>();
    Ref<ModelShelf> mModels = mLaunch->AddComponent<ModelShelf>();
};

// Ten thousand others come and go, a few hundred at a time, while the player stands among them with every plate shown.
TEST_F(CrowdChurnTest, TenThousandUnitsComingAndGoingLeaveNothingBehind) {
    ArriveOwn();
    const Ref<HUD> ownPlate = mUnits->mRoleObject->HudComponent;
    ASSERT_TRUE(mUnits->mRoleObject->ModelObject);
    ASSERT_TRUE(ownPlate);
    const int bindingsBefore = BindPropManager::BoundCount();
    const List<int> unitListenersBefore = Listeners(kUnitEvents);
    std::optional<List<int>> plateListenersAfterFirstWave;
    int told = 0;
    mUnits->AddAddOrRemoveObjCall([&told](Ref<IUnitObject>, bool added) { told += added ? 1 : -1; });
    constexpr uint32_t kWave = 250;
    for (uint32_t first = 2; first < 10'002; first += kWave) {
        List<Ref<HUD>> plates;
        for (uint32_t n = first; n < first + kWave; ++n) {
            const bool npc = n % 2 == 0;
            Object(Id(n), npc ? Units::UnitObjectType_Npc : Units::UnitObjectType_Player, npc ? "FunctionNpc" : "");
            Arrive(Id(n));
            if (!npc) mUnits->AddObj(Id(n));
            const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
            ASSERT_TRUE(unit && unit->ModelObject && unit->HudComponent) << n;
            plates.Add(unit->HudComponent);
        }
        ASSERT_EQ(mUnits->UnitObjects().Count(), static_cast<int>(kWave) + 1) << first;
        // Long enough for every plate to test its distance once.
        Tick(5);
        for (const Ref<HUD>& plate : plates) ASSERT_TRUE(plate->mShow && mHuds->SortHUDs().Contains(plate)) << first;
        for (uint32_t n = first; n < first + kWave; ++n) Leave(Id(n));
        Tick();
        // A plate that went back to the pool stands over nothing and shows nowhere.
        for (const Ref<HUD>& plate : plates) {
            ASSERT_TRUE(plate && !plate->Owner() && !plate->Object()->ActiveSelf()) << first;
        }
        ASSERT_EQ(mHuds->SortHUDs().Count(), 1) << first;
        if (!plateListenersAfterFirstWave) plateListenersAfterFirstWave = Listeners(kPlateEvents);
    }
    EXPECT_EQ(told, 0);
    EXPECT_EQ(mUnits->UnitObjects().Count(), 1);
    EXPECT_TRUE(mUnits->QueuedObjects().IsEmpty());
    EXPECT_EQ(HoldersInUse(), 1);
    EXPECT_EQ(BindPropManager::BoundCount(), bindingsBefore);
    EXPECT_EQ(Listeners(kUnitEvents), unitListenersBefore);
    // The pool reuses the plates of one wave for the next, and each plate listens once.
    EXPECT_LE(PooledPlates(), static_cast<int>(kWave));
    EXPECT_EQ(Listeners(kPlateEvents), *plateListenersAfterFirstWave);
    EXPECT_EQ(mHuds->SortHUDs().Count(), 1);
    EXPECT_EQ(mUnits->mRoleObject->HudComponent, ownPlate);
    EXPECT_EQ(ownPlate->Owner(), mUnits->mRoleObject->Transform());
}

}  // namespace
}  // namespace kage
