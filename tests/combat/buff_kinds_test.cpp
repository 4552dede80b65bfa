// What each buff kind does to its unit or to the local player, and undoes at its end; and the bell's countdown.
#include "combat/buff_kinds.h"

#include "buff_fixture.h"
#include "camera/vex_black_camera.h"
#include "camera/vex_color_gray.h"
#include "combat/bell_buff_cd_setter.h"
#include "combat/buff_screen_kinds.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "fx/nc_visible.h"
#include "scene/quality_manager.h"
#include "unit/anim/fight_component.h"
#include "unit/player/role_control_manager.h"

namespace kage {
namespace {

// Runs each buff by hand: Start makes it, End finishes it, and the checks look at what the local
// player or the unit is left with. The config id of each row set up here is the number of its
// type, so a start with id 3 gives a BuffType_3 buff.
class BuffKindsTest : public BuffTest {
protected:
    BuffKindsTest() {
        SyncClock();
        for (BuffType type : {BuffType_3, BuffType_7, BuffType_8, BuffType_18, BuffType_19}) BuffRow(type, type);
    }
    // The factory takes the uid first and the config id second, the other way round from this
    // helper. No "buff_rec" row stands behind such a buff, so nothing else gives it a length and
    // ten seconds are written in by hand.
    Shared<IBuff> Start(const Ref<IUnitObject>& unit, int64_t configId, int64_t uid) {
        const Shared<IBuff> buff = IBuff::CreateBuff(uid, configId, unit);
        buff->ExcuteTime = buff->ContinueTime = 10;
        unit->BuffComponent->AddBuff(buff);
        return buff;
    }
    // The buff leaves the unit's list before it is pooled, because pooling is what runs its end.
    // By then the list holds just the buffs that still last.
    void End(const Ref<IUnitObject>& unit, const Shared<IBuff>& buff) {
        unit->BuffComponent->GetAllBuffList()->Remove(buff);
        mEffects->PoolIBuff(buff);
    }

    // These members are built before the constructor's body runs and in this order, so the control
    // manager exists when the units are made. BuffUnit registers a RoleObject as the local player;
    // mOther is a PlayerObject and stays a stranger.
    const Ref<RoleControlManager> mControl = Spawn<RoleControlManager>("Control");
    const Ref<RoleObject> mRole = BuffUnit<RoleObject>("Role", {1, 1});
    const Ref<PlayerObject> mOther = BuffUnit<PlayerObject>("Other", {3, 1});
};

TEST_F(BuffKindsTest, OnlyTheLocalPlayersLastReversalEndsTheReversedStick) {
    const Shared<IBuff> others = Start(mOther, 3, 1);
    EXPECT_FALSE(mControl->mDirectionRevert) << "another unit's start turns nothing on";
    const Shared<IBuff> first = Start(mRole, 3, 2);
    const Shared<IBuff> second = Start(mRole, 3, 3);
    EXPECT_TRUE(mControl->mDirectionRevert);
    End(mOther, others);
    EXPECT_TRUE(mControl->mDirectionRevert) << "another unit's end leaves the player's own reversal";
    End(mRole, first);
    EXPECT_TRUE(mControl->mDirectionRevert) << "the player's other reversal still lasts";
    End(mRole, second);
    EXPECT_FALSE(mControl->mDirectionRevert);
}

TEST_F(BuffKindsTest, MarksForTheCombatScreenComeAndGoWithTheirBuffs) {
    for (uint16_t id : {ClientEventDefine::BuffWillLockAdd, ClientEventDefine::BuffWillLockDel,
                        ClientEventDefine::BuffGreySkillAdd, ClientEventDefine::BuffGreySkillDel})
        Listen(id);
    // Start and End nested in one line give the buff a whole life, so each such line can raise one
    // add and one del event.
    End(mOther, Start(mOther, 19, 1));
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffGreySkillAdd), 0) << "only the local player's skills grey";
    End(mRole, Start(mRole, 19, 2));
    End(mOther, Start(mOther, 18, 3));
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffGreySkillAdd), 1);
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffGreySkillDel), 1);
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffWillLockAdd), 1);
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffWillLockDel), 1);
    // The last event raised is the del of buff 3, whose argument is the ident of the unit that
    // carried it, here {3, 1}.
    EXPECT_EQ(mRaised.Last().second.As<ObjID>(), mOther->Ident);
}

