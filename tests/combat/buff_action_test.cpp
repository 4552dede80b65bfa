// What buffs do to their unit's animation: a buff's own action, played again whenever the unit is out of the fight
// and ended into idle from the buff state; the ferret's poses, the fear's run, the stone's slowed playback and its
// look.
#include <gmock/gmock.h>

#include "combat/buff.h"
#include "combat/buff_kinds.h"
#include "config/combat/skill_data.h"
#include "net/transport/var.h"
#include "unit/anim/anim_fixture.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

// Drives single buffs by hand, without a buff component or server records, and reads the effect
// off the NPC's animator. The fixture puts one config row for each buff into the static skill
// table, and CreateBuff picks the class from the row's type. A test then alternates the buff's
// update with an animation frame, since a buff only asks for a state and the frame plays it.
// Ending a buff is done in two calls, marking it pooled and then destroying it.
class BuffAction : public AnimTest {
protected:
    BuffAction() {
        const Shared<BuffInfo> row = MakeShared<BuffInfo>();
        row->mId = kSeal;
        row->mBuffType = BuffType_0;
        row->mAction = "Seal";
        SkillData::mBuffInfoDic[kSeal] = row;
        // These three rows carry no action name, so what they play comes from their type and not
        // from the config.
        for (const auto& [id, type] :
             {std::pair{kFear, BuffType_10}, std::pair{kStone, BuffType_12}, std::pair{kFerret, BuffType_6}}) {
            const Shared<BuffInfo> kind = MakeShared<BuffInfo>();
            kind->mId = id;
            kind->mBuffType = type;
            SkillData::mBuffInfoDic[id] = kind;
        }
    }
    // The table is static and would otherwise carry these rows into the next test.
    ~BuffAction() override { SkillData::mBuffInfoDic.Clear(); }

    // One tick of the buff, then the frame that plays what it asked for.
    void Tick(const Shared<IBuff>& buff) {
        buff->OnUpdate();
        Step();
    }

    static constexpr int64_t kSeal = 700;
    static constexpr int64_t kFear = 710;
    static constexpr int64_t kStone = 712;
    static constexpr int64_t kFerret = 706;
    // The animator gets just the states named here, so a test can only see a state from this list.
    Ref<NpcObject> mNpc =
        MakeUnit<NpcObject>(StatesOnly("Body", {"Idle", "Seal", "Skill3", "Run", "FerretStart", "FerretDown"}));
};

TEST_F(BuffAction, TheActionReplaysOutOfTheFightAndEndsIntoIdleFromTheBuffState) {
    const Shared<IBuff> buff = IBuff::CreateBuff(1, kSeal, mNpc);
    ASSERT_TRUE(buff);
    Tick(buff);
    EXPECT_EQ(StateOf(mNpc), "Seal");
    EXPECT_TRUE(buff->mActionPlayed);

    // Casting, the unit is left alone; back in idle, the action starts again.
    mNpc->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_SKILL));
    AnimatorOf(mNpc)->Play("Skill3");
    Tick(buff);
    EXPECT_EQ(StateOf(mNpc), "Skill3");
    // mActionPlayed was already true after the first tick, yet the action starts again here, so
    // the flag does not limit a buff to one playback.
    mNpc->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_IDLE));
    Tick(buff);
    EXPECT_EQ(StateOf(mNpc), "Seal");

    // The return to idle is checked from the buff state, with the action still playing when the
    // buff ends.
    mNpc->FSMComponent->EnterState(std::string(FSMDefine::FSMSTATE_BUFF));
    AnimatorOf(mNpc)->Play("Seal");
    Step();
    buff->SetIsPooled(true);
    buff->OnDestroy();
    Step();
    EXPECT_EQ(StateOf(mNpc), "Idle");
    // The flag and the unit are cleared along with the end, so the buff object holds nothing of
    // the unit it served.
    EXPECT_FALSE(buff->mActionPlayed);
    EXPECT_FALSE(buff->UnitObject);
}

TEST_F(BuffAction, TheFerretPosesAtItsStartAndItsEnd) {
    const Shared<IBuff> ferret = IBuff::CreateBuff(1, kFerret, mNpc);
    // There is no Tick here: creating the buff already asks for the start pose, and one frame is
    // enough to show it.
    Step();
    EXPECT_TRUE(AnimatorOf(mNpc)->CurrentState().IsName("FerretStart"));
    ferret->SetIsPooled(true);
    ferret->OnDestroy();
    Step();
    EXPECT_TRUE(AnimatorOf(mNpc)->CurrentState().IsName("FerretDown"));
}

TEST_F(BuffAction, FearRunsOnlyFromIdle) {
    const Shared<IBuff> fear = IBuff::CreateBuff(1, kFear, mNpc);
    // Only the animator is moved in this test, not the state machine, so it is the playing state
    // that holds the run back or lets it start.
    AnimatorOf(mNpc)->Play("Skill3");
    Step();
    Tick(fear);
    EXPECT_EQ(StateOf(mNpc), "Skill3");
    AnimatorOf(mNpc)->Play("Idle");
    Step();
    Tick(fear);
    EXPECT_EQ(StateOf(mNpc), "Run");
}

TEST_F(BuffAction, StoneSlowsWithTheRunSpeedTakesItsLookOnceAndPutsBothBack) {
    mNpc->FightComponent = mNpc->ModelObject->AddComponent<FightComponent>();
    mNpc->FightComponent->UnitObject = mNpc;
    const auto run = [this](float add) {
        SetProperty(mNpc, "RunSpeed", Var(VarType::Float, 5.0f));
        SetProperty(mNpc, "RunSpeedAdd", Var(VarType::Float, add));
    };
    const auto looks = [this] {
        return std::count_if(mShelf->requests.begin(), mShelf->requests.end(),
                             [](const std::string& path) { return path.find("Effect_Stone") != std::string::npos; });
    };
    const Shared<IBuff> stone = IBuff::CreateBuff(1, kStone, mNpc);
    // The playback speed is (RunSpeed + RunSpeedAdd) / RunSpeed: (5 - 2.5) / 5 = 0.5 and (5 - 5) /
    // 5 = 0. The look is requested when the unit comes to a full stop, and the third step shows
    // that it is not requested again as the speed rises.
    for (const auto& [add, speed, looked] : {std::tuple{-2.5f, 0.5f, 0}, {-5.0f, 0.0f, 1}, {-2.5f, 0.5f, 1}}) {
        run(add);
        Tick(stone);
        EXPECT_FLOAT_EQ(AnimatorOf(mNpc)->speed, speed) << add;
        EXPECT_EQ(looks(), looked) << add;
    }
    stone->SetIsPooled(true);
    stone->OnDestroy();
    // The buff ended while the speed was 0.5, so the 1 here is set by its end and not left over
    // from the last tick.
    EXPECT_FLOAT_EQ(AnimatorOf(mNpc)->speed, 1);
    // The cast is unchecked and holds only while kStone's row has the type that creates a
    // BuffStone.
    EXPECT_FALSE(static_cast<BuffStone&>(*stone).mStonePlayed);
}

}  // namespace
}  // namespace kage
