#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

// Answers every request at once with one small model, so that every unit is modelled and takes its plate.
class ModelShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        complete(Any(model), key);
    }

    Ref<SceneObject> model;
};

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
        // The players' plate as the content has it: the name, the guild line below it and a hidden emoticon.
        const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDUI");
        plate->AddComponent<RectTransform>();
        for (const char* part : {"Name", "Guild"}) {
            const Ref<SceneObject> label = SceneObject::Create(part, plate->Transform());
            label->AddComponent<RectTransform>();
            label->AddComponent<TextLabel>();
        }
        SceneObject::Create("emoticon", plate->Transform())->SetActive(false);
        mHuds->GetHUD()->mPlayerTemplate = plate;
    }
    ~CrowdChurnTest() override { IResManager::SetInstance(nullptr); }

    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<HUDManager> mHuds = mLaunch->AddComponent<HUDManager>();
    Ref<ModelShelf> mModels = mLaunch->AddComponent<ModelShelf>();
};

// Ten thousand others come and go, a few hundred at a time, while the player stands among them.
TEST_F(CrowdChurnTest, TenThousandUnitsComingAndGoingLeaveNothingBehind) {
    ArriveOwn();
    const Ref<HUD> ownPlate = mUnits->mRoleObject->HudComponent;
    ASSERT_TRUE(mUnits->mRoleObject->ModelObject);
    ASSERT_TRUE(ownPlate);
    const int bindingsBefore = BindPropManager::BoundCount();
    int told = 0;
    mUnits->AddAddOrRemoveObjCall([&told](Ref<IUnitObject>, bool added) { told += added ? 1 : -1; });
    constexpr uint32_t kWave = 250;
    for (uint32_t first = 2; first < 10'002; first += kWave) {
        int modelled = 0;
        List<Ref<HUD>> plates;
        for (uint32_t n = first; n < first + kWave; ++n) {
            const bool npc = n % 2 == 0;
            Object(Id(n), npc ? Units::UnitObjectType_Npc : Units::UnitObjectType_Player, npc ? "FunctionNpc" : "");
            Arrive(Id(n));
            if (!npc) mUnits->AddObj(Id(n));
            const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
            modelled += unit && unit->ModelObject ? 1 : 0;
            if (unit && unit->HudComponent) plates.Add(unit->HudComponent);
        }
        ASSERT_EQ(mUnits->UnitObjects().Count(), static_cast<int>(kWave) + 1) << first;
        ASSERT_EQ(modelled, static_cast<int>(kWave)) << first;
        Tick();
        for (uint32_t n = first; n < first + kWave; ++n) Leave(Id(n));
        Tick();
        // A plate that went back to the pool stands over nothing.
        for (const Ref<HUD>& plate : plates) ASSERT_FALSE(plate && plate->Owner()) << first;
    }
    EXPECT_EQ(told, 0);
    EXPECT_EQ(mUnits->UnitObjects().Count(), 1);
    EXPECT_TRUE(mUnits->QueuedObjects().IsEmpty());
    EXPECT_EQ(HoldersInUse(), 1);
    EXPECT_EQ(BindPropManager::BoundCount(), bindingsBefore);
    EXPECT_EQ(mUnits->mRoleObject->HudComponent, ownPlate);
    EXPECT_EQ(ownPlate->Owner(), mUnits->mRoleObject->Transform());
}

}  // namespace
}  // namespace kage
