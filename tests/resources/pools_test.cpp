/*
 * Covers the pools that keep finished objects for reuse, together with the preload lists, effect
 * paths and counted scene clones around them. Scene objects are filed in PoolManager under their
 * names, taken out again by name, and spared or destroyed when it is cleared, partly by the names
 * the preload tables keep alive. Destruction shows after a Step, so the tests step before looking
 * for survivors. Preload tables and path prefixes belong to the process, and the fixture puts them
 * back after each test.
 */
#include "common/interfaces/i_buff_effect_count.h"
#include "common/interfaces/i_skill_effect_count.h"
#include "common/player_prefs_manager.h"
#include "resources/cache_manager.h"
#include "resources/object_pool.h"
#include "resources/pool_manager.h"
#include "resources/preload_data.h"
#include "resources/resources_define.h"
#include "resources/scene_obj_res_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/installed_fake.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

// A count of effects against the scene's budget, as the pool reaches it.
template <class Count>
struct CountResets final : Count {
    // Hides nothing but the number of resets, which lets a test tell one reset from none or
    // several.
    void ResetLiveCount() override { ++resets; }
    int resets = 0;
};

class Pools : public TableTest {
protected:
    // The preload tables are the process's, and their keep-alive names outlive even their clearing: a name such as
    // "p" would keep "ui/panel" in the next test's cache.
    ~Pools() override {
        PreloadData().Clear();
        PreloadData::mDontDestroyList.Clear();
        ResourcesDefine::mHighRes = mHighRes;
    }

    // The handle returned still points at the filed object, so a test can see later whether the
    // pool has destroyed it.
    Ref<SceneObject> File(std::string name) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        mPool->AddPool(object);
        return object;
    }

    // The roots' high-resolution prefix, which ResourcesDefine::Init sets for the process.
    const std::string mHighRes = ResourcesDefine::mHighRes;
    const Ref<PoolManager> mPool = Spawn<PoolManager>();
};

TEST_F(Pools, ReuseAndEvictTheOldest) {
    List<Ref<SceneObject>> copies;
    // Ten copies are filed under one name, which pushes out the first and leaves nine. The scale
    // is set after filing, so it must be GetPool that puts it back to one.
    for (int i = 0; i < 10; ++i) copies.Add(File("Spark"))->Transform()->SetLocalScale({2, 2, 2});
    Step();
    EXPECT_FALSE(copies[0]);
    EXPECT_FALSE(copies[1]->ActiveSelf());
    EXPECT_EQ(mPool->GetPool("Spark"), copies[1]);
    EXPECT_TRUE(copies[1]->ActiveInHierarchy());
    EXPECT_EQ(copies[1]->Transform()->LocalScale(), Vector3::One());

    SceneObject::DestroyImmediate(copies[2]);
    // The destroyed copy is next in line. The first query meets it, drops it and answers no; the
    // second finds the live copy behind it.
    EXPECT_FALSE(mPool->InPool("Spark"));
    EXPECT_TRUE(mPool->InPool("Spark"));
}

TEST_F(Pools, NeverHandOutADoomedOrTwiceFiledCopy) {
    const Ref<SceneObject> doomed = SceneObject::Create("Spark");
    mPool->AddPool(doomed, true);
    // The object still exists until the Step below, so the pool has to refuse it by itself and
    // cannot rely on it being gone.
    EXPECT_FALSE(mPool->GetPool("Spark"));
    Step();
    EXPECT_FALSE(doomed);

    // File has already put the object in once. Filing it again must not add a second entry, or two
    // callers would share one object.
    mPool->AddPool(File("Spark"));
    EXPECT_TRUE(mPool->GetPool("Spark"));
    EXPECT_FALSE(mPool->GetPool("Spark"));
}

// An effect that ends in the teardown of the scene that holds the pool, as when the game quits, is not filed under
// the dying cache: it goes too, and nothing is logged.
class GivesItselfBackWhenDestroyed : public Component {
public:
    Ref<PoolManager> pool;
    Ref<SceneObject> effect;
    void OnDestroyed() override { pool->AddPool(effect); }
};

TEST_F(Pools, ACopyGivenBackWhileThePoolIsTornDownGoesWithIt) {
    const Ref<SceneObject> effect = SceneObject::Create("FocusGlow");
    const Ref<SceneObject> holder = SceneObject::Create("Holder", mPool->Transform());
    const Ref<GivesItselfBackWhenDestroyed> giver = holder->AddComponent<GivesItselfBackWhenDestroyed>();
    giver->pool = mPool;
    giver->effect = effect;
    const LogCapture log;
    // The holder is a child of the pool's object and goes down with it, which makes OnDestroyed
    // file the effect in the middle of the teardown.
    SceneObject::Destroy(mPool->Object());
    Step();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_FALSE(effect);
}

