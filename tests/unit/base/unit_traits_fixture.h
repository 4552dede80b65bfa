// Units of each kind in a game scene that the server has declared ready, with the managers that units call and a
// connection that records what is sent.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "net/model/game_client.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "scene/game_scene_manager.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/resource_files.h"
#include "support/game/scene_managers.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class UnitTraitsTest : public AppTest {
protected:
    UnitTraitsTest() {
        for (const std::string shape : {"6", "7"}) {
            mFiles.Add("assets/Prefab/Character/Npc/" + shape + ".prefab",
                       R"({"name": "Shape", "children": [{"name": "Headpoint"}]})");
        }
        mFiles.Start(mEngine);
        AddSceneManagers(*mLaunch);
        NetManager::Instance()->GameClient = MakeShared<GameClient>();
        NetManager::Instance()->GameSender = mSender;
        mLaunch->AddComponent<RoleControlManager>();
        GameSceneManager::Instance()->Init();
        mSender->TakeCustoms();
    }

    // The local player's unit, registered as such.
    Ref<RoleObject> MakeLocalPlayer() {
        const Ref<RoleObject> role = MakeUnit<RoleObject>("Role");
        UnitObjectManager::Instance()->mRoleObject = role;
        return role;
    }

    // A one-column text record of the unit's server object, with a row for each name.
    static void SetNames(const Ref<IUnitObject>& unit, std::string_view record, const List<std::string>& names) {
        const auto rows = MakeShared<GameRecord>(2);
        for (int col = 0; col < 2; ++col) rows->SetColType(col, VarType::String);
        for (int row = 0; row < names.Count(); ++row) {
            rows->InsertRow(row);
            rows->SetValue(row, 0, Var(VarType::String, std::string()));
            rows->SetValue(row, 1, Var(VarType::String, names[row]));
        }
        unit->DataObject->AddRecord2Set(record, rows);
    }

    // A unit of kind T with a holder, a server object and an id.
    template <class T>
    Ref<T> MakeUnit(std::string name = "Unit") {
        const Ref<T> unit = Spawn<T>(std::move(name));
        unit->SetTransform(unit->Object()->Transform());
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->Ident = ObjID(++mIdents, 1);
        return unit;
    }

    // Gives the unit a model whose animator stands in `state`, on a controller of just these looping states.
    void Animate(const Ref<IUnitObject>& unit, const List<std::string>& states, std::string_view state) {
        const auto controller = MakeShared<AnimatorController>();
        controller->name = "Body";
        AnimatorLayer layer;
        for (const std::string& name : states) {
            controller->parameters.Add({name, AnimatorParameterType::Bool});
            layer.states.Add({.name = name, .loop = true});
        }
        controller->layers.Add(std::move(layer));
        const Ref<SceneObject> model = SceneObject::Create("Model", unit->Object()->Transform());
        unit->ModelObject = model;
        model->AddComponent<Animator>()->SetController(controller);
        unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->AnimatorComponent->Init();
        unit->AnimatorComponent->mAnimator->Play(state, 0);
        Step();
    }

    // Set the server property of the unit.
    static void SetInt(const Ref<IUnitObject>& unit, std::string_view name, int value) {
        unit->DataObject->UpdateProperty(name, Var(VarType::Int, value));
    }
    static void SetInt64(const Ref<IUnitObject>& unit, std::string_view name, int64_t value) {
        unit->DataObject->UpdateProperty(name, Var(VarType::Int64, value));
    }
    static void SetFloat(const Ref<IUnitObject>& unit, std::string_view name, float value) {
        unit->DataObject->UpdateProperty(name, Var(VarType::Float, value));
    }
    static void SetText(const Ref<IUnitObject>& unit, std::string_view name, std::string value) {
        unit->DataObject->UpdateProperty(name, Var(VarType::String, std::move(value)));
    }

    Shared<RecordingSender> mSender = RecordingSender::Install();
    ResourceFiles mFiles{mFolder.Path()};

private:
    uint32_t mIdents = 100;
};

}  // namespace kage
