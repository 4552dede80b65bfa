/*
 * Checks the anger gauge, the energy marks, the experience bar and the two medicine buttons of the
 * combat screen. The pure rules are tried first with plain numbers; the fixtures then place the
 * widgets, fill the role, skill and item data and open the screen. From there a test changes a
 * property or preference, calls the panel's refresh or click method, and reads the widgets, tips
 * or recorded messages. The item and panel tables and the panels' opening data are shared by the
 * whole program, so what a test puts there has to be taken out again.
 */
#include "combat_screen_fixture.h"
#include "config/items/item_data.h"
#include "net/model/game_view.h"
#include "screens/combat/internal/gauge_rules.h"
#include "support/game/recording_sender.h"
#include "ui/view/ui_panel_data.h"
#include "ui/view/view_port_data.h"
#include "ui/view/view_port_manager.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(AngerGauge, FillsTowardNinetyEightPerCentAndNeverDividesByNothing) {
    struct Case {
        int ang, most, add;
        float fill;
    };
    // The bonus is added to the maximum before dividing: 30 of 40 + 20 is 0.5, and over 0.98 about
    // 0.51. A maximum of 0 without a bonus counts as 1, whereas one brought to 0 or below by the
    // bonus gives an empty gauge. The result is not capped: 3 of 0 gives about 3.06.
    const Case cases[] = {
        {49, 50, 0, 49 / 50.0f / 0.98f},  // reads full while the button still waits
        {25, 50, 0, 25 / 50.0f / 0.98f},
        {0, 0, 0, 0},  // no maximum counts as 1
        {3, 0, 0, 3 / 1.0f / 0.98f},
        {10, 50, -50, 0},  // a bonus that cancels the maximum
        {10, 50, -80, 0},  // or outweighs it
        {30, 40, 20, 30 / 60.0f / 0.98f},
    };
    for (const Case& each : cases)
        EXPECT_FLOAT_EQ(gauges::AngerFill(each.ang, each.most, each.add), each.fill) << each.ang << " " << each.add;
}

TEST(MedicineCooldown, ShowsAtMostTheItemsOwnLengthAndSpansTheClocksFold) {
    // 20 s left of a shared 30 s cooldown, for an item of 5 s: 5 s shown, the fill measured against 30 s.
    std::optional<gauges::MedicineCooldown> span = gauges::MedicineCooldownOf(1'000'000, 1'020'000, 30'000, 5'000);
    ASSERT_TRUE(span);
    // Arguments are milliseconds, results seconds. The start is the finish less the time shown,
    // 1020 - 5 = 1015, and not the present moment, 1000.
    EXPECT_FLOAT_EQ(span->current, 1015.0f);
    EXPECT_FLOAT_EQ(span->finish, 1020.0f);
    EXPECT_FLOAT_EQ(span->length, 30.0f);
    // 3 s left of a 5 s item: from now.
    span = gauges::MedicineCooldownOf(1'000'000, 1'003'000, 5'000, 5'000);
    ASSERT_TRUE(span);
    EXPECT_FLOAT_EQ(span->finish - span->current, 3.0f);
    // Across the fold of the server clock the cooldown still runs its whole length.
    span = gauges::MedicineCooldownOf(9'999'000, 10'003'000, 5'000, 5'000);
    ASSERT_TRUE(span);
    // 4 s are left here. The finish stays at 10003 and is not folded back, so finish less current
    // remains positive.
    EXPECT_FLOAT_EQ(span->current, 9999.0f);
    EXPECT_FLOAT_EQ(span->finish, 10003.0f);
    // Ended, or ending now: nothing to show.
    EXPECT_FALSE(gauges::MedicineCooldownOf(1'000'000, 990'000, 5'000, 5'000));
    // An end equal to the present counts as over, so no span of zero length comes out.
    EXPECT_FALSE(gauges::MedicineCooldownOf(1'000'000, 1'000'000, 5'000, 5'000));
}

class Gauges : public CombatScreenTest {
protected:
    static constexpr int64_t kEnergySkill = 1002;

    Gauges() {
        mAnger = Place<Image>("RB/RB/AngerMask");
        mAngerBg = Place<Image>("RB/RB/_AngerBg");
        // Only the first three main slots carry energy marks.
        for (int slot : {0, 1, 2}) {
            const std::string root = "RB/RB/Skill" + std::to_string(slot + 1) + "/energy";
            for (const char* mark : {"1", "2", "3"}) Place<Image>(root + "/" + mark);
        }
        mBar = Place<Image>("CB/Panel/Bg/Progress");
        mLabelBg = Place<RectTransform>("CB/Panel/Bg/Exp/Di");
        mLabel = Place<TextLabel>("CB/Panel/Bg/Exp/Text");
        for (const int64_t skill : {int64_t{1001}, kEnergySkill, int64_t{1003}, int64_t{1004}}) Info(skill);
        // Comes after the Info loop, so that this entry with its energy flag is the one that
        // stands when the screen opens.
        SkillData::mSkillInfoDic[kEnergySkill] = MakeShared<SkillInfo>();
        SkillData::mSkillInfoDic[kEnergySkill]->mHasEnergy = true;
        Prop("Tricks", 2);
        // Puts the energy skill in the second main slot, which is slot 1 in the checks.
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, kEnergySkill, 1003, 1004, 0}});
        Open();
    }

    // Writes all three properties before the refresh, so that the last computation sees the whole
    // new set.
    void Anger(int ang, int most, int add) {
        Prop("Ang", ang);
        Prop("MaxAng", most);
        Prop("MaxAngAdd", add);
        mPanel->ChangeSkillAnger({});
    }
    void Experience(int64_t exp, int64_t need, int level) {
        mRole->DataObject->UpdateProperty("PlayerExp", I64(exp));
        mRole->DataObject->UpdateProperty("PlayerUpgradeExp", I64(need));
        mRole->Level = level;
        mPanel->SetProgress();
    }
    // Slots count from 0, but the marks are children named from "1" to "3".
    bool Mark(int slot, int mark) const {
        return mPanel->mEnergys.Get(slot)->Find(std::to_string(mark))->Object()->ActiveSelf();
    }

    Ref<Image> mAnger, mAngerBg, mBar;
    Ref<RectTransform> mLabelBg;
    Ref<TextLabel> mLabel;
};