TEST_F(Pools, ClearingSparesPlayersAndKeepAliveNamesOfTheSameCase) {
    // The row without "Res" keeps nothing alive.
    mTables.AddRows("preload_skill", {"Job='1' Res='Fire'", "SkillId='7' Res='ice'", "Job='2'"});
    PreloadData().Init();
    PreloadData().Clear();
    const Ref<CacheManager> caches = Spawn<CacheManager>();
    for (const char* path : {"effect/fire", "effect/ice"}) caches->AddCacheObject(path, 1);
    caches->AddStaticCacheObject("panel", 1);
    const auto player = File("Prefab/Character/Role/10010001_1"), fire = File("Effect/Fire"), ice = File("Effect/Ice");
    CountResets<ISkillEffectCount> effects;
    CountResets<IBuffEffectCount> buffs;
    const InstalledFake<ISkillEffectCount> installedEffects(effects);
    const InstalledFake<IBuffEffectCount> installedBuffs(buffs);

    mPool->Clear();
    Step();
    EXPECT_TRUE(player && fire && !ice);
    // Names match by exact case, so the two stores come out opposite. "Fire" saves the pooled
    // "Effect/Fire" but not the cached "effect/fire", and "ice" saves the cached "effect/ice" but
    // not the pooled "Effect/Ice". The static cache is left alone.
    EXPECT_TRUE(caches->InCache("effect/ice") && !caches->InCache("effect/fire") && caches->InStaticCache("panel"));
    // The effects that counted are gone with the pools.
    EXPECT_EQ(effects.resets, 1);
    EXPECT_EQ(buffs.resets, 1);
}

TEST_F(Pools, PreloadListsFollowTheEffectQuality) {
    mTables.AddRows("preload_res", {"Res='a'", "Res='b'", "Res='a'"});
    mTables.AddRows("partner_preload", {"Skill='5' Res='x' IsEffect='1'", "Skill='5' Res='y'", "Skill='5' Res='y'"});
    mTables.AddRows("preload_skill", {"Job='1' Res='p'", "Job='1' Res='p'", "Job='2' SkillId='9' Res='q'"});
    // The quality is changed between Init and the reads to show when each path is built. Partner
    // paths are fixed during Init and stay at Low, while job and skill paths are built on reading
    // and give Mid.
    PlayerPrefsManager::Instance()->SetEffectQuality("Low");
    PreloadData().Init();
    PlayerPrefsManager::Instance()->SetEffectQuality("Mid");

    EXPECT_THAT(PreloadData::GetPreloadList(), ElementsAre("a", "b"));
    // Just the row marked as an effect gets the prefix, and the repeated "y" stays, whereas the
    // general and job lists drop repeats.
    EXPECT_THAT(*PreloadData::GetPreloadPartnerList(5), ElementsAre("Prefab/Effect/Low/x", "y", "y"));
    EXPECT_THAT(*PreloadData::GetJobRes(1), ElementsAre("Prefab/Effect/Mid/p"));
    EXPECT_THAT(*PreloadData::GetSkillRes(9), ElementsAre("Prefab/Effect/Mid/q"));
    // The row with both a job and a skill is filed under the skill alone, so job 2 has no list at
    // all.
    EXPECT_FALSE(PreloadData::GetJobRes(2));
}

TEST_F(Pools, HighResolutionPathsWaitForInit) {
    PlayerPrefsManager::Instance()->SetUseHighRes(true);
    // Saving the preference changes nothing yet; the prefix is taken up when Init runs.
    EXPECT_EQ(ResourcesDefine::GetSkillEffectPath(), "Prefab/Effect/");
    ResourcesDefine::Init();
    EXPECT_EQ(ResourcesDefine::GetSkillEffectPath(), "HighRes/Prefab/Effect/");
}

TEST_F(Pools, AStreamedCloneLivesJustAsLongAsItHasUsers) {
    const Ref<SceneObject> tree = SceneObject::CreateDormant("Tree");
    SceneObjResManager clones;
    clones.AddSceneObj("tree");
    // Adds a second user by hand, so the clone must survive the first DestroySceneObj and go with
    // the next.
    ++clones.GetCloneObjRes("tree")->Index;
    clones.CloneSceneObj("tree", tree);
    clones.CloneSceneObj("tree", tree);
    clones.DestroySceneObj("tree");
    Step();
    EXPECT_EQ(SceneObject::Find("Tree(Clone)"), clones.GetCloneObjRes("tree")->CloneObj) << "the first was replaced";

    clones.DestroySceneObj("tree");
    // One call more than there are users: the count stops at zero instead of going negative.
    // Cloning with no users left then creates nothing.
    clones.DestroySceneObj("tree");
    clones.CloneSceneObj("tree", tree);
    Step();
    EXPECT_EQ(clones.GetCloneObjRes("tree")->Index, 0);
    EXPECT_FALSE(SceneObject::Find("Tree(Clone)"));
}

TEST(ObjectPools, QueueAnObjectOnce) {
    std::string calls;
    ObjectPool<int> pool;
    pool.OnCreateNewObject = [next = 0]() mutable { return ++next; };
    pool.OnUseObjectStatus = [&](int object, bool inUse) { calls += fmt::format("{}{} ", inUse ? '+' : '-', object); };
    pool.OnDestroyObject = [&](int object) { calls += fmt::format("x{} ", object); };
    const int first = pool.GetCacheInstance(), second = pool.CreateNewInstance();
    for (const int object : {first, second, second}) pool.FreeCacheInstance(object);
    pool.GetCacheInstance();
    pool.Release();
    // Object 2 comes from CreateNewInstance and so has no "+2". Freeing it twice reports "-2"
    // twice but queues it once, as the single "x2" shows. Object 1 was freed first and is handed
    // out first, and being in use it is spared by Release.
    EXPECT_EQ(calls, "+1 -1 -2 -2 +1 x2 ");
}

}  // namespace
}  // namespace kage
