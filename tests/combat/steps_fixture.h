// A world for skill steps: the effect world with the timers, skill rows made by the test, and a frame that ticks the
// timers and the runner as the main loop does.
#pragma once

#include "combat/skill_step.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "engine/animation/animator.h"
#include "fx/effects_fixture.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"

namespace kage {

class StepTest : public EffectTest {
protected:
    // Every kind of area step.
    static constexpr const char* kAreaKinds[] = {"Skill_AOE1",
                                                 "Skill_TargetAOE1",
                                                 "Skill_MutiTargetAOE1",
                                                 "Skill_MutiPositionAOE",
                                                 "Skill_MutiPositionFlyAOE",
                                                 "Skill_DynamicAOE",
                                                 "Skill_MutiAOE",
                                                 "Skill_MutiDirection"};

    StepTest() { mUnits->mRoleObject = mRole; }
    // The skill, step and parameter rows that a test makes are the process's, and would reach the next test.
    ~StepTest() override {
        SkillData::mSkillInfoDic.Clear();
        SkillData::mSkillStepInfoDic.Clear();
        SkillData::mSkillStepParamInfoDic.Clear();
    }

    // A skill whose steps are the step rows `steps`, each with its parameter row of the same id.
    Shared<SkillInfo> Skill(int64_t id, std::string_view type, std::initializer_list<int> steps = {}) {
        const Shared<SkillInfo> row = MakeShared<SkillInfo>();
        row->mSkillId = id;
        row->mSkillStepType = std::string(type);
        int slot = 0;
        for (const int step : steps) row->mSkillSteps[slot++] = step;
        SkillData::mSkillInfoDic[id] = row;
        return row;
    }
    Shared<SkillStepInfo> StepRow(int id, int paramId) {
        const Shared<SkillStepInfo> row = MakeShared<SkillStepInfo>();
        row->mSkillStep = id;
        row->mSkillStepParamId = paramId;
        SkillData::mSkillStepInfoDic[id] = row;
        return row;
    }
    Shared<SkillStepParamInfo> ParamRow(int id, float exuteTime, std::string sendTime = "") {
        const Shared<SkillStepParamInfo> row = MakeShared<SkillStepParamInfo>();
        row->Id = id;
        row->ExuteTime = exuteTime;
        row->mSendTime = std::move(sendTime);
        row->mActionSpeedRatio = -1;
        SkillData::mSkillStepParamInfoDic[id] = row;
        return row;
    }
    // An area skill `id` of one step row and parameter row, both numbered `id`.
    Shared<SkillInfo> AreaSkill(int id, std::string_view type, float exuteTime, std::string sendTime = "") {
        StepRow(id, id);
        ParamRow(id, exuteTime, std::move(sendTime));
        return Skill(id, type, {id});
    }
    // The first step of the skill, started for `caster` as the runner starts it.
    template <class T = ISkillStep>
    Shared<T> Start(const Shared<SkillInfo>& skill, Ref<IUnitObject> caster, int64_t skillIndex = 0) {
        const Shared<ISkillStep> step = ISkillStep::CreateSkillStep(skill->mSkillStepType, "", 1);
        step->OnInit(caster, skill->mSkillId, 1);
        step->SkillIndex = skillIndex;
        mEffects->AddSkillStep(step);
        return step.As<T>();
    }
    bool Running(const Shared<ISkillStep>& step) const { return mEffects->SkillSteps().Contains(step); }
    // The running steps of that kind, in the runner's order.
    template <class T>
    List<Shared<T>> RunningOf() const {
        List<Shared<T>> found;
        for (const Shared<ISkillStep>& step : mEffects->SkillSteps()) {
            if (const Shared<T> kind = step.As<T>()) found.Add(kind);
        }
        return found;
    }

    // An animator on the unit's model whose layer 0 has just these looping states, the first current, with the
    // unit's animation and state machine components.
    static void Animate(const Ref<IUnitObject>& unit, const List<std::string>& states) {
        const auto controller = MakeShared<AnimatorController>();
        AnimatorLayer layer;
        for (const std::string& state : states) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        const Ref<SceneObject> model = SceneObject::Create("Model", unit->Transform());
        unit->ModelObject = model;
        model->AddComponent<Animator>()->SetController(controller);
        unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        unit->FSMComponent = model->AddComponent<FSMComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->AnimatorComponent->Init();
        unit->FSMComponent->UnitObject = unit;
        unit->FSMComponent->Init();
    }

    // Frames of the main loop: the engine, the timers, then the runner and the effects.
    void Frame(int frames = 1, double seconds = kFrameSeconds) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, seconds);
            mTimers->OnUpdate();
            mEffects->OnUpdate();
        }
    }

    const Ref<TimerManager> mTimers = Spawn<TimerManager>("Timers");
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    const Ref<RoleObject> mRole = Unit<RoleObject>("Role", ObjID{1, 1});
};

}  // namespace kage
