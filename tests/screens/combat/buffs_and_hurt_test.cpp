/*
 * Checks what the combat screen shows when something happens to the local player: buffs, hits, low
 * health and loss of control. One fixture puts buffs straight into the role's buff list and calls
 * the panel's handlers itself, while the other sends client events, so it also covers the panel
 * listening for them. Both place their extra objects before Open() starts the panel. The tests
 * then read which scene objects are active and what they carry.
 */
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat_screen_fixture.h"
#include "config/combat/change_role_data.h"
#include "config/core/text_data.h"
#include "support/game/model_shelf.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"

namespace kage {
namespace {

class OwnBuffs : public CombatScreenTest {
protected:
    static constexpr int64_t kSlot1Skill = 1002, kSpecial = 7001;

    // Open() comes last because it runs the panel's OnStart, and by then the bar, the tip, the
    // skill column and the role's buff component are all in place.
    OwnBuffs() {
        IResManager::SetInstance(mShelf);
        for (int slot = 0; slot < 12; ++slot) {
            const std::string item = "RB/RB/Buff/BuffItem" + std::to_string(slot);
            Place<GUIImageLoader>(item + "/_Icon")->Object()->AddComponent<Image>();
            Place<Image>(item + "/_CD")->Object()->AddComponent<GUITweenFill>();
            Place<TextLabel>(item + "/_Layer");
        }
        mTip = Place<RectTransform>("RB/RB/BuffDescBg");
        for (const char* part : {"BuffName", "BuffDesc", "BuffTime"})
            Place<TextLabel>(std::string("RB/RB/BuffDescBg/") + part);
        Place<Image>("RB/RB/BuffDescBg/Bg");
        Place<Image>("RB/RB/BuffDescBg/_Bg");
        // The four marks sit under Skill2, the button of slot index 1, whose skill in the column
        // record is kSlot1Skill.
        for (const char* star : {"1", "2", "3", "4"}) Place<Image>(std::string("RB/RB/Skill2/buff/") + star);
        for (const int64_t skill : {int64_t{1001}, kSlot1Skill, int64_t{1003}, int64_t{1004}}) Info(skill);
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, kSlot1Skill, 1003, 1004, 0}});
        mBuffs = mRole->Object()->AddComponent<BuffComponent>();
        mBuffs->UnitObject = mRole;
        mBuffs->Init();
        mRole->BuffComponent = mBuffs;
        Open();
    }
    // The text table and the resource manager instance are global, so both are reset here for the
    // next test. The body runs before the members are released, so the instance is cleared while
    // mShelf still exists.
    ~OwnBuffs() override {
        TextData::mTextDic.Clear();
        IResManager::SetInstance(nullptr);
    }

    // Adds the buff directly to the component's list and leaves the redraw to the test. The list
    // shares the returned object, so a test can still change its description, flags or info before
    // it calls the panel.
    Shared<IBuff> Give(int64_t unitId, int lay = 1, bool showTime = true) {
        const Shared<IBuff> buff = MakeShared<IBuff>();
        buff->mUnitId = unitId;
        buff->mBuffId = unitId;
        buff->mShowUI = true;
        buff->mIcon = "b" + std::to_string(unitId);
        buff->ShowTime = showTime;
        buff->ContinueTime = 10;
        buff->ExcuteTime = 5;
        buff->SetLay(lay);
        buff->mBuffInfo = MakeShared<BuffInfo>();
        mBuffs->GetAllBuffList()->Add(buff);
        return buff;
    }
    // Goes through the panel's icon array instead of a path, because a refresh renames the slot
    // object to its buff's id and "BuffItem0" would no longer be found.
    Ref<SceneObject> Item(int slot) const { return mPanel->mRoleBuffArr[slot]->Transform()->Parent()->Object(); }
    void Press(int slot, bool down) { mPanel->OnPressBuff(mPanel->mRoleBuffArr[slot]->Object(), down); }

    // Initialised before the constructor body, which hands it to the resource manager.
    Ref<HeldShelf> mShelf = Spawn<HeldShelf>("Shelf");
    Ref<RectTransform> mTip;
    Ref<BuffComponent> mBuffs;
};

