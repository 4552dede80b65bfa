// Ten thousand casts of every area kind, cancelled, cut short by their caster's death or outlived by their caster,
// with effects that load late: no step stays in the running list, and no effect or timer stays behind.
#include "combat/area_steps.h"
#include "engine/core/random.h"
#include "steps_fixture.h"

namespace kage {
namespace {

constexpr int kCasts = 10000;
constexpr int kCasters = 12;
constexpr int kPerFrame = 25;

class StepChurnTest : public StepTest {
protected:
    StepChurnTest() {
        for (const char* path : {"Prefab/Effect/Mid/Area", "Prefab/Effect/Mid/Ground", "Prefab/Effect/Mid/Dart",
                                 "Prefab/Effect/Mid/Burst"}) {
            Template(path);
        }
        Row(1, "Area", true, 0.6f)->mBandPosition = true;
        Row(2, "Ground", true, 3);
        Row(3, "Dart", true, 1);
        Row(4, "Burst", true, 0.5f);
        int id = 0;
        for (const char* type : kAreaKinds) {
            ++id;
            const Shared<SkillInfo> skill = AreaSkill(id, type, 0.2f + 0.2f * static_cast<float>(id), "0.1,0.3");
            skill->mSkillCancel = skill->mSkillCancelTotally = id % 2 == 0;
            skill->mSubParam = "-20,20";
            const Shared<SkillStepInfo> step = SkillData::mSkillStepInfoDic[id];
            // Slot 0 bound to the caster on odd kinds, left where it stands on even ones.
            step->mSkillEffect = id % 2 ? 1 : 2;
            step->mSkillEffect1 = 3;
            step->mSkillEffect2 = 4;
            SkillData::mSkillStepParamInfoDic[id]->NextStepTime = 0.1f;
            SkillData::mSkillStepParamInfoDic[id]->mFlySpeed = 0.3f;
            mSkills.Add(skill);
        }
    }

    Ref<IUnitObject> Caster(int index) {
        Ref<IUnitObject>& caster = mCasters[index];
        if (caster) return caster;
        const ObjID ident(static_cast<uint32_t>(100 + index), static_cast<uint32_t>(++mSerial));
        const Vector3 at{static_cast<float>(index), 0, 0};
        if (index == 0) {
            caster = mRole;
        } else if (index % 2) {
            caster = Unit<NpcObject>("Npc", ident, at);
        } else {
            caster = Unit<PlayerObject>("Other", ident, at);
        }
        if (!caster->ModelObject) GiveModel(caster);
        return caster;
    }

    void CastOne() {
        const Ref<IUnitObject> caster = Caster(Random::Range(0, kCasters));
        const Shared<SkillInfo>& skill = mSkills[Random::Range(0, mSkills.Count())];
        const int64_t cast = ++mCastIndex;
        switch (Random::Range(0, 3)) {
            case 0:
                return mEffects->PlaySkill(caster, skill, cast, caster, {1, 0, 1}, cast);
            case 1:
                return mEffects->PlaySkill(caster, skill, cast, List<ObjID>{caster->Ident, ObjID{9, 9}}, cast);
            default:
                return mEffects->PlaySkill(caster, skill, cast, List<Vector3>{{2, 0, 0}, {0, 0, 3}}, cast);
        }
    }

    List<Shared<SkillInfo>> mSkills;
    Ref<IUnitObject> mCasters[kCasters];
    int mSerial = 0;
    int64_t mCastIndex = 0;
};

TEST_F(StepChurnTest, LeavesNoStepEffectOrTimerBehind) {
    Random::Seed(23);
    mShelf->later = true;
    for (int cast = 0; cast < kCasts;) {
        for (int i = 0; i < kPerFrame; ++i, ++cast) CastOne();
        if (Random::Range(0, 25) == 0) mShelf->Deliver();
        const int index = Random::Range(1, kCasters);
        if (const Ref<IUnitObject> caster = mCasters[index]) {
            switch (Random::Range(0, 8)) {
                case 0:  // cancelled
                    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(caster->Ident));
                    break;
                case 1:  // cut short by the caster's death, and back to life later
                    caster->DataObject = nullptr;
                    break;
                case 2:
                    if (!caster->DataObject) caster->DataObject = MakeShared<GameSceneObj>();
                    break;
                case 3:  // outlived by the caster, which another takes the place of
                    SceneObject::Destroy(caster->Object());
                    mCasters[index] = nullptr;
                    break;
                default:
                    break;
            }
        }
        Frame();
    }
    // What loads now arrives after its step has ended.
    Frame(60);
    mShelf->Deliver();
    Frame(120);

    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "every effect is back in the pool";
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 0);
    EXPECT_FALSE(mTimers->HasTimer("TimerID_TimeScaleResume"));
    EXPECT_TRUE(mShelf->pending.IsEmpty());
    // A step object stays listening once it has, so the listeners follow the objects, not the casts.
    EXPECT_LT(mEvents->ListenerCount(ClientEventDefine::Skill_Cancel), kCasts / 20);

    // A scene switch drops the free steps, and their listeners with them.
    mEffects->UnLoad();
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::Skill_Cancel), 0);
}

}  // namespace
}  // namespace kage
