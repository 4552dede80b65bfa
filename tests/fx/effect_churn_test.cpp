// Ten thousand effects played and given back while their owners come and go: nothing stays in use or armed, and no
// pool grows past its cap.
#include "effects_fixture.h"
#include "engine/core/random.h"
#include "engine/core/scene_transform.h"
#include "engine/tween/tween.h"
#include "fx/i_effect.h"
#include "fx/nc_delay.h"
#include "fx/nc_visible.h"

namespace kage {
namespace {

// Plays effects for random owners through eight different calls, 25 a frame, while templates
// arrive late and owners are destroyed and replaced. The fixture builds the templates and rows,
// Owner fills an empty slot when it is asked for, and PlayOne picks the call. After the last batch
// the test delivers what is outstanding, removes the remaining lines and lets time run out. Only
// then do the counters, listeners and pooled copies have to be at rest.
constexpr int kEffects = 10000;
constexpr int kOwners = 12;
// A divisor of kEffects, so that the run is exactly 400 frames.
constexpr int kPerFrame = 25;

class EffectChurnTest : public EffectTest {
protected:
    // Each template gets a part shown after 0.3 s and an end hidden after 0.2 s, so every copy
    // carries timers that could outlive its use.
    EffectChurnTest() {
        for (const char* path : {"Prefab/Effect/Mid/Spark", "Prefab/Effect/Low/Spark", "Prefab/Effect/Ring",
                                 "Prefab/Effect/Circle", "Prefab/Effect/EmptyEffect", "Prefab/Effect/Mid/Beam"}) {
            const Ref<SceneObject> made = Template(path);
            const Ref<SceneObject> late = SceneObject::Create("Late", made->Transform());
            const Ref<NcDelay> delay = made->AddComponent<NcDelay>();
            delay->mDelayTime = 0.3f;
            delay->mDelayTarget = {late};
            SceneObject::Create("start", made->Transform());
            SceneObject::Create("end", made->Transform())->AddComponent<NcVisible>()->mDelayTime = 0.2f;
        }
        Row(1, "Spark", true, 0.5f);
        Row(2, "Ring", false, 1.5f);
        Row(3, "Circle", false, 1);
        Row(4, "Beam", false, 1);
        // Two frames of plays, 50, already exceed this number.
        mScenes->EffectMax = 40;
    }

    Ref<IUnitObject> Owner(int index) {
        Ref<IUnitObject>& owner = mOwners[index];
        if (owner) return owner;
        // The serial grows with each unit made, so a replacement in the same slot never has the
        // ident of the one that left.
        const ObjID ident(static_cast<uint32_t>(100 + index), static_cast<uint32_t>(++mSerial));
        const Vector3 at{static_cast<float>(index), 0, 0};
        if (index == 0) {
            owner = Unit<RoleObject>("Player", ident, at);
        } else if (index % 2) {
            owner = Unit<NpcObject>("Npc", ident, at);
        } else {
            owner = Unit<PlayerObject>("Other", ident, at);
        }
        GiveModel(owner);
        return owner;
    }

    // One of the ways that effects are played, chosen by chance.
    void PlayOne() {
        // The upper bound is exclusive for whole numbers, since kOwners would lie past the array.
        // Owner and other can be the same unit.
        const Ref<IUnitObject> owner = Owner(Random::Range(0, kOwners));
        const Ref<IUnitObject> other = Owner(Random::Range(0, kOwners));
        switch (Random::Range(0, 8)) {
            case 0:
                return mEffects->PlayEffect(owner, 1, false, nullptr);
            case 1:
                return mEffects->PlayEffect(owner, Vector3(), 2, nullptr, true);
            case 2:
                return mEffects->PlayEffect(owner->Position(), 1, owner, true, true, nullptr);
            case 3:
                return mEffects->PlayWarningEffect(owner, 3, Random::Range(0.1f, 1.5f));
            case 4:
                return mEffects->PlayWarningEffect(owner, 3, 1, other);
            case 5:
                return mEffects->PlayEffect(owner, 1, 45.0f, nullptr, 1);
            case 6:
                mEffects->PlayServerEffect(Random::Range(0, 2) ? "LINE_EFFECT1" : "LINE_EFFECT2", 4, owner->Ident,
                                           other->Ident, 2);
                return;
            default:
                mEffects->PlayEffect(owner, owner->Transform(), {}, true, false, "Prefab/Effect/Ring", false, nullptr,
                                     0, Random::Range(0.0f, 1.0f), 0, false, false);
        }
    }