TEST_F(OwnBuffs, TheBarShowsTheFirstTwelveFightBuffsWithTheirLayersAndTimes) {
    // Ids 101 to 114 compete for twelve slots, so slot 11 ends with 112, and 113 and 114 are left
    // out. Buff 103 has three layers and buff 102 hides its time.
    for (int64_t id = 1; id <= 14; ++id) Give(100 + id, id == 3 ? 3 : 1, id != 2);
    // A head buff is not a fight buff.
    Give(999)->mHead = true;
    mPanel->OnRoleBuffChange({});
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_TRUE(Item(slot)->ActiveSelf()) << slot;
        EXPECT_EQ(Item(slot)->Name(), std::to_string(101 + slot));
    }
    // A single layer is not written out; a number appears for the three layers of slot 2.
    EXPECT_EQ(mPanel->mRoleBuffLayerArr[0]->Text(), "");
    EXPECT_EQ(mPanel->mRoleBuffLayerArr[2]->Text(), "3");
    EXPECT_FALSE(mPanel->mRoleBuffCDArr[1]->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mRoleBuffCDArr[0]->Object()->ActiveSelf());

    // Going from twelve buffs to one must also hide the slots that were filled before.
    mBuffs->GetAllBuffList()->Clear();
    Give(201);
    mPanel->OnRoleBuffChange({});
    EXPECT_TRUE(Item(0)->ActiveSelf());
    EXPECT_FALSE(Item(1)->ActiveSelf());

    // Buff 201 is still in the list, so the slot is emptied by the call itself and not by a
    // refresh that finds no buffs.
    mPanel->OnDisConnectBuffClear();
    EXPECT_FALSE(Item(0)->ActiveSelf());
}

TEST_F(OwnBuffs, APressShowsTheTipUnderTheSlotAndAReleaseHidesIt) {
    // With no description there is nothing to tell, so the press on slot 0 must leave the tip
    // hidden.
    Give(101)->BuffDesc = "";
    const Shared<IBuff> bonus = Give(102);
    bonus->mBuffId = 61067012;
    bonus->BuffDesc = "old";
    bonus->BuffName = "Bonus";
    TextData::mTextDic.Set("Buff_Des_61067012", "rewards +{0}{1}");
    // 0.155 is 15.5 percent, and the expected text has 15%: the fraction is dropped, as rounding
    // would give 16%. The filled text replaces "old" in the buff itself.
    mRole->DataObject->UpdateProperty("RewardBouns", Var(VarType::Float, 0.155f));
    mPanel->OnRoleBuffChange({});

    Press(0, true);
    EXPECT_FALSE(mTip->Object()->ActiveSelf());
    Press(1, true);
    EXPECT_TRUE(mTip->Object()->ActiveSelf());
    // There is one tip for the whole bar, moved under the pressed slot's transform, so the
    // position below is relative to that slot.
    EXPECT_EQ(mTip->Transform()->Parent(), Item(1)->Transform());
    EXPECT_EQ(bonus->BuffDesc, "rewards +15%");
    const float width = mTip->Transform()->Find("Bg")->Object()->GetComponent<RectTransform>()->SizeDelta().x;
    EXPECT_FLOAT_EQ(mTip->AnchoredPosition().x, -(width - 40));
    EXPECT_FLOAT_EQ(mTip->AnchoredPosition().y, 60);
    Press(1, false);
    EXPECT_FALSE(mTip->Object()->ActiveSelf());
}