TEST_F(Gauges, TheAngerButtonWaitsForTheWholeMaximumWhileTheGaugeShowsOnlyWhenUnlockedAndEquipped) {
    mPanel->mAngerLock = false;
    mPanel->mAngerEquip = true;
    Anger(49, 50, 0);
    EXPECT_FLOAT_EQ(mAnger->FillAmount(), 1.0f);
    EXPECT_TRUE(mAngerBg->Object()->ActiveSelf());
    EXPECT_FALSE(RootShown(10));
    Anger(50, 50, 0);
    EXPECT_TRUE(RootShown(10));

    // Empty: the background goes too.
    Anger(0, 50, 0);
    EXPECT_FLOAT_EQ(mAnger->FillAmount(), 0);
    EXPECT_FALSE(mAngerBg->Object()->ActiveSelf());
    EXPECT_FALSE(RootShown(10));

    // Locked: no gauge; at the maximum the button is left as it was.
    mPanel->mAngerLock = true;
    // The empty gauge has just hidden the button, so left as it was means hidden, even at 80 of
    // 50.
    Anger(80, 50, 0);
    EXPECT_FALSE(mAnger->Object()->ActiveSelf());
    EXPECT_FALSE(mAngerBg->Object()->ActiveSelf());
    EXPECT_FALSE(RootShown(10));

    // A transformed player does not get the anger button back.
    mPanel->mAngerLock = false;
    mRole->ChangeResource = true;
    // Goes below the maximum and then up to it, the same step that showed the button at 50 of 50
    // above.
    Anger(10, 50, 0);
    Anger(50, 50, 0);
    EXPECT_FALSE(RootShown(10));
}

TEST_F(Gauges, EnergyMarksFollowTheStarsOnTheFirstSkillThatUsesEnergy) {
    EXPECT_FALSE(mPanel->mEnergys.Get(0)->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mEnergys.Get(1)->Object()->ActiveSelf());
    Prop("SkillStar", 2);
    mPanel->ChangeSkillEnergy({});
    EXPECT_TRUE(Mark(1, 1));
    EXPECT_TRUE(Mark(1, 2));
    EXPECT_FALSE(Mark(1, 3));
    // More stars than there are marks: the third mark still stays dark.
    Prop("SkillStar", 5);
    mPanel->ChangeSkillEnergy({});
    EXPECT_TRUE(Mark(1, 2));
    EXPECT_FALSE(Mark(1, 3));
    Prop("SkillStar", 0);
    mPanel->ChangeSkillEnergy({});
    EXPECT_FALSE(Mark(1, 1));

    // Until here the set of slot 1 was showing; a transformed role hides it with the others.
    mRole->ChangeResource = true;
    mPanel->CheckEnergy();
    for (int slot : {0, 1, 2}) EXPECT_FALSE(mPanel->mEnergys.Get(slot)->Object()->ActiveSelf()) << slot;
}

