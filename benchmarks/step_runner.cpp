// Once each step class has a free object, casts that start, run their course and end allocate nothing in the step
// runner, and a cast costs as much among 200 running steps as among 20.
#include "combat/skill_step.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "support/base/folders.h"
#include "support/measure.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr double kFrame = 1.0 / 30;
// Each cast ends after this many frames.
constexpr int kLifeFrames = 10;

// NPCs that cast area skills, whose steps have their rows but play no effect, so that only the runner is measured.
struct Fight {
    // The first member, so it is destroyed last, after the references below have let go of their
    // objects.
    Engine engine{Engine::ClockKind::Manual};
    Ref<EffectManager> effects;
    List<Ref<IUnitObject>> casters;
    List<Shared<SkillInfo>> skills;

    explicit Fight(int casterCount) {
        const Ref<SceneObject> launch = SceneObject::Create("Launch");
        launch->KeepAcrossScenes();
        launch->AddComponent<PlayerPrefsManager>();
        launch->AddComponent<ClientEventManager>();
        launch->AddComponent<TimerManager>();
        launch->AddComponent<GameSceneManager>();
        launch->AddComponent<UnitObjectManager>();
        effects = launch->AddComponent<EffectManager>();
        const char* types[] = {"Skill_AOE1", "Skill_DynamicAOE", "Skill_MutiAOE", "Skill_MutiDirection"};
        // One id ties the three tables together: the skill names it as its first step, the step
        // names it as its parameters, and each row is stored under it. The tables are static, so a
        // second Fight replaces the rows of the first under the same ids 1 to 4.
        int id = 0;
        for (const char* type : types) {
            ++id;
            const auto skill = MakeShared<SkillInfo>();
            skill->mSkillId = id;
            skill->mSkillStepType = type;
            skill->mSkillSteps[0] = id;
            skill->mSkillCancel = skill->mSkillCancelTotally = true;
            SkillData::mSkillInfoDic[id] = skill;
            const auto step = MakeShared<SkillStepInfo>();
            step->mSkillStepParamId = id;
            step->mSkillSound = "0.5,0";
            SkillData::mSkillStepInfoDic[id] = step;
            const auto param = MakeShared<SkillStepParamInfo>();
            // Half a frame short of the full life: 9.5 frames, about 0.317 s, lies between the
            // ninth frame at 0.3 s and the tenth at 0.333 s. Rounding in the summed frame times
            // therefore cannot push the end into an eleventh frame, which Round does not run.
            param->ExuteTime = static_cast<float>(kLifeFrames * kFrame - kFrame / 2);
            param->mSendTime = "0.1,0.2";
            param->BlurTime = "0.1,0.2";
            param->mActionSpeedRatio = -1;
            SkillData::mSkillStepParamInfoDic[id] = param;
            skills.Add(skill);
        }
        for (int n = 0; n < casterCount; ++n) {
            const Ref<SceneObject> object = SceneObject::Create("Npc");
            const Ref<NpcObject> npc = object->AddComponent<NpcObject>();
            npc->SetTransform(object->Transform());
            npc->DataObject = MakeShared<GameSceneObj>();
            npc->Ident = ObjID(static_cast<uint32_t>(n + 2), 1);
            casters.Add(npc);
        }
        engine.Step(kFrame);
    }

    // Every caster starts a cast, and the casts run until they have all ended.
    void Round() {
        // Counts from 1, so the first caster takes the second skill and every fourth one wraps to
        // the first. Both 20 and 200 divide by the four skills, so the two crowds cast the same
        // mix, 5 or 50 of each, and their costs per cast can be compared.
        int n = 0;
        for (const Ref<IUnitObject>& caster : casters) {
            ++n;
            effects->PlaySkill(caster, skills[n % skills.Count()], n, nullptr, {}, n);
        }
        // The clock moves before the runner looks at it, so the last update sees the full ten
        // frames and finds every cast past its end.
        for (int frame = 0; frame < kLifeFrames; ++frame) {
            engine.Step(kFrame);
            effects->OnUpdate();
        }
    }
};

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    double few = 0;
    {
        // The small fight lives in a block of its own, so its engine and objects are gone before
        // the large one is built.
        Fight fight(20);
        // An untimed round first, so that the timed ones find free step objects to reuse.
        fight.Round();
        few = SecondsPerCall([&fight] { fight.Round(); }) / 20;
    }
    Fight fight(200);
    fight.Round();
    // Steps left over would pile up from round to round, and the figures would no longer be those
    // of 200 running casts.
    if (!fight.effects->SkillSteps().IsEmpty()) {
        fmt::print("step_runner: {} steps still run after their round\n", fight.effects->SkillSteps().Count());
        return 1;
    }
    const double many = SecondsPerCall([&fight] { fight.Round(); }) / 200;
    // The same number of frames with no cast running gives the engine's own share, which is taken
    // off the round's count below.
    const size_t engineAllocations = AllocationsIn([&fight] {
        for (int frame = 0; frame < kLifeFrames; ++frame) fight.engine.Step(kFrame);
    });
    const size_t roundAllocations = AllocationsIn([&fight] { fight.Round(); });
    fmt::print(
        "step_runner: {:.2f} µs a cast among 20 casters, {:.2f} µs among 200; {} allocations a round, {} of "
        "them the engine's\n",
        few * 1e6, many * 1e6, roundAllocations, engineAllocations);
    // With 2.0 µs a cast among 20 casters, up to 2.6 µs among 200 passes.
    ReportAtMost("step_runner", many / few, 1.3);
    // The counts are unsigned, so they are compared before subtracting: 12 in a round against 15
    // for the engine gives 0, where the bare difference would wrap to a huge number.
    ReportAtMost("step_runner.allocations",
                 static_cast<double>(roundAllocations > engineAllocations ? roundAllocations - engineAllocations : 0),
                 0);
    return BenchmarkStatus();
}