TEST_F(BuffKindsTest, TheLiftRaisesTheUnitAndTheEndEffectPlaysOnlyWithAnId) {
    mOther->SetPosition({2, 3, 4});
    const Shared<IBuff> lift = Start(mOther, 7, 1);
    EXPECT_FLOAT_EQ(mOther->Position().y, 4);

    // The row is shared by both buffs and changed between their starts. When withEffect ends, the
    // row already says 0, yet its effect plays: the id has to be taken while the buff starts, not
    // looked up at its end.
    SkillData::mBuffInfoDic[8]->mEffectAdd = 501;
    const Shared<IBuff> withEffect = Start(mOther, 8, 2);
    SkillData::mBuffInfoDic[8]->mEffectAdd = 0;
    const Shared<IBuff> without = Start(mOther, 8, 3);
    End(mOther, without);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
    End(mOther, withEffect);
    EXPECT_EQ(SceneObject::FindComponents<ISkillEffect>().Count(), 1);
}

TEST_F(BuffKindsTest, OnlyTheLocalPlayersGreyBuffsGreyTheScreenUntilTheLastEnds) {
    Spawn<QualityManager>("Quality");
    mPrefs->SetGameOptions_Quality("High");
    const Ref<Camera> camera = Spawn<Camera>("GameSceneCamera");
    mCameras->mCurrentCamera = camera;
    BuffRow(4, BuffType_4);
    // The camera may have no grey component until the first grey buff of the player, so a missing
    // component counts as not grey.
    const auto grey = [&] {
        const Ref<VexColorGray> effect = camera->Object()->GetComponent<VexColorGray>();
        return effect && effect->Enabled();
    };
    // These buffs go through "buff_rec" rows and the component's record callbacks instead of Start
    // and End, so the test also covers the path from the record to the screen.
    AddBuffRow(mOther, 4, 1, kNow + 5000);
    EXPECT_FALSE(grey()) << "another player's grey buff";
    AddBuffRow(mRole, 4, 2, kNow + 5000);
    AddBuffRow(mRole, 4, 3, kNow + 9000);
    EXPECT_TRUE(grey());
    RemoveBuffRow(mOther, 0);
    // Deleting a row moves the later ones up. The first removal of row 0 ends uid 2, and the
    // second one, again at row 0, ends uid 3.
    RemoveBuffRow(mRole, 0);
    EXPECT_TRUE(grey()) << "the player's other grey buff still lasts";
    RemoveBuffRow(mRole, 0);
    EXPECT_FALSE(grey());

    // With notify false the row is in the record but the component isn't told. Ten frames of
    // ticking reach its tenth-frame work, which has to find the row by itself.
    AddBuffRow(mRole, 4, 4, kNow + 5000, 1, 0, false);
    TickBuffs(mRole);
    EXPECT_TRUE(grey()) << "a grey buff that the first scan finds";
}

TEST_F(BuffKindsTest, OnlyTheLocalPlayersBlackCameraBuffsFadeTheMaskInAndOut) {
    Spawn<QualityManager>("Quality");
    mPrefs->SetGameOptions_Quality("High");
    const Ref<Camera> camera = Spawn<Camera>("GameSceneCamera");
    mCameras->mCurrentCamera = camera;
    // The mask sits on an inactive child of the current camera. A buff of the local player has to
    // find that child and switch it on, which is why ActiveSelf tells whether a fade was started.
    const Ref<SceneObject> child = SceneObject::Create("PreviewCamera", camera->Transform());
    const Ref<VexBlackCamera> mask = child->AddComponent<VexBlackCamera>();
    child->SetActive(false);
    // The four numbers are fade in 4, fade out 5, stay 30 and end value 170; the last one is
    // checked below as mEndAlpha. Row 16 has the same type but leaves the text empty.
    BuffRow(15, BuffType_15)->mBlackCamera = "4,5,30,170";
    BuffRow(16, BuffType_15);

    const Shared<IBuff> others = Start(mOther, 15, 1);
    EXPECT_FALSE(child->ActiveSelf()) << "another player's buff starts no fade";
    const Shared<IBuff> mine = Start(mRole, 15, 2);
    ASSERT_TRUE(child->ActiveSelf());
    EXPECT_TRUE(mask->mFadeIn);
    EXPECT_EQ(mask->mEndAlpha, 170);
    End(mOther, others);
    EXPECT_TRUE(mask->mFadeIn) << "another player's buff ends none";

    // Without its column the buff starts nothing, and its end still lets the mask go.
    const Shared<IBuff> plain = Start(mRole, 16, 3);
    EXPECT_TRUE(mask->mFadeIn);
    End(mRole, plain);
    EXPECT_FALSE(mask->mFadeIn);
    EXPECT_TRUE(mask->mFadeStay);
    End(mRole, mine);
}

// Serves the interface effects from the same templates.
class InterfaceShelf : public TemplateShelf {
public:
    // The shelf differs from its base just in this call: an interface load is turned into an
    // ordinary one, so it finds its template by path in the same table.
    void LoadUIAsset(std::string_view path, LoadComplete done, Any user, std::string_view extend, bool async) override {
        LoadAsset(path, std::move(done), std::move(user), extend, false, async);
    }
};