    Ref<IUnitObject> mOwners[kOwners];
    int mSerial = 0;
};

TEST_F(EffectChurnTest, LeavesNothingInUseNorArmedAndNoPoolPastItsCap) {
    Random::Seed(17);
    // Templates now wait for Deliver, which comes in about one frame of three, so an owner can be
    // gone before its effect arrives.
    mShelf->later = true;
    for (int played = 0; played < kEffects;) {
        for (int i = 0; i < kPerFrame; ++i, ++played) PlayOne();
        if (Random::Range(0, 3) == 0) mShelf->Deliver();
        // Owners leave at random moments, and others take their places.
        if (Random::Range(0, 4) == 0) {
            Ref<IUnitObject>& leaving = mOwners[Random::Range(0, kOwners)];
            if (leaving) {
                // Walks a copy, because removing an effect changes the list. Lines go before the
                // unit at either of their ends is destroyed.
                for (const Shared<IEffect>& line : List<Shared<IEffect>>(mEffects->ServerEffects())) {
                    if (line->SenderIdent == leaving->Ident || line->ReceiverIdent == leaving->Ident) {
                        mEffects->RemoveServerEffect("DESTORY_LINE_EFFECT", line->EffectID, line->SenderIdent,
                                                     line->ReceiverIdent);
                    }
                }
                SceneObject::Destroy(leaving->Object());
                // The reference is to the slot itself, so the next Owner call for this index makes
                // a new unit.
                leaving = nullptr;
            }
        }
        Tick();
    }
    // Late arrivals come in before the time runs out, or they would start effects after the
    // checks.
    mShelf->Deliver();
    for (const Shared<IEffect>& line : List<Shared<IEffect>>(mEffects->ServerEffects())) {
        mEffects->RemoveSpecailEffect(line);
    }
    // Six seconds in all, well past the delays of 0.2 and 0.3 s in the templates.
    Tick(120, 0.05);

    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "every effect is back in the pool";
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 0);
    EXPECT_EQ(mEffects->ServerEffects().Count(), 0);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::Skill_Cancel), 0);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::OnChangeEffectColor), 0);

    Map<std::string, int> filed;
    const Ref<SceneTransform> cache = mPool->Transform()->Find("Cache");
    ASSERT_TRUE(cache);
    for (const Ref<SceneTransform>& copy : cache->Children()) {
        // Only inactive copies count as filed, grouped by object name.
        if (!copy->Object()->ActiveSelf()) ++filed[copy->Object()->Name()];
        // The argument includes inactive objects, without which the pooled copies would yield
        // nothing to check.
        for (const Ref<NcDelay>& delay : copy->Object()->GetComponentsInChildren<NcDelay>(true)) {
            EXPECT_FALSE(delay->IsInvoking()) << "a showing armed for a use that has ended";
        }
        for (const Ref<NcVisible>& hider : copy->Object()->GetComponentsInChildren<NcVisible>(true)) {
            EXPECT_FALSE(hider->IsInvoking());
        }
        EXPECT_EQ(Tween::CountOn(copy->Object()), 0);
    }
    // With an empty map the loop below would pass without checking a single pool.
    EXPECT_FALSE(filed.IsEmpty());
    for (const auto& [path, count] : filed) EXPECT_LE(count, mPool->COUNT_MAX) << path;
}

}  // namespace
}  // namespace kage
