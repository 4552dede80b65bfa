// The hit-shape search of a melee hit frame over a registry of real units: the shapes it knows, and the component's
// own list, which other searches do not touch.
#include <cmath>

#include <gmock/gmock.h>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "shapes_fixture.h"
#include "support/game/recording_sender.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::ElementsAre;

constexpr int64_t kAttack = 1000;

class SkillTargetTest : public ShapeTest {
protected:
    // The row lists four range ids, and each test fills the ones it needs through Range. The ids
    // equal their places in the list, so a shape number passed to CheckTargets names the range
    // with the same id.
    SkillTargetTest() {
        mRole->mAttackId = kAttack;
        mSkills = mRole->Object()->AddComponent<SkillComponent>();
        mSkills->UnitObject = mRole;
        mSkills->Init();
        const auto row = MakeShared<SkillInfo>();
        row->mSkillId = kAttack;
        row->mRangeIdStr = "1,2,3,4";
        SkillData::mSkillInfoDic[kAttack] = row;
        mSkills->SkillId = kAttack;
    }

    Ref<SkillComponent> mSkills;
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

TEST_F(SkillTargetTest, EachShapeOfAHitFrameFindsTheEnemiesInsideIt) {
    const float deg = 3.14159265f / 180;
    // The sector is 90 degrees wide around +z, so it reaches 45 to each side: of two points at
    // 3.9, the one at 40 degrees is inside and the one at 50 is not. Straight ahead at 4.1, only
    // the radius of 4 rules the unit out.
    Range(1, SkillRangeType_Sector, "", "4", "90");
    Range(2, SkillRangeType_CircleTarget, "3", "4", "");  // the inner radius is not read: a disc
    Range(3, SkillRangeType_Single, "", "4", "");
    Range(4, SkillRangeType_CircleHit, "", "4", "");  // a shape the hit frame does not search
    struct Case {
        int shape;
        Vector3 at;
        bool found;
    };
    const Case cases[] = {
        {1, {3.9f * std::sin(40 * deg), 0, 3.9f * std::cos(40 * deg)}, true},
        {1, {3.9f * std::sin(50 * deg), 0, 3.9f * std::cos(50 * deg)}, false},
        {1, {0, 0, 4.1f}, false},
        {2, {1, 0, 0}, true},
        {3, {1, 0, 0}, false},
        {4, {1, 0, 0}, false},
    };
    // One monster is moved from case to case, so a search that finds nothing must also empty the
    // list: the second case would fail if the first one's hit stayed in it.
    const Ref<IUnitObject> monster = Monster(2, {});
    for (const Case& c : cases) {
        monster->SetPosition(c.at);
        EXPECT_EQ(mSkills->CheckTargets(c.shape), c.found) << "shape " << c.shape;
        EXPECT_EQ(mSkills->Targets().Contains(monster), c.found) << "shape " << c.shape;
    }
    EXPECT_FALSE(mSkills->CheckTargets(0)) << "a hit frame without a shape number";
    // The row has four ids, so a number past the last one finds nothing.
    EXPECT_FALSE(mSkills->CheckTargets(5));
}

TEST_F(SkillTargetTest, TheComponentKeepsItsOwnTargetsWhateverElseIsSearched) {
    const Ref<IUnitObject> near = Monster(2, {1, 0, 0});
    const Ref<IUnitObject> far = Monster(3, {20, 0, 0});
    // A radius of 3 takes in the unit at 1 and leaves out the one at 20. The registry search below
    // is centred on 20 instead, so the two results share no unit.
    Range(1, SkillRangeType_CircleTarget, "0", "3", "");
    ASSERT_TRUE(mSkills->CheckTargets(1));
    // The registry's shared result is refilled by the next search anywhere, and emptied by nobody here.
    mUnits->GetEnemysInCircle(mRole, {20, 0, 0}, {0, 0, 1}, 3, 0, true);
    EXPECT_THAT(mUnits->temp, ElementsAre(far));
    EXPECT_THAT(mSkills->Targets(), ElementsAre(near));
    // A shape number of 0 empties the component's own list, and the registry's result still holds
    // what its last search found.
    mSkills->CheckTargets(0);
    EXPECT_TRUE(mSkills->Targets().IsEmpty());
    EXPECT_THAT(mUnits->temp, ElementsAre(far));
}

TEST_F(SkillTargetTest, AHitFrameUnderTheHoldingBuffKeepsTheTargetsOfTheLastSearch) {
    const Ref<IUnitObject> monster = Monster(2, {1, 0, 0});
    Range(1, SkillRangeType_CircleTarget, "0", "3", "");
    // This first search runs before the test adds its buff, and gives the held hit frame a list to
    // keep.
    mSkills->OnSkillReleaseStartIndexEvent("1,1");
    ASSERT_THAT(mSkills->Targets(), ElementsAre(monster));
    if (!mRole->BuffComponent) {
        mRole->BuffComponent = mRole->Object()->AddComponent<BuffComponent>();
        mRole->BuffComponent->UnitObject = mRole;
        mRole->BuffComponent->Init();
    }
    const auto hold = MakeShared<IBuff>();
    hold->mBuffType = BuffType_11;
    mRole->BuffComponent->GetAllBuffList()->Add(hold);
    // At 20 the monster is far outside the radius of 3. A new search would lose it, so finding it
    // still listed shows that the second hit frame did not refill the list.
    monster->SetPosition({20, 0, 0});
    mSkills->OnSkillReleaseStartIndexEvent("1,1");
    EXPECT_THAT(mSkills->Targets(), ElementsAre(monster));
    // With the buff gone, the same event searches again and drops the monster.
    mRole->BuffComponent->GetAllBuffList()->Clear();
    mSkills->OnSkillReleaseStartIndexEvent("1,1");
    EXPECT_TRUE(mSkills->Targets().IsEmpty());
    // The count includes the hit frame that kept its old targets and the last one, which found
    // nobody.
    EXPECT_EQ(mSender->TakeCustoms().size(), 3u) << "a hit report from every hit frame";
}

}  // namespace
}  // namespace kage
