// The effect instance: its lifetime, following, warnings and the count of live skill effects.
#include "effects_fixture.h"
#include "engine/particles/particle_system.h"
#include "fx/particle_scaler.h"

namespace kage {
namespace {

using testing::IsEmpty;

// Plays effects through EffectManager and PoolManager and checks when an instance goes back to the
// pool, what it follows and how the static count of live skill effects moves. Play starts an
// effect by path and hands back its component; Tick then steps the engine and the manager, which
// is when lifetimes, followed transforms and warnings take effect. The outcome is read from the
// active flag of the instance's object. Because the pool hands the same instance out again, a
// later Play in a test can return the component of an earlier one.
class EffectInstanceTest : public EffectTest {
protected:
    // A spark played by path at the origin for `seconds`, taken from the pool or loaded.
    Ref<ISkillEffect> Play(float seconds, Ref<IUnitObject> sender = nullptr, Ref<SceneTransform> t = nullptr,
                           bool bandP = false, bool bandR = false, bool isSkill = false) {
        // The shelf answers at once unless `later` is set, so Record() has already added the
        // instance to mPlayed when this call returns and RemoveLast() can take it.
        mEffects->PlayEffect(sender, t, {}, bandP, bandR, "Spark", false, Record(), 0, seconds, 0, false, isSkill);
        return EffectOf(mPlayed.RemoveLast());
    }
    bool Pooled(const Ref<ISkillEffect>& effect) const { return !effect->Object()->ActiveSelf(); }

    // Registered on the shelf before the test body runs. Without it Play would find no template,
    // no callback would run and mPlayed would have no last entry to take.
    const Ref<SceneObject> mSpark = Template("Spark");
};

TEST_F(EffectInstanceTest, GoesBackOnceItsLifetimeIsReachedOrPassed) {
    const Ref<ISkillEffect> at0 = Play(0);
    Tick(1, 0.25);
    EXPECT_TRUE(Pooled(at0)) << "a lifetime of 0 ends in the first frame";

    // 0.25 and 0.5 are exact in binary, so the elapsed time is 0.25 after one frame and exactly
    // 0.5 after two: the second frame lands on the lifetime and not past it.
    const Ref<ISkillEffect> atOne = Play(0.5f);
    EXPECT_EQ(atOne, at0) << "the pooled instance is reused";
    Tick(1, 0.25);
    EXPECT_FALSE(Pooled(atOne));
    Tick(1, 0.25);
    EXPECT_TRUE(Pooled(atOne)) << "an elapsed time equal to the lifetime ends it";
}

TEST_F(EffectInstanceTest, FollowsItsTransformUntilThatIsHiddenOrDestroyed) {
    const Ref<SceneObject> hand = SceneObject::Create("Hand");
    // The player binds nothing for BandR alone; steps that place their own instances set it so.
    const Ref<ISkillEffect> turning = Play(10);
    turning->SetBandTransform(hand->Transform());
    turning->SetBandR(true);
    const Ref<ISkillEffect> following = Play(10, nullptr, hand->Transform(), true, false);
    // With AutoPool off, the return checked further down must come from the hidden hand, which
    // overrides the flag.
    following->SetAutoPool(false);
    hand->Transform()->SetPosition({3, 0, 0});
    hand->Transform()->SetEulerAngles({0, 90, 0});
    Tick();
    EXPECT_EQ(following->Transform()->Position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(turning->Transform()->Position(), Vector3()) << "BandR alone keeps the position";
    EXPECT_NEAR(turning->Transform()->EulerAngles().y, 90, 1e-3);

    hand->SetActive(false);
    Tick();
    EXPECT_TRUE(Pooled(following) && Pooled(turning)) << "a hidden transform returns them, AutoPool or not";

    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Ref<ISkillEffect> stays = Play(1, nullptr, other->Transform(), true);
    SceneObject::Destroy(other);
    // The lifetime of 1 s has to outlast these 3 frames and end within the 33 of both ticks, which
    // holds while a frame lasts at least 1/33 s and less than 1/3 s.
    Tick(3);
    EXPECT_FALSE(Pooled(stays)) << "a destroyed transform only stops the following";
    Tick(30);
    EXPECT_TRUE(Pooled(stays));
}

TEST_F(EffectInstanceTest, WithoutAutoPoolItStaysUnboundAndRestoredAtTheEnd) {
    // Hung on the template before the first Play, so that the loaded instance carries its own
    // copy, which is `played` below.
    const Ref<ParticleSystem> particles =
        SceneObject::Create("Burst", mSpark->Transform())->AddComponent<ParticleSystem>();
    particles->main.startSize = {2, 0.5f};
    const Ref<SceneObject> hand = SceneObject::Create("Hand");
    const Ref<ISkillEffect> effect = Play(0.1f, nullptr, hand->Transform(), true);
    effect->SetAutoPool(false);
    effect->SetScale(2);
    // Each scale applies to the size as made: 2 * 3 = 6, where compounding would give 2 * 2 * 3 =
    // 12. The variation is left at 0.5.
    effect->SetScale(3);
    const Ref<ParticleSystem> played = effect->Object()->GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(played->main.startSize.constant, 6) << "scales do not compound";
    EXPECT_EQ(played->main.startSize.variation, 0.5f);
    Tick(5);
    EXPECT_FALSE(Pooled(effect));
    EXPECT_FALSE(effect->BandTransform());
    EXPECT_EQ(played->main.startSize.constant, 2);

    // Given back scaled, by its hidden transform or by its owner, it comes to its next use with its particles as made.
    for (const bool byOwner : {false, true}) {
        // On the first pass this gives back the instance that stayed out above; on the second it
        // is already pooled and the call is a repeat. The hand must be active again before Play,
        // since a hidden transform sends its effect back.
        mPool->AddPool(effect->Object());
        hand->SetActive(true);
        const Ref<ISkillEffect> buff = Play(10, nullptr, hand->Transform(), true);
        // `played` belongs to `effect`, so the size check below means something only if the pool
        // hands out that same instance.
        ASSERT_EQ(buff, effect);
        buff->SetScale(2);
        if (byOwner) {
            mPool->AddPool(buff->Object());
        } else {
            hand->SetActive(false);
            Tick();
        }
        ASSERT_TRUE(Pooled(buff));
        EXPECT_EQ(played->main.startSize.constant, 2) << (byOwner ? "by its owner" : "by its transform");
    }
}

TEST_F(EffectInstanceTest, AWarningLeavesWhenItsUnitDiesOrItsNpcsCastIsCancelled) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID(5, 1));
    const Ref<NpcObject> bystander = Unit<NpcObject>("Bystander", ObjID(6, 1));
    const Ref<RoleObject> player = Unit<RoleObject>("Player", ObjID(7, 1));
    List<Ref<ISkillEffect>> npcWarnings;
    for (int angle = 0; angle < 3; ++angle) {
        const Ref<ISkillEffect> warning = Play(10);
        warning->SetWarning(true);
        warning->SetSender(npc);
        npcWarnings.Add(warning);
    }
    const Ref<ISkillEffect> other = Play(10);
    other->SetWarning(true);
    other->SetSender(bystander);
    const Ref<ISkillEffect> players = Play(10);
    players->SetWarning(true);
    players->SetSender(player);
    Tick();