TEST_F(BuffKindsTest, OnlyTheLocalPlayersInvisibleBuffShowsTheOverlayUntilItEnds) {
    const Ref<InterfaceShelf> shelf = Spawn<InterfaceShelf>("Interface");
    shelf->templates = mShelf->templates;
    shelf->templates["Prefab/EffectUI/E_10020002_OmegaSkill_1_UI"] = SceneObject::CreateDormant("Overlay");
    // The shelf has to be the current resource manager before a buff starts, or the overlay would
    // be asked for elsewhere.
    IResManager::SetInstance(shelf);
    BuffRow(16, BuffType_16);
    for (const Ref<IUnitObject>& unit : {Ref<IUnitObject>(mRole), Ref<IUnitObject>(mOther)})
        unit->FightComponent = unit->Object()->AddComponent<FightComponent>();

    const Shared<IBuff> others = Start(mOther, 16, 1);
    EXPECT_FALSE(static_cast<BuffRoleInvisible&>(*others).mInvisibleEffect);
    const Shared<IBuff> mine = Start(mRole, 16, 2);
    // The test keeps its own reference, since the buff drops mInvisibleEffect when it ends and the
    // overlay is still to be checked after that.
    const Ref<SceneObject> overlay = static_cast<BuffRoleInvisible&>(*mine).mInvisibleEffect;
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->ActiveSelf());
    End(mOther, others);
    EXPECT_TRUE(overlay->ActiveSelf());
    End(mRole, mine);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(static_cast<BuffRoleInvisible&>(*mine).mInvisibleEffect);
}

TEST_F(BuffKindsTest, TheStoneSlowsWithTheRunSpeedAndNeverRunsBackwards) {
    // Each case holds the run speed, the change to it and the expected playing speed. A run speed
    // of 5 with -2.5 leaves 2.5, and 2.5 / 5 is 0.5. With -7 the quotient would be -0.4, so 0 is
    // expected, as it is for a run speed of zero or less.
    const std::tuple<float, float, float> cases[] = {
        {5, -2.5f, 0.5f}, {5, -5, 0}, {5, -7, 0}, {5, 0, 1}, {0, 0, 0}, {-1, 3, 0},
    };
    for (const auto& [runSpeed, add, speed] : cases) {
        EXPECT_FLOAT_EQ(BuffStone::StoneSpeed(runSpeed, add), speed) << runSpeed << " " << add;
    }
}

TEST_F(BuffKindsTest, TheBellCountsDownTheBuffThatShowsIt) {
    BuffRow(100, BuffType_0, "501");
    BuffRow(101, BuffType_0);
    const Ref<SceneObject> bell = SceneObject::Create("Bell", mOther->ModelObject->Transform());
    const Ref<SceneObject> hides = SceneObject::Create("Hides", bell->Transform());
    hides->AddComponent<NcVisible>()->mDelayTime = 20;
    const Ref<ParticleSystem> burst = bell->AddComponent<ParticleSystem>();
    // A countdown of one-second rounds: the time it skips shows as rounds played.
    const Ref<Animator> countdown = bell->AddComponent<Animator>();
    const auto controller = MakeShared<AnimatorController>();
    AnimatorLayer layer;
    layer.states.Add({.name = "Countdown", .loop = true});
    controller->layers.Add(std::move(layer));
    countdown->SetController(controller);
    bell->AddComponent<ISkillEffect>()->SetSender(mOther);
    const Ref<TS_BellBuffCDSetter> setter = bell->AddComponent<TS_BellBuffCDSetter>();

    // The buff added first doesn't show the bell. Putting the bell in the BuffGo list of the
    // second one makes that buff its owner, so 5 s must win over 12 s even though the other buff
    // is older.
    const Shared<IBuff> first = Start(mOther, 101, 1);
    const Shared<IBuff> shower = Start(mOther, 100, 2);
    first->ExcuteTime = 12;
    shower->ExcuteTime = 5;
    shower->BuffGo->Add(bell);
    setter->DelaySet();
    EXPECT_FLOAT_EQ(burst->main.startDelay, 5);
    EXPECT_FLOAT_EQ(hides->GetComponent<NcVisible>()->mDelayTime, 5);
    EXPECT_NEAR(countdown->CurrentState().normalizedTime, 15, 1e-3) << "the 15 s that have passed of 20";

    // Now no buff owns the bell and the setter falls back to the unit's first buff with 25 s.
    // Since 20 - 25 is negative, no time is skipped and the animator stays at the 15 rounds of the
    // first call.
    shower->BuffGo->Clear();
    shower->ExcuteTime = 0;
    first->ExcuteTime = 25;
    setter->DelaySet();
    EXPECT_FLOAT_EQ(burst->main.startDelay, 25) << "without its own buff the unit's first one counts";
    EXPECT_NEAR(countdown->CurrentState().normalizedTime, 15, 1e-3) << "more time left than 20 s skips nothing";
}

}  // namespace
}  // namespace kage
