// A world for effects: the managers that playing needs, templates served by path at once or when the test says, and
// units of each kind.
#pragma once

#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

// Serves dormant templates by path: at once, or, while `later`, at the next Deliver().
class TemplateShelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any key, std::string_view, bool, bool async) override {
        ++loads;
        const Ref<SceneObject>* found = templates.Find(path);
        const Shared<Material>* material = materials.Find(path);
        Any asset = found ? Any(*found) : material ? Any(*material) : Any();
        if (later && async) {
            pending.Add({std::move(complete), std::move(asset), std::move(key)});
        } else {
            complete(asset, key);
        }
    }
    void Deliver() {
        for (const Pending& load : std::exchange(pending, {})) load.complete(load.asset, load.key);
    }

    struct Pending {
        LoadComplete complete;
        Any asset;
        Any key;
    };
    Map<std::string, Ref<SceneObject>> templates;
    Map<std::string, Shared<Material>> materials;
    List<Pending> pending;
    bool later = false;
    int loads = 0;
};

class EffectTest : public EngineTest {
protected:
    EffectTest() {
        IResManager::SetInstance(mShelf);
        PlayerPrefsManager::Instance()->SetEffectQuality("Mid");
        mScenes->EffectMax = 100;
        ISkillEffect::CurrentEffectIndex = 0;
    }
    // The effect rows that Row makes are the process's, and would reach the next test.
    ~EffectTest() override {
        IResManager::SetInstance(nullptr);
        SkillData::mSkillEffectInfoDic.Clear();
    }

    // A template at `path` with a child "w1/p", and the row `id` that names it below the effect root.
    Ref<SceneObject> Template(std::string path) {
        const Ref<SceneObject> made = SceneObject::CreateDormant(path);
        SceneObject::Create("w1", made->Transform());
        SceneObject::Create("p", made->Transform()->Find("w1"));
        mShelf->templates[path] = made;
        return made;
    }
    Shared<SkillEffectInfo> Row(int id, std::string rowPath, bool isSkill = false, float seconds = 2) {
        const Shared<SkillEffectInfo> row = MakeShared<SkillEffectInfo>();
        row->mSkillEffectId = id;
        row->mSkillEffectPath = std::move(rowPath);
        row->mIsSkill = isSkill;
        row->mEffectTime = seconds;
        SkillData::mSkillEffectInfoDic[id] = row;
        return row;
    }

    template <class T>
    Ref<T> Unit(std::string name, ObjID ident = {}, Vector3 at = {}) {
        const Ref<T> unit = Spawn<T>(std::move(name));
        unit->SetTransform(unit->Object()->Transform());
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->Ident = ident;
        unit->Transform()->SetPosition(at);
        return unit;
    }
    // Gives the unit a model with the bones that effects are placed on.
    static Ref<SceneObject> GiveModel(const Ref<IUnitObject>& unit) {
        const Ref<SceneObject> model = SceneObject::Create("Model", unit->Transform());
        for (const char* bone : {"Bip001 L Hand", "Bip001 R Hand", "Bip001 Spine2", "Bip001 L UpperArm",
                                 "Bip001 R UpperArm", "Bip001 Head"}) {
            SceneObject::Create(bone, model->Transform())->Transform()->SetLocalPosition({0, 1, 0});
        }
        unit->ModelObject = model;
        return model;
    }

    // What the callbacks received.
    EffectCallBack Record() {
        return [this](Ref<SceneObject> instance) { mPlayed.Add(instance); };
    }
    static Ref<ISkillEffect> EffectOf(const Ref<SceneObject>& instance) {
        return instance ? instance->GetComponent<ISkillEffect>() : nullptr;
    }
    // Frames of the main loop: the engine, then the effect manager.
    void Tick(int frames = 1, double seconds = kFrameSeconds) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, seconds);
            mEffects->OnUpdate();
        }
    }

    LogCapture mLog;
    const Ref<TemplateShelf> mShelf = Spawn<TemplateShelf>("Templates");
    const Ref<PlayerPrefsManager> mPrefs = Spawn<PlayerPrefsManager>("Prefs");
    const Ref<ClientEventManager> mEvents = Spawn<ClientEventManager>("Events");
    const Ref<GameSceneManager> mScenes = Spawn<GameSceneManager>("Scenes");
    const Ref<CameraManager> mCameras = Spawn<CameraManager>("Cameras");
    const Ref<UnitObjectManager> mUnits = Spawn<UnitObjectManager>("Units");
    const Ref<PoolManager> mPool = Spawn<PoolManager>("Pool");
    const Ref<EffectManager> mEffects = Spawn<EffectManager>("Effects");
    List<Ref<SceneObject>> mPlayed;
};

}  // namespace kage