TEST_F(Gauges, TheExperienceBarSpansTheScreenByTheShareGained) {
    const RectTransform& bar = *mBar->Object()->GetComponent<RectTransform>();
    Experience(250, 1000, 40);
    // The full width is 1334: a quarter gives 333.5, and the half further down 667.
    EXPECT_FLOAT_EQ(bar.SizeDelta().x, 333.5f);
    EXPECT_EQ(mLabel->Text(), "250/1000(25%)");
    EXPECT_FLOAT_EQ(mLabelBg->SizeDelta().x, mLabel->PreferredWidth() + 20);

    // No need at all: it becomes one more than what was gained.
    Experience(10, 0, 40);
    // 10 of 10 + 1 is 90.9 %, and the label drops the fraction.
    EXPECT_EQ(mLabel->Text(), "10/11(90%)");

    Experience(10, 20, 71);
    // At this level the label turns to the text for the highest level, while the bar still follows
    // the share, 10 of 20.
    EXPECT_FLOAT_EQ(bar.SizeDelta().x, 667.0f);
    EXPECT_NE(mLabel->Text().find("UI_ChatPanel_LvMax"), std::string::npos) << mLabel->Text();

    // Without a role both numbers read 0; the need is not raised to one more than the gain.
    mUnits->mRoleObject = nullptr;
    mPanel->SetProgress();
    EXPECT_FLOAT_EQ(bar.SizeDelta().x, 0);
    EXPECT_EQ(mLabel->Text(), "0/0(0%)");
}

class Medicine : public CombatScreenTest {
protected:
    static constexpr int64_t kPotion = 1002, kOther = 1001;

    Medicine() {
        for (const std::string side : {"Skill9", "Skill10"}) {
            const std::string root = "RB/RB2/" + side;
            Place<Image>(root + "/Press");
            Place<Image>(root + "/Add");
            Place<Image>(root + "/CountDi");
            Place<TextLabel>(root + "/CountDi/Count");
            Place<GUISpriteName>(root + "/blank" + side);
        }
        Place<Image>("RB/RB2/AutoBtn");
        const Shared<ItemDataItem> row = MakeShared<ItemDataItem>();
        row->ColorLevel = 4;
        row->Photo = "Icon/potion";
        ItemData::mItemDic[kPotion] = row;
        mBag->mPackView = MakeShared<GameView>();
        mBag->mPackViewID = "2";
        mRole->DataObject->UpdateProperty("Hp", I64(50));
        mRole->DataObject->UpdateProperty("MaxHp", I64(100));
        Open();
    }
    // The item table is static and outlives the fixture, so the potion's row must not reach later
    // tests.
    ~Medicine() override { ItemData::mItemDic.Clear(); }

    // The entry gets its item, amount and unique id before the bag is told of it, so a listener
    // finds it complete. The entry's name is fixed, which suits one item per test.
    void Bag(int64_t item, int amount) {
        const Shared<GameViewObj> entry = mBag->mPackView->AddViewObj("1");
        entry->UpdateProperty("ConfigID", I64(item));
        Var count;
        count.SetInt(amount);
        entry->UpdateProperty("Amount", count);
        entry->UpdateProperty("UniqueID", Var(VarType::String, std::string("u1")));
        mBag->on_view_add("2", "1");
    }
    // The path must name a placed widget, since the result of Find is used unchecked.
    bool Shown(std::string_view path) const { return mRoot->Transform()->Find(path)->Object()->ActiveSelf(); }

    // Must stay declared before mBag, whose initialiser asks this manager for the bag; members are
    // initialised in the order of their declaration.
    Ref<ViewPortManager> mViews = Spawn<ViewPortManager>("Views");
    Shared<ViewPortData> mBag = mViews->GetViewPortData("2");
};