TEST_F(OwnBuffs, AStarBuffMarksItsSkillsButtonByLayers) {
    // Two layers light the marks 1 and 2 and leave 3 and 4 dark.
    const Shared<IBuff> star = Give(101, 2);
    star->mBuffInfo->mUIStarSkillId = kSlot1Skill;
    mPanel->OnShowRoleBuffSkillUI({});
    const Ref<SceneObject> holder = mPanel->GetSkillBuffTransByIndex(1);
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->ActiveSelf());
    const auto mark = [&](const char* name) { return holder->Transform()->Find(name)->Object()->ActiveSelf(); };
    EXPECT_TRUE(mark("1"));
    EXPECT_TRUE(mark("2"));
    EXPECT_FALSE(mark("3"));
    EXPECT_FALSE(mark("4"));
    mBuffs->GetAllBuffList()->Clear();
    mPanel->OnShowRoleBuffSkillUI({});
    EXPECT_FALSE(holder->ActiveSelf());
}

// Removal is matched against the skill that the buff gave, so a buff with another special skill
// that ends first must not clear the slot.
TEST_F(OwnBuffs, OnlyTheBuffThatGaveTheSpecialSkillTakesItAwayAndTheSlotForgetsIt) {
    Place<Image>("RB/RB/Skill14/mask14/imgSkill14");
    const Shared<IBuff> giver = Give(101);
    giver->mBuffInfo->mSpecialSkillId = kSpecial;
    giver->mBuffInfo->mSpecialSkillType = 2;
    const Shared<IBuff> other = Give(102);
    other->mBuffInfo->mSpecialSkillId = kSpecial + 1;
    mPanel->AddBuffSkill(giver);
    EXPECT_EQ(mPanel->mBuffSkillType, 2);
    // What the slot's own code does with the skill.
    mPanel->mSkillIds.Set(13, kSpecial);
    mPanel->SetSkill14AndAttack(true);

    mPanel->RemoveBuffSkill(other);
    EXPECT_TRUE(mPanel->mTSkill14->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->mSkillIds.Get(13), kSpecial);

    // Taking the skill away resets everything the slot kept: the skill id and the type go back to
    // 0, and the attack button is shown again.
    mPanel->RemoveBuffSkill(giver);
    EXPECT_FALSE(mPanel->mTSkill14->Object()->ActiveSelf());
    EXPECT_TRUE(mPanel->mAttack->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->mSkillIds.Get(13), 0);
    EXPECT_EQ(mPanel->mBuffSkillType, 0);
}

class Hurt : public CombatScreenTest {
protected:
    Hurt() {
        for (const char* name : {"Blood", "BloodDead"}) {
            const Ref<GUITweenColor> overlay = Place<Image>(name)->Object()->AddComponent<GUITweenColor>();
            // Both overlays start hidden, so one that is active later was shown by an event.
            overlay->Object()->SetActive(false);
        }
        Place<Image>("RB/RB/Skill14/mask14/imgSkill14");
        Open();
    }
    bool Banned(int slot) const { return mPanel->mBanList[slot]->Object()->ActiveSelf(); }
    // The flag is true when control begins and false when it ends.
    void Controlled(bool on) { mEvents->DispatchEvent(ClientEventDefine::Role_BeHurt, on); }
};

TEST_F(Hurt, AHitFlashesTheOverlayTheFlagChooses) {
    mEvents->DispatchEvent(ClientEventDefine::Role_HpHurt, true);
    EXPECT_TRUE(mPanel->mBloodDeadImage->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mBloodImage->Object()->ActiveSelf());
    mEvents->DispatchEvent(ClientEventDefine::Role_HpHurt, false);
    EXPECT_TRUE(mPanel->mBloodImage->Object()->ActiveSelf());
}

