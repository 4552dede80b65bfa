// Units with a model and an animator driver, on controllers built in the test, with controller assets served from
// memory and the messages to the server kept.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "resources/res_manager.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

// Serves controllers by path. Asynchronous loads wait for Deliver while `holdAsync` is set.
class ControllerShelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any user, std::string_view, bool, bool async) override;
    // The held loads, oldest first.
    void DeliverAll();

    Map<std::string, Shared<AnimatorController>> controllers;
    List<std::string> requests;
    bool holdAsync = false;

private:
    void OnCreated() override { SetInstance(this); }

    List<Action> mHeld;
};

class AnimTest : public AppTest {
protected:
    AnimTest();

    // A state that loops, with transitions on bools (parameter → state) and behaviours.
    static AnimatorState Looping(std::string name, List<std::pair<std::string, std::string>> onBools,
                                 List<std::string> behaviours = {});
    // A state of one second that leaves for `next` by itself.
    static AnimatorState Once(std::string name, std::string next, List<std::string> behaviours = {});
    // Every parameter that the client sets.
    static List<AnimatorParameter> UnitParameters();
    // The shape of the sample world's unit controller: idles, runs, stops and jumps, with their behaviours.
    static Shared<AnimatorController> SampleController(std::string name = "Body");
    // A controller whose layer 0 has just these states, without behaviours.
    static Shared<AnimatorController> StatesOnly(std::string name, List<std::string> states, int layers = 1);

    // A unit of that kind whose model carries an animator with the controller, its driver and its state machine.
    template <class Kind>
    Ref<Kind> MakeUnit(Shared<AnimatorController> controller, int job = 1) {
        const Ref<Kind> unit = SceneObject::Create("Unit")->AddComponent<Kind>();
        Equip(unit, controller, job);
        return unit;
    }
    void Equip(Ref<IUnitObject> unit, Shared<AnimatorController> controller, int job);

    // The name of the current state of layer 0 among the names the tests use, "?" for another.
    static std::string StateOf(const Ref<IUnitObject>& unit, int layer = 0);
    static Ref<Animator> AnimatorOf(const Ref<IUnitObject>& unit) { return unit->AnimatorComponent->mAnimator; }
    static std::string LogicalState(const Ref<IUnitObject>& unit);
    // Sets a server property of the unit, creating its server object when needed.
    static void SetProperty(const Ref<IUnitObject>& unit, std::string_view name, const Var& value);

    Ref<ControllerShelf> mShelf = mLaunch->AddComponent<ControllerShelf>();
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

}  // namespace kage
