// Playing a pooled effect and giving it back allocates nothing once warm, and costs the same with two thousand effects
// live in the scene as with twenty.
//
// The cost is counted in instructions under callgrind, in a run of its own for each side (`bench_effect_churn --count
// N` keeps N effects live and churns in `CountedChurn`): work done, which load does not change, where the side with
// two thousand effects meets the other work's in the shared cache and its time grows with the load. The times are
// printed beside it for information.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/particles/particle_system.h"
#include "fx/effect_manager.h"
#include "fx/nc_delay.h"
#include "fx/skill_effect.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "support/measure.h"
#include "support/turns.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr int kHitRow = 1;
constexpr int kFewLive = 20;
constexpr int kManyLive = 2000;
// Plays and returns in one call of the measured work.
constexpr int kRounds = 50;
constexpr double kFrame = 1.0 / 30;

// Answers every load at once with one small effect: a burst of particles, a part shown later, and a trail of children.
class EffectShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        if (!mTemplate) mTemplate = Template();
        complete(Any(mTemplate), key);
    }

private:
    static Ref<SceneObject> Template() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("Spark");
        root->AddComponent<ParticleSystem>()->emission.bursts.Add({0, 20});
        const Ref<SceneObject> late = SceneObject::Create("Late", root->Transform());
        late->AddComponent<ParticleSystem>();
        const Ref<NcDelay> delay = root->AddComponent<NcDelay>();
        delay->mDelayTime = 0.2f;
        delay->mDelayTarget = {late};
        for (const char* part : {"Glow", "Smoke", "Ring"}) SceneObject::Create(part, root->Transform());
        return root;
    }

    Ref<SceneObject> mTemplate;
};

class Scene {
public:
    Scene() {
        IResManager::SetInstance(mLaunch->AddComponent<EffectShelf>());
        mLaunch->AddComponent<PlayerPrefsManager>()->SetEffectQuality("Mid");
        mLaunch->AddComponent<ClientEventManager>();
        mLaunch->AddComponent<GameSceneManager>()->EffectMax = 10 * kManyLive;
        mLaunch->AddComponent<PoolManager>();
        mEffects = mLaunch->AddComponent<EffectManager>();
        const Shared<SkillEffectInfo> row = MakeShared<SkillEffectInfo>();
        row->mSkillEffectPath = "Spark";
        row->mIsSkill = true;
        row->mEffectTime = 1;
        SkillData::mSkillEffectInfoDic[kHitRow] = row;

        mPlayer = SceneObject::Create("Player")->AddComponent<RoleObject>();
        mPlayer->SetTransform(mPlayer->Object()->Transform());
        mPlayer->DataObject = MakeShared<GameSceneObj>();
        mPlayer->ModelObject = SceneObject::Create("Model", mPlayer->Transform());
        mKeep = [this](Ref<SceneObject> instance) { mPlayed = instance; };
    }

    // Effects of the local player that loop until given back, which the budget never replaces.
    void Live(int count) {
        while (ISkillEffect::CurrentEffectIndex < count) mEffects->PlayEffect(mPlayer, kHitRow, true, mKeep);
        mEngine.Step(kFrame);
    }

    // A play from the pool and its return, as a hit and the end of its life do.
    void Churn() {
        for (int round = 0; round < kRounds; ++round) {
            mEffects->PlayEffect(mPlayer, kHitRow, false, mKeep);
            PoolManager::Instance()->AddPool(mPlayed);
        }
    }

private:
    Engine mEngine{Engine::ClockKind::Manual};
    Ref<SceneObject> mLaunch = SceneObject::Create("Launch");
    Ref<EffectManager> mEffects;
    Ref<RoleObject> mPlayer;
    EffectCallBack mKeep;
    Ref<SceneObject> mPlayed;
};

// The churn counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedChurn(Scene& scene) { scene.Churn(); }

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` keeps N effects live, churns once to warm the pools, and then once more alone for the counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Scene scene;
        scene.Live(std::stoi(argv[2]));
        scene.Churn();
        CountedChurn(scene);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedChurn", {{"--count", std::to_string(kFewLive)}, {"--count", std::to_string(kManyLive)}});
    if (!counted[0] || !counted[1]) return 1;

    Scene scene;
    scene.Live(kFewLive);
    scene.Churn();
    const double few = SecondsPerCall([&] { scene.Churn(); });
    scene.Live(kManyLive);
    scene.Churn();
    const double many = SecondsPerCall([&] { scene.Churn(); });
    fmt::print(stderr,
               "effect_churn: a play and its return take {:.0f} instructions with {} effects live and {:.0f} with {}; "
               "{:.2f} us and {:.2f} us, a ratio of {:.2f} (for information)\n",
               *counted[0] / kRounds, kFewLive, *counted[1] / kRounds, kManyLive, few / kRounds * 1e6,
               many / kRounds * 1e6, many / few);
    ReportAtMost("effect_churn", *counted[1] / *counted[0], 1.2);
    ReportAtMost("effect_churn_allocations", static_cast<double>(AllocationsIn([&] { scene.Churn(); })), 0);
    return BenchmarkStatus();
}