TEST_F(Medicine, TheFirstBaggedItemOfThePreferenceIsChosenAndShownWithItsQualityAndCount) {
    Bag(kPotion, 10);
    // The list reads "1001,,1002": 1001 is not in the bag and the gap names no item, so the choice
    // falls on 1002. The bag has to be filled first for that.
    mPrefs->SetRedSort(std::to_string(kOther) + ",," + std::to_string(kPotion));
    EXPECT_EQ(mPrefs->RedShortCut(), std::to_string(kPotion));
    ASSERT_TRUE(mPanel->mRedItemData);
    EXPECT_FALSE(Shown("RB/RB2/Skill9/Add"));
    EXPECT_TRUE(Shown("RB/RB2/Skill9/CountDi"));
    EXPECT_EQ(mPanel->mCount1->Text(), "10");
    const Ref<GUISpriteName> frame = mPanel->mBlanks[8]->Object()->GetComponent<GUISpriteName>();
    // The row's ColorLevel of 4 picks this frame; slot 8 is the red medicine's.
    EXPECT_EQ(frame->SpriteName(), "yao_zi");
    EXPECT_FLOAT_EQ(mPanel->mCountDi1->Object()->GetComponent<RectTransform>()->SizeDelta().x,
                    mPanel->mCount1->PreferredWidth() + 6);
    // Both medicine buttons have their cooldown widget, whether cooling or not.
    EXPECT_TRUE(mPanel->HasCDObj(JoyStickPanel::kRedMedicineId));

    // Half health: a tap uses one.
    const Shared<RecordingSender> sender = RecordingSender::Install();
    mPanel->OnClickMedicine1(nullptr);
    // 1002L is the potion's id as a 64-bit number, and 'u1' the unique id that Bag gave the entry.
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre(HasSubstr("516 0 2 1002L 'u1' 1")));
    // Full health: a tip, nothing sent.
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    mRole->DataObject->UpdateProperty("Hp", I64(100));
    mPanel->OnClickMedicine1(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
    EXPECT_EQ(tips->Count(), 1);
    // Banned: nothing at all.
    mRole->DataObject->UpdateProperty("Hp", I64(10));
    // Health was lowered first, so it is the ban mark and not full health that stops the tap.
    mPanel->mBanList[8]->Object()->SetActive(true);
    mPanel->OnClickMedicine1(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
}

TEST_F(Medicine, WithNothingChosenTheButtonOffersTheMedicinePanel) {
    // What a panel is opened with outlives the panel: an earlier run of this test leaves its last.
    IView::ClearUIData("MedicinePanel");
    mPrefs->SetBlueSort("");
    EXPECT_EQ(mPrefs->BlueShortCut(), "");
    EXPECT_FALSE(mPanel->mBlueItemData);
    EXPECT_TRUE(Shown("RB/RB2/Skill10/Add"));
    EXPECT_FALSE(Shown("RB/RB2/Skill10/CountDi"));
    EXPECT_EQ(mPanel->mBlanks[9]->Object()->GetComponent<GUISpriteName>()->SpriteName(), "Main_BtnSkill2");
    // A world without the choice of medicine says that there is none to choose.
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    mPanel->OnClickMedicine2(nullptr);
    ASSERT_EQ(tips->Count(), 1);
    EXPECT_EQ((*tips)[0].TryAs<std::string>(), "Medicine_NoChoice");
    // The long press, which a tap sets off too, leaves the tap to say it.
    mPanel->OnClickPress2(nullptr, true);
    EXPECT_FALSE(IView::GetUIData("MedicinePanel").TryAs<int>());
    EXPECT_EQ(tips->Count(), 1);

    // With a row for the panel in the table, the choice exists. The panel's opening data then
    // tells which button asked: 1 for the first, 2 for the second.
    UIPanelData::mUIPanelDic["MedicinePanel"] = MakeShared<PanelData>();
    mPanel->OnClickPress1(nullptr, true);
    EXPECT_EQ(IView::GetUIData("MedicinePanel").TryAs<int>(), 1);
    mPanel->OnClickMedicine2(nullptr);
    EXPECT_EQ(IView::GetUIData("MedicinePanel").TryAs<int>(), 2);
    // Still the one tip from before the row was added.
    EXPECT_EQ(tips->Count(), 1);
    UIPanelData::mUIPanelDic.Clear();
    IView::ClearUIData("MedicinePanel");
}

// Quality 4 is covered by the potion above. Qualities without a frame of their own, here 1 and 9,
// fall back to the sprite that an empty medicine button shows.
TEST(MedicineFrames, FollowTheQuality) {
    EXPECT_EQ(JoyStickPanel::GetItemDi(2), "yao_lv");
    EXPECT_EQ(JoyStickPanel::GetItemDi(3), "yao_lan");
    EXPECT_EQ(JoyStickPanel::GetItemDi(5), "yao_cheng");
    EXPECT_EQ(JoyStickPanel::GetItemDi(1), "Main_BtnSkill2");
    EXPECT_EQ(JoyStickPanel::GetItemDi(9), "Main_BtnSkill2");
}

}  // namespace
}  // namespace kage