// The low-health overlay pulses over the whole world until it is hidden: a fall and a raise with full HP must end it,
// or the village stays red.
TEST_F(Hurt, TheLowHealthOverlayGoesOnceThePlayersHealthIsNoLongerLow) {
    mRole->Ident = {7, 1};
    Prop("MaxHp", 1000);
    Prop("Hp", 40);
    mEvents->DispatchEvent(ClientEventDefine::Role_HpHurt, true);
    const Ref<SceneObject> overlay = mPanel->mBloodDeadImage->Object();
    ASSERT_TRUE(overlay->ActiveSelf());
    // The HP written is the player's own, whichever unit the event names. In the second call below
    // the player is already at 1000, yet the overlay must stay because the event is for unit {8,
    // 1}.
    const auto hpChanges = [&](int hp, ObjID unit) {
        Prop("Hp", hp);
        mEvents->DispatchEvent(ClientEventDefine::MainPanel_UpdateBlood, Any::Of(unit));
    };
    hpChanges(0, mRole->Ident);
    EXPECT_TRUE(overlay->ActiveSelf()) << "fallen";
    hpChanges(1000, {8, 1});
    EXPECT_TRUE(overlay->ActiveSelf()) << "another unit's HP";
    // 49 of 1000 is 4.9 percent, which still counts as low.
    hpChanges(49, mRole->Ident);
    EXPECT_TRUE(overlay->ActiveSelf()) << "still low";
    hpChanges(1000, mRole->Ident);
    EXPECT_FALSE(overlay->ActiveSelf()) << "raised whole";
    // The next hit that leaves the player low shows it again.
    mEvents->DispatchEvent(ClientEventDefine::Role_HpHurt, true);
    EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_F(Hurt, ControlSwapsTheRollForTheStuntAndBansEveryOtherButtonUntilItEnds) {
    // Cleared first, so that each ban seen afterwards comes from the event.
    for (const Ref<SceneTransform>& ban : mPanel->mBanList) ban->Object()->SetActive(false);
    Controlled(true);
    EXPECT_TRUE(RootShown(4));
    EXPECT_FALSE(RootShown(5));
    for (int slot = 0; slot < JoyStickPanel::kSlotCount; ++slot) {
        // Slots 4 and 5 are the stunt and the roll, which trade places by being shown or hidden;
        // slots 8 and 9 are left free as well.
        const bool free = slot == 4 || slot == 5 || slot == 8 || slot == 9;
        EXPECT_EQ(Banned(slot), !free) << slot;
    }
    // While the player still cannot use skills nothing comes back.
    Prop("CantUseSkill", 1);
    Controlled(false);
    EXPECT_TRUE(RootShown(4));
    EXPECT_TRUE(Banned(0));
    Prop("CantUseSkill", 0);
    // Control itself does not ban the roll, so the ban is set by hand to show that the end of
    // control lifts one that came from elsewhere.
    mPanel->mBanList[5]->Object()->SetActive(true);
    Controlled(false);
    EXPECT_FALSE(RootShown(4));
    EXPECT_TRUE(RootShown(5));
    for (int slot = 0; slot < JoyStickPanel::kSlotCount; ++slot) {
        if (slot == 4 || slot == 8 || slot == 9) continue;
        EXPECT_FALSE(Banned(slot)) << slot;
    }
}

TEST_F(Hurt, AFormGetsItsAttackButtonBackWhenItHasAnAttackSkill) {
    struct Case {
        int64_t attack;
        bool shown;
    };
    // Both cases reuse row 77 and hide the button by hand first. With attack skill 5001 the event
    // brings it back; with 0 it stays hidden.
    for (const Case& each : {Case{5001, true}, Case{0, false}}) {
        const Shared<ChangeRoleData> form = MakeShared<ChangeRoleData>();
        form->Attack01 = each.attack;
        SkillData::mChangeRoleDic[77] = form;
        mRole->DataObject->UpdateProperty("TransfigurationModel", I64(77));
        mPanel->mAttack->Object()->SetActive(false);
        Controlled(false);
        EXPECT_EQ(mPanel->mAttack->Object()->ActiveSelf(), each.shown) << each.attack;
    }
}

TEST_F(Hurt, ASmallFightKeepsItsButtons) {
    for (const Ref<SceneTransform>& ban : mPanel->mBanList) ban->Object()->SetActive(false);
    // In this mode the control event changes nothing: the stunt stays hidden and no ban appears.
    mPanel->mode = 25;
    Controlled(true);
    EXPECT_FALSE(RootShown(4));
    EXPECT_FALSE(Banned(0));
}

}  // namespace
}  // namespace kage
