// The will gauge between the server's reports, the refill effect of a boss, the camp bell, and the world-war marks.
#include <cmath>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/core/game_data.h"
#include "engine/core/engine.h"
#include "fx/effect_manager.h"
#include "resources/pool_manager.h"
#include "resources/resources_define.h"
#include "support/game/model_shelf.h"
#include "unit/anim/animator_component.h"
#include "unit/base/internal/will_rules.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

class ProbeNpc : public NpcObject {
public:
    Ref<SceneObject> WillLoop() const { return mWillLoopEffect; }
    Ref<SceneTransform> Bell() const { return mSuperEffect; }
};

class ProbePlayer : public PlayerObject {
public:
    Ref<SceneTransform> Bell() const { return mSuperEffect; }
};

class UnitWill : public UnitTest {
protected:
    UnitWill() {
        Engine::SetTargetFrameRate(30);
        mModels->model = SceneObject::CreateDormant("Loaded");
        IResManager::SetInstance(mModels);
    }
    ~UnitWill() override {
        IResManager::SetInstance(nullptr);
        IUnitObject::mSuperMenEffectID.Clear();
        GameData::mGameDataDic.Clear();
        SkillData::mSkillEffectInfoDic.Clear();
    }

    static Shared<GameSceneObj> Gauge(int will, int max, int recover) {
        const Shared<GameSceneObj> data = ServerObject();
        SetInt(*data, "Will", will);
        SetInt(*data, "MaxWill", max);
        SetInt(*data, "WillRecoverTime", recover);
        return data;
    }
    template <class T>
    Ref<T> WithModel(Ref<T> unit) {
        unit->ModelObject = SceneObject::Create("Model", unit->Object()->Transform());
        return unit;
    }

    Ref<SceneObject> mLaunch = SceneObject::Create("Launch");
    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<ClientEventManager> mEvents = mLaunch->AddComponent<ClientEventManager>();
    Ref<ModelShelf> mModels = mLaunch->AddComponent<ModelShelf>();
};

TEST_F(UnitWill, TheStepOfARefillIsANumberWhateverTheServerOrTheEngineSays) {
    const struct {
        int max, time, fps;
        float step;
    } cases[] = {
        {300, 2000, 30, 5},
        {300, 2000, 60, 2.5f},
        // No target rate paces the refill at the engine's default.
        {300, 2000, 0, 5},
        {300, 2000, -1, 5},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(WillFrameAdd(c.max, c.time, c.fps), c.step) << c.fps;
    EXPECT_EQ(WillRate(10, 0), 0);
    EXPECT_EQ(WillRate(150, 300), 0.5f);
    EXPECT_TRUE(WillRefills(3) && WillRefills(7) && WillRefills(15));
    EXPECT_FALSE(WillRefills(1));
}

TEST_F(UnitWill, AnEmptyGaugeRefillsFrameByFrameAndEndsOnThePassingTick) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(Gauge(0, 300, 2000));
    player->SetWillInfo(2000);
    EXPECT_TRUE(player->mWillAdding);
    EXPECT_EQ(player->mWillFrameAdd, 5);
    for (int tick = 0; tick < 60; ++tick) player->WillAdd();
    EXPECT_EQ(player->mCurrentWill, 300);
    EXPECT_TRUE(player->mWillAdding);
    player->WillAdd();
    EXPECT_EQ(player->mCurrentWill, 300);
    EXPECT_FALSE(player->mWillAdding);
    EXPECT_EQ(player->mWillRate, 1);

    // A gauge without a maximum shows an empty bar, not NaN.
    const Ref<PlayerObject> none = MakeUnit<PlayerObject>(Gauge(0, 0, 0));
    none->SetWillInfo(0);
    EXPECT_EQ(none->mWillRate, 0);
}

TEST_F(UnitWill, ABossShowsItsPooledRefillEffectAndHidesItWhenFull) {
    const Ref<ProbeNpc> boss = WithModel(MakeUnit<ProbeNpc>(Gauge(0, 10, 100)));
    boss->NpcType = 3;
    boss->AnimatorComponent = boss->ModelObject->AddComponent<AnimatorComponent>();
    const Ref<SceneObject> loop = SceneObject::Create(ResourcesDefine::GetWillLoopEffect());
    mPool->AddPool(loop);
    boss->SetWillInfo(100);
    // The pooled one is kept, so that it can be hidden again.
    ASSERT_EQ(boss->WillLoop(), loop);
    EXPECT_TRUE(loop->ActiveSelf());
    while (boss->mWillAdding) boss->WillAdd();
    EXPECT_FALSE(loop->ActiveSelf());
    // A second refill shows the same one rather than another copy.
    boss->SetWillInfo(100);
    EXPECT_EQ(boss->WillLoop(), loop);
    EXPECT_TRUE(loop->ActiveSelf());

    // A world boss refills but does not follow the server's "Will" changes.
    const Ref<ProbeNpc> world = WithModel(MakeUnit<ProbeNpc>(Gauge(0, 10, 100)));
    world->NpcType = 15;
    SetInt(*world->DataObject, "Will", 4);
    world->OnNpcWillChange(world->DataObject);
    EXPECT_EQ(world->mCurrentWill, 0);
}