    // The event carries the ObjID of the unit whose cast stops. It matches the sender of three
    // warnings, which all have to go, and not the bystander's (6, 1).
    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(ObjID(5, 1)));
    Tick();
    for (const Ref<ISkillEffect>& warning : npcWarnings) EXPECT_TRUE(Pooled(warning)) << "every one of them";
    EXPECT_FALSE(Pooled(other));
    // Five warnings were started and two are still out, yet one listener remains: the returned
    // ones no longer listen, and not every live warning does.
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::Skill_Cancel), 1);

    // A unit without its DataObject counts as dead. No event tells the warning, which finds out in
    // its next frame.
    player->DataObject = nullptr;
    Tick();
    EXPECT_TRUE(Pooled(players)) << "the frame after its unit dies";
}

TEST_F(EffectInstanceTest, ATakenInstanceForgetsItsUseAsAWarningOrByAnOwner) {
    const Ref<ISkillEffect> warning = Play(10);
    warning->SetWarning(true);
    warning->SetAutoPool(false);
    // Given back with both flags still set, so they have to be cleared before the next Play hands
    // the instance out.
    mPool->AddPool(warning->Object());

    const Ref<ISkillEffect> plain = Play(0.2f);
    ASSERT_EQ(plain, warning);
    EXPECT_FALSE(plain->Warning());
    Tick();
    EXPECT_FALSE(Pooled(plain)) << "a warning without a sender would have gone at once";
    Tick(10);
    EXPECT_TRUE(Pooled(plain)) << "and one without AutoPool never";
}

TEST_F(EffectInstanceTest, CountsALiveSkillEffectOnceAndLetsGoOfItOnce) {
    const Ref<ISkillEffect> effect = Play(10, nullptr, nullptr, false, false, true);
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 1);
    effect->SetIsEmptyEffect(false);
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 1) << "writing it twice counts it once";

    // Deactivating and destroying can each end an effect's part in the count. Done one after the
    // other they must take off 1 in all, so the result is 0 and not -1.
    effect->Object()->SetActive(false);
    SceneObject::Destroy(effect->Object());
    Step();
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 0) << "deactivated, then destroyed";

    // A pooled instance that the pool's limit destroys has already left the count.
    const Ref<ISkillEffect> first = Play(10, nullptr, nullptr, false, false, true);
    Play(10, nullptr, nullptr, false, false, true);
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 2);
    // Pooling takes the count from 2 to 1. The destruction that follows must not take it to 0,
    // because the second effect is still live.
    mPool->AddPool(first->Object());
    SceneObject::Destroy(first->Object());
    Step();
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 1);

    const Ref<ISkillEffect> placeholder = Play(10);
    // Written in this order, the effect is for a moment a skill effect not yet marked as a
    // placeholder. The count must still come out at 1.
    placeholder->SetIsSkill(true);
    placeholder->SetIsEmptyEffect(true);
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 1) << "the placeholder is never counted";
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

}  // namespace
}  // namespace kage
