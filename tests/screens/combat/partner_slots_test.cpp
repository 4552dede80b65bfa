/*
 * Checks the two partner slots of the combat panel, from the formation record to what the player
 * sees and may tap. Each test lays out records, properties and static config tables, opens the
 * panel, and then calls the panel's own methods to make it read them again. The skill ids found
 * there decide between button and plus sign, feed the auto-battle list and are matched with
 * partner types for the practice ban. The config tables are shared by the whole process, so the
 * fixture empties them after each test.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "config/combat/partner_skill_data.h"
#include "config/social/partner_data.h"
#include "config/social/partner_stage_data.h"
#include "config/world/un_lock_data.h"
#include "net/session/net_manager.h"
#include "scene/scene_mode.h"

namespace kage {
namespace {

// Slot indices count from zero while the widget names count from one, so slot 6 is Skill7 and slot
// 7 is Skill8.
constexpr int kPartnerSlot1 = 6, kPartnerSlot2 = 7;

class PartnerSlots : public CombatScreenTest {
protected:
    // The plus signs are placed before any test calls Open, so that they are there when the panel
    // prepares itself. Each of the three skills gets a row with its own icon path.
    PartnerSlots() {
        mAdd1 = Place<Image>("RB/RB/Skill7/jiahao");
        mAdd2 = Place<Image>("RB/RB/Skill8/jiahao");
        for (const int64_t skill : {7001, 7002, 7003}) {
            const Shared<PartnerSkill> row = MakeShared<PartnerSkill>();
            row->icon2 = "Partner/" + std::to_string(skill);
            PartnerSkillData::mPartnerSkillDic[skill] = row;
        }
        Prop("PartnerFormation", 1);
    }
    // These tables are static and outlive the fixture. A practice row or an unlock level left
    // behind would change the bans and the visibility in later tests.
    ~PartnerSlots() override {
        PartnerSkillData::mPartnerSkillDic.Clear();
        PartnerData::mPartnerDic.Clear();
        PracticePartnerData::mPracticePartnerDic.Clear();
        UnLockData::mUnLockDataDic.Clear();
    }

    // Ties a skill to a partner type. The practice ban starts from the skill in a slot and needs
    // this row to learn the type of the partner that owns it.
    static void Partner(int64_t id, int64_t skill, uint8_t type) {
        const Shared<PartnerItem> row = MakeShared<PartnerItem>();
        row->skill_id = {skill};
        row->type = type;
        PartnerData::mPartnerDic[id] = row;
    }

    Ref<Image> mAdd1, mAdd2;
};

TEST_F(PartnerSlots, AnEmptyFormationShowsThePlusSignsAndAFilledOneTheButtons) {
    // The two partner skills stand in columns 1 and 2, and a zero there means an empty slot.
    GiveRecord("PartnerSkillColumnRecord", 3, {{0, 0, 0}});
    Open();
    EXPECT_EQ(mPanel->mFormatSkillId1, 0);
    EXPECT_TRUE(mAdd1->Object()->ActiveSelf());
    EXPECT_TRUE(mAdd2->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mIcons[kPartnerSlot1]->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->GetSkillIdByIndex(kPartnerSlot1), 0);

    // Replacing the record is not enough for this check: SetPartnerSkillData reads it again and
    // swaps plus signs for buttons.
    GiveRecord("PartnerSkillColumnRecord", 3, {{0, 7001, 7002}});
    mPanel->SetPartnerSkillData();
    EXPECT_FALSE(mAdd1->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mIcons[kPartnerSlot2]->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->GetSkillIdByIndex(kPartnerSlot1), 7001);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(kPartnerSlot2), 7002);
    EXPECT_TRUE(mPanel->mAutoFightSkillIds.Contains(7002));

    // A formation without a row empties both partners.
    Prop("PartnerFormation", 4);
    mPanel->SetPartnerSkillData();
    EXPECT_EQ(mPanel->mFormatSkillId1, 0);
    EXPECT_TRUE(mAdd2->Object()->ActiveSelf());
}

TEST_F(PartnerSlots, WithoutTheRecordTheSlotsHoldMinusOne) {
    // Minus one means that no record was there to read, whereas an empty formation in an existing
    // record gives 0, as in the test above.
    Open();
    EXPECT_EQ(mPanel->GetSkillIdByIndex(kPartnerSlot1), -1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(kPartnerSlot2), -1);
}

TEST_F(PartnerSlots, ALockTextListsWholeNumbersWhereverTheyStand) {
    struct Case {
        std::string_view lock;
        int64_t skill;
        bool locked;
    };
    // "1101" and "1012" both contain the digits 101, so a plain substring search would lock the
    // skill wrongly. The twenty nines exceed the 64-bit range and must count as no match instead
    // of failing.
    for (const Case& each : {Case{"101,202", 101, true}, Case{"202,101", 101, true}, Case{";101;", 101, true},
                             Case{"1101", 101, false}, Case{"1012", 101, false}, Case{"", 101, false},
                             Case{"abc", 101, false}, Case{"99999999999999999999", 101, false}})
        EXPECT_EQ(JoyStickPanel::PartnerLockListsSkill(each.lock, each.skill), each.locked) << each.lock;
}

TEST_F(PartnerSlots, APracticeSceneBansPartnersOfOtherTypesAndEveryCallDecidesAfresh) {
    // The practice row allows types 3 and 4. Skill 7001 belongs to a partner of type 2 and is
    // banned, while 7002 belongs to type 3 and is not.
    Partner(1, 7001, 2);
    Partner(2, 7002, 3);
    Partner(3, 7003, 3);
    const Shared<PartnerAtion> practice = MakeShared<PartnerAtion>();
    practice->PartnerType = "3,4";
    PracticePartnerData::mPracticePartnerDic[1] = practice;
    GiveRecord("PartnerSkillColumnRecord", 3, {{0, 7001, 7002}});
    Open();

    const int practiceMode = static_cast<int>(SceneMode::PraceticePartner);
    mPanel->PartnerBtnBySceneId(practiceMode);
    EXPECT_TRUE(mPanel->mBanPartner1);
    EXPECT_FALSE(mPanel->mBanPartner2);
    EXPECT_TRUE(mPanel->mBanList[kPartnerSlot1]->Object()->ActiveSelf()) << "banned although skills may be used";
    EXPECT_FALSE(mPanel->mBanList[kPartnerSlot2]->Object()->ActiveSelf());

    // A formation of allowed partners lifts the ban at the next decision of the practice scene.
    mPanel->mFormatSkillId1 = 7003;
    // 7003 belongs to a type 3 partner, so the same call now clears both the flag and the overlay
    // that it set before.
    mPanel->PartnerBtnBySceneId(practiceMode);
    EXPECT_FALSE(mPanel->mBanPartner1);
    EXPECT_FALSE(mPanel->mBanList[kPartnerSlot1]->Object()->ActiveSelf());

    // The flag is raised by hand first, because it was already false and the check would otherwise
    // pass without any clearing.
    mPanel->mBanPartner2 = true;
    mPanel->PartnerBtnBySceneId(1);
    EXPECT_FALSE(mPanel->mBanPartner2) << "any other mode clears both";
}

TEST_F(PartnerSlots, BelowTheUnlockLevelNeitherPartnerButtonShows) {
    const Shared<UnLockItemData> unlock = MakeShared<UnLockItemData>();
    // The player starts below level 20. Reaching exactly 20 is enough to show the button, so the
    // bound is inclusive.
    unlock->level = 20;
    UnLockData::mUnLockDataDic[9] = unlock;
    GiveRecord("PartnerSkillColumnRecord", 3, {{0, 7001, 7002}});
    Open();
    mPanel->SetPartnerBtnVisible();
    EXPECT_FALSE(mPanel->mTSkill7->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mTSkill8->Object()->ActiveSelf());
    mRole->Level = 20;
    mPanel->SetPartnerBtnVisible();
    EXPECT_TRUE(mPanel->mTSkill7->Object()->ActiveSelf());
}

// A plus sign answers every tap: on the fight server, and in a world that has no partner to choose, with a tip.
TEST_F(PartnerSlots, APlusSignTappedWhereNoPartnerCanBeChosenSaysWhy) {
    GiveRecord("PartnerSkillColumnRecord", 3, {{0, 0, 0}});
    Open();
    // The manager is added after Open, so the panel can't have picked it up while it was being
    // prepared.
    const Ref<NetManager> net = mLaunch->AddComponent<NetManager>();
    struct Case {
        bool fightServer;
        const char* tip;
    };
    for (const Case& each : {Case{true, "Shinobido_Tips_22"}, Case{false, "Partner_NoChoice"}}) {
        net->mbFightServer = each.fightServer;
        // A new recording for each case keeps its count to the two taps that follow, one on each
        // plus sign.
        const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
        mPanel->onClickSkill7Add(nullptr);
        mPanel->onClickSkill8Add(nullptr);
        ASSERT_EQ(tips->Count(), 2) << each.tip;
        EXPECT_EQ((*tips)[0].TryAs<std::string>(), each.tip);
        EXPECT_EQ((*tips)[1].TryAs<std::string>(), each.tip);
    }
}

}  // namespace
}  // namespace kage
