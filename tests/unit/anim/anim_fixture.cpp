/*
 * Builds the units and controllers that the animation tests run on and stands in for the loading
 * of controller assets. Equip hangs a model on a unit and ties the animator, its driver and the
 * state machine to it. The builders assemble controllers in memory from states, transitions and a
 * shared parameter list. Loads made by the driver reach the shelf, which notes the request and
 * then completes it at once or keeps it for DeliverAll. The readers turn the animator's and the
 * machine's state into names to compare.
 */
#include "unit/anim/anim_fixture.h"

#include "net/model/game_scene_obj.h"

namespace kage {

void ControllerShelf::LoadAsset(std::string_view path, LoadComplete complete, Any user, std::string_view extend, bool,
                                bool async) {
    // The note includes the extension but the lookup below doesn't: "Animator/fox" with
    // ".controller" is noted as "Animator/fox.controller" and looked up as "Animator/fox".
    requests.Add(std::string(path) + std::string(extend));
    const Shared<AnimatorController> controller = controllers.Get(path);
    // An unknown path still completes, with an empty asset, so the caller sees a failed load and
    // not one that never ends.
    const Any asset = controller ? Any(controller) : Any();
    if (async && holdAsync) {
        // The asset is settled when the request is made, so a controller shelved later doesn't
        // change a held load. The captures are copies because the call runs after this function
        // has returned.
        mHeld.Add([complete, asset, user] { complete(asset, user); });
        return;
    }
    complete(asset, user);
}

void ControllerShelf::DeliverAll() {
    // The list is emptied before anything is delivered. A completion that asks for another held
    // load adds to the new list, not to the one being walked, and that load waits for the next
    // DeliverAll.
    const auto held = std::exchange(mHeld, {});
    for (const Action& deliver : held) deliver();
}

AnimTest::AnimTest() { IResManager::SetInstance(mShelf); }

AnimatorState AnimTest::Looping(std::string name, List<std::pair<std::string, std::string>> onBools,
                                List<std::string> behaviours) {
    AnimatorState state{.name = std::move(name), .loop = true, .behaviours = std::move(behaviours)};
    // Each pair becomes a transition with a single condition, so {"NormalIdle", "NormalIdle"}
    // reads as: go to that state once that bool is set.
    for (const auto& [parameter, to] : onBools) state.transitions.Add({.to = to, .conditions = {{parameter}}});
    return state;
}

AnimatorState AnimTest::Once(std::string name, std::string next, List<std::string> behaviours) {
    // The exit time is a fraction of the state's length, so 1 means its end, and no parameter is
    // needed to leave.
    return {.name = std::move(name),
            .behaviours = std::move(behaviours),
            .transitions = {{.to = std::move(next), .exitTime = 1}}};
}

List<AnimatorParameter> AnimTest::UnitParameters() {
    List<AnimatorParameter> parameters;
    for (const char* name :
         {"Run",     "FightRun",    "RunStop",      "FightRunStop",    "Idle",        "NormalIdle",    "CS",
          "QTEWalk", "QTELeftWalk", "QTERightWalk", "HandstandPatrol", "HandstandTo", "HandstandWalk", "JumpStart",
          "JumpUp",  "JumpDown",    "JumpTwoUp",    "JumpEnd",         "EmbraceWalk", "leisure"}) {
        parameters.Add({name, AnimatorParameterType::Bool});
    }
    for (const char* name :
         {"Attack", "Skill", "Warning", "Lean", "Attack2Lean", "Lean2Attack", "AttackUp", "AttackDown"}) {
        parameters.Add({name, AnimatorParameterType::Integer});
    }
    for (const char* name : {"SpeedRatio", "SkillSpeedRatio", "SpeedAdd", "ATK_UD"}) {
        // The floats begin at 1, while the bools and integers are added without a starting value.
        parameters.Add({name, AnimatorParameterType::Float, 1});
    }
    return parameters;
}

Shared<AnimatorController> AnimTest::SampleController(std::string name) {
    const auto controller = MakeShared<AnimatorController>();
    controller->name = std::move(name);
    controller->parameters = UnitParameters();
    const List<std::pair<std::string, std::string>> toRuns{{"Run", "Run"}, {"FightRun", "FightRun"}};
    AnimatorLayer body{.name = "Body"};
    // Idle comes first because a unit starts in the first state, and a test also reaches it as
    // states[0]. A jump runs from JumpStart through JumpUp, optionally JumpTwoUp, to JumpDown and
    // JumpEnd, each on its own bool, and JumpEnd then returns to Idle by time.
    body.states = {
        Looping("Idle", {{"Run", "Run"}, {"FightRun", "FightRun"}, {"NormalIdle", "NormalIdle"}}, {"IdleController"}),
        Looping("NormalIdle", {{"Run", "Run"}, {"FightRun", "FightRun"}, {"Idle", "Idle"}}, {"NormalIdleController"}),
        Looping("Run", {{"RunStop", "RunStop"}, {"NormalIdle", "NormalIdle"}, {"Idle", "Idle"}}, {"RunController"}),
        Looping("FightRun", {{"FightRunStop", "FightRunStop"}, {"Idle", "Idle"}, {"NormalIdle", "NormalIdle"}},
                {"RunController"}),
        Once("RunStop", "NormalIdle", {"ClearStateController"}),
        Once("FightRunStop", "Idle", {"ClearStateController"}),
        Looping("JumpStart", {{"JumpUp", "JumpUp"}}, {"JumpEnterController"}),
        Looping("JumpStartLocal", {{"JumpUp", "JumpUp"}}, {"JumpEnterController"}),
        Looping("JumpUp", {{"JumpTwoUp", "JumpTwoUp"}, {"JumpDown", "JumpDown"}}, {"JumpExitController"}),
        Looping("JumpTwoUp", {{"JumpDown", "JumpDown"}}, {"JumpTwoUpController"}),
        Looping("JumpDown", {{"JumpEnd", "JumpEnd"}}),
        Once("JumpEnd", "Idle", {"ClearStateController"}),
    };
    controller->layers.Add(std::move(body));
    return controller;
}

Shared<AnimatorController> AnimTest::StatesOnly(std::string name, List<std::string> states, int layers) {
    const auto controller = MakeShared<AnimatorController>();
    controller->name = std::move(name);
    controller->parameters = UnitParameters();
    for (int i = 0; i < layers; ++i) {
        AnimatorLayer layer;
        // These states have no transitions, so a verb that merely sets a parameter moves nothing
        // here. The unit stays where it is until a state is played directly.
        for (const std::string& state : states) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
    }
    return controller;
}

void AnimTest::Equip(Ref<IUnitObject> unit, Shared<AnimatorController> controller, int job) {
    unit->Job = job;
    unit->SetTransform(unit->Object()->Transform());
    // A server object the unit already has is kept, along with its properties.
    if (!unit->DataObject) unit->DataObject = MakeShared<GameSceneObj>();
    const Ref<SceneObject> model = SceneObject::Create("Model", unit->Object()->Transform());
    unit->ModelObject = model;
    const Ref<Animator> animator = model->AddComponent<Animator>();
    animator->SetController(controller);
    unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
    unit->FSMComponent = model->AddComponent<FSMComponent>();
    unit->AnimatorComponent->UnitObject = unit;
    // By now the animator has its controller and the driver knows its unit, so Init finds both in
    // place. The state machine comes second, after the driver it sits beside is ready.
    unit->AnimatorComponent->Init();
    unit->FSMComponent->UnitObject = unit;
    unit->FSMComponent->Init();
}

std::string AnimTest::StateOf(const Ref<IUnitObject>& unit, int layer) {
    const AnimatorStateInfo state = AnimatorOf(unit)->CurrentState(layer);
    // The state info can be asked whether it has a name but is not asked for the name itself, so
    // candidates are tried in turn. A state missing from this list reads as "?", and a test that
    // expects one has to add it here or use CheckActionStatus.
    for (const char* name : {"Idle",          "NormalIdle",     "Run",          "FightRun",  "RunStop",  "FightRunStop",
                             "JumpStart",     "JumpStartLocal", "JumpUp",       "JumpTwoUp", "JumpDown", "JumpEnd",
                             "GetHitForward", "GetHitDead",     "GetAir",       "Born",      "Smash",    "CS",
                             "Empty",         "SitDown",        "Warning_7",    "Dancing",   "Seal",     "Skill3",
                             "QTEWalk",       "AtkRun_1",       "GetHitGround", "Roll",      "RockRoll", "RollBack"}) {
        if (state.IsName(name)) return name;
    }
    return "?";
}

std::string AnimTest::LogicalState(const Ref<IUnitObject>& unit) {
    const Ref<FSMComponent> machine = unit->FSMComponent;
    // A unit without a machine and a machine that has entered no state both read as "none".
    return machine && machine->mState ? machine->GetCurrentState() : "none";
}

void AnimTest::SetProperty(const Ref<IUnitObject>& unit, std::string_view name, const Var& value) {
    if (!unit->DataObject) unit->DataObject = MakeShared<GameSceneObj>();
    unit->DataObject->UpdateProperty(name, value);
}

}  // namespace kage
