// Units whose models come from the test's shelf: a dormant model on the hidden layer, with the points that units look
// for and an animator, behind a model pool.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "resources/pool_manager.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/registry_fixture.h"

namespace kage {

template <class Shelf>
class ModelTest : public RegistryTest {
protected:
    ModelTest() {
        const Ref<SceneObject> model = SceneObject::CreateDormant("Model");
        model->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit"}) SceneObject::Create(point, model->Transform());
        model->AddComponent<Animator>();
        mModels->model = model;
        IResManager::SetInstance(mModels);
    }
    ~ModelTest() override { IResManager::SetInstance(nullptr); }

    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<Shelf> mModels = mLaunch->AddComponent<Shelf>();
};

// Models that wait until the test delivers them, and name plates for every unit; ten players on screen keep theirs.
class HeldModelTest : public ModelTest<HeldShelf> {
protected:
    HeldModelTest() {
        const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDUI");
        plate->AddComponent<RectTransform>();
        for (const char* part : {"Name", "Guild"}) {
            const Ref<SceneObject> label = SceneObject::Create(part, plate->Transform());
            label->AddComponent<RectTransform>();
            label->AddComponent<TextLabel>();
        }
        mHuds->GetHUD()->mPlayerTemplate = plate;
        mHuds->GetHUD()->mNpcTemplate = plate;
        mPrefs->SetScreenPlayer(10);
    }

    // The unit of that kind, as the server brings it; a player is made at once.
    Ref<IUnitObject> Bring(ObjID id, int type, std::string_view script, int64_t config = 0) {
        Object(id, type, script, config);
        Arrive(id);
        if (type == UnitObjectManager::UnitObjectType_Player) mUnits->AddObj(id);
        return mUnits->FindUnitObject(id);
    }

    Ref<HUDManager> mHuds = mLaunch->AddComponent<HUDManager>();
};

}  // namespace kage