TEST_F(UnitWill, OneBellIsShownAtATimeAndGoesBackUnderItsPath) {
    GameData::mGameDataDic.Set("SmallBellEffect", "71,72");
    for (const int id : {71, 72}) {
        const Shared<SkillEffectInfo> row = MakeShared<SkillEffectInfo>();
        row->mSkillEffectPath = "Bell" + std::to_string(id);
        SkillData::mSkillEffectInfoDic[id] = row;
    }
    const Ref<ProbePlayer> player = WithModel(MakeUnit<ProbePlayer>(ServerObject()));
    const std::string first = ResourcesDefine::GetSkillEffectPath() + "Bell71";
    player->ShowSupman(0);
    ASSERT_TRUE(player->Bell());
    const Ref<SceneTransform> shown = player->Bell();
    EXPECT_EQ(shown->Object()->Name(), first);
    player->ShowSupman(0);
    EXPECT_EQ(player->Bell(), shown);
    player->ShowSupman(2);
    EXPECT_EQ(player->Bell(), shown);

    // The other camp's bell replaces this one, which waits in the pool under its path.
    player->ShowSupman(1);
    EXPECT_NE(player->Bell(), shown);
    EXPECT_TRUE(mPool->InPool(first));
    player->HideSupman();
    EXPECT_FALSE(player->Bell());
    EXPECT_TRUE(mPool->InPool(ResourcesDefine::GetSkillEffectPath() + "Bell72"));
}

// The fixed-position effects are the model's children "1" to "3", found on the first call and switched by index.
TEST_F(UnitWill, FixedPositionEffectsSwitchByIndexOnTheFirstModelOnly) {
    const Ref<ProbeNpc> npc = WithModel(MakeUnit<ProbeNpc>(ServerObject()));
    List<Ref<SceneObject>> children;
    for (const char* name : {"1", "2", "3"}) {
        children.Add(SceneObject::Create(name, npc->ModelObject->Transform()));
        children.Last()->SetActive(false);
    }
    const auto active = [&children] {
        std::vector<bool> on;
        for (const Ref<SceneObject>& child : children) on.push_back(child->ActiveSelf());
        return on;
    };
    npc->PlayNpcFixedPosEffectByIndex(0);
    npc->PlayNpcFixedPosEffectByIndex(4);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    npc->PlayNpcFixedPosEffectByIndex(2);
    npc->PlayNpcFixedPosEffectByIndex(3);
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true}));
    npc->EndPlayNpcFixedPosEffect();
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));

    // A later model's children are not looked for again.
    npc->ModelObject = SceneObject::Create("Other", npc->Object()->Transform());
    const Ref<SceneObject> later = SceneObject::Create("1", npc->ModelObject->Transform());
    later->SetActive(false);
    npc->PlayNpcFixedPosEffectByIndex(1);
    EXPECT_FALSE(later->ActiveSelf());
    EXPECT_TRUE(children[0]->ActiveSelf());
}

TEST_F(UnitWill, TheWorldWarMarksRaiseTheirEventsOnlyWhereTheyShould) {
    Shared<List<Any>> seals = MakeShared<List<Any>>(), squads = MakeShared<List<Any>>(),
                      bosses = MakeShared<List<Any>>();
    mEvents->AddEventListener(ClientEventDefine::QueltoSealStatus, [seals](const Any& a) { seals->Add(a); });
    mEvents->AddEventListener(ClientEventDefine::MainPanelSkillDesBtnEvent, [squads](const Any& a) { squads->Add(a); });
    mEvents->AddEventListener(ClientEventDefine::SealBossStatusChangeEvent, [bosses](const Any& a) { bosses->Add(a); });

    const Ref<ProbePlayer> player = MakeUnit<ProbePlayer>(ServerObject());
    for (const int squad : {1, 2, 3}) {
        SetInt(*player->DataObject, "WorldWarSquadType", squad);
        player->WorldWarSquadTypeChange(player->DataObject);
        EXPECT_EQ(player->mWorldWarTeamStatus, squad);
    }
    // Only the local player's squads raise it.
    EXPECT_EQ(squads->Count(), 0);

    // A seal that ends outside the world-war scene raises nothing; an effect that arrives after the end goes back.
    Var none;
    none.SetObject(ObjID::zero);
    player->DataObject->UpdateProperty("WorldWarSealTarget", none);
    player->WorldWarSealTargetChange(player->DataObject);
    EXPECT_EQ(seals->Count(), 0);
    const Ref<SceneObject> late = SceneObject::Create("Seal");
    player->LoadSealEffect(late);
    EXPECT_FALSE(player->mWorldSealEffect);
    EXPECT_TRUE(mPool->InPool("Seal"));

    // A seal that moves to another object shows one effect: the one it showed goes back to the pool.
    GameData::mGameDataDic.Set("ChargeEnergyEffect", "81");
    const Shared<SkillEffectInfo> row = MakeShared<SkillEffectInfo>();
    row->mSkillEffectPath = "Seal81";
    SkillData::mSkillEffectInfoDic[81] = row;
    ASSERT_TRUE(mLaunch->AddComponent<EffectManager>());
    WithModel(player);
    const auto sealOn = [&player](uint32_t target) {
        Var at;
        at.SetObject(ObjID{target, 1});
        player->DataObject->UpdateProperty("WorldWarSealTarget", at);
        player->WorldWarSealTargetChange(player->DataObject);
        return player->mWorldSealEffect;
    };
    const Ref<SceneObject> first = sealOn(9);
    ASSERT_TRUE(first);
    const Ref<SceneObject> second = sealOn(10);
    ASSERT_TRUE(second);
    // Given back, the first is taken again for the new seal or waits in the pool.
    EXPECT_TRUE(second == first || mPool->InPool(first->Name()));

    // Without the local player the screen hears a seal of 0.
    player->OnBossSealChange(7);
    ASSERT_EQ(bosses->Count(), 1);
    EXPECT_EQ((*bosses)[0].TryAs<int>(), 0);
}

}  // namespace
}  // namespace kage
