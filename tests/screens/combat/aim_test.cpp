/*
 * Checks how a drag on the combat panel becomes an aim direction, a thumb position or a cancelled
 * skill, and which slots aim at all. Two plain tests feed tables of offsets to static functions.
 * The fixture tests set up records and widgets, open the panel on them, then call its handlers
 * directly and read back the cancel flag and the state of the stick and the cancel button.
 */
#include <cmath>

#include "combat_screen_fixture.h"
#include "engine/canvas/pointer_event.h"
#include "screens/combat/skill_joy_stick.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/touch_joystick.h"

namespace kage {
namespace {

class Aim : public CombatScreenTest {
protected:
    Aim() {
        // Each skill gets its own range type, so the number that a slot returns tells which skill
        // it resolved to.
        for (const auto& [skill, range] : {std::pair{1001, 0}, {1002, 3}, {1013, 4}, {1014, 5}})
            Info(skill)->skillRangeType = range;
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 0, 0, 0}});
        mStick = Place<TouchJoystick>("RB/RB/SkillStickRange");
        mCancel = Place<TouchButton>("RB/StickCancel");
        Open();
    }

    // The offset is measured from the fixed press point, not from the previous drag: Drag({200,
    // 0}) puts the pointer at (700, 300) whatever came before.
    void Drag(Vector2 offset) {
        PointerEvent event;
        event.pressPosition = {500, 300};
        event.position = event.pressPosition + offset;
        mPanel->OnDragStickRange(event);
    }
    // Whether the stick shows is read from its joystick type, not from its object being active.
    bool StickShown() const { return mStick->joystickType == JoystickType::Static; }

    Ref<TouchJoystick> mStick;
    Ref<TouchButton> mCancel;
};

TEST(StickDirection, ADragAimsAlongItselfUpToTheFullLengthAndAZeroDragAimsNowhere) {
    struct Case {
        Vector2 offset;
        float length;
        Vector2 direction;
        bool beyond;
    };
    // The offset is divided by the length and capped at 1: 46 of 92 gives 0.5, while (300, 400) is
    // 500 long against 220 and gives (0.6, 0.8), marked beyond. Exactly 92 of 92 is not yet
    // beyond, and a length of 0 must give zero rather than NaN.
    for (const Case& each : {Case{{0, 0}, 92, {0, 0}, false}, Case{{46, 0}, 92, {0.5f, 0}, false},
                             Case{{0, -92}, 92, {0, -1}, false}, Case{{200, 0}, 92, {1, 0}, true},
                             Case{{300, 400}, 220, {0.6f, 0.8f}, true}, Case{{5, 5}, 0, {0, 0}, false}}) {
        bool beyond = false;
        const Vector2 direction = JoyStickPanel::StickDirection(each.offset, each.length, beyond);
        EXPECT_FALSE(std::isnan(direction.x) || std::isnan(direction.y));
        EXPECT_NEAR(direction.x, each.direction.x, 1e-5) << each.offset.x << "," << each.offset.y;
        EXPECT_NEAR(direction.y, each.direction.y, 1e-5) << each.offset.x << "," << each.offset.y;
        EXPECT_EQ(beyond, each.beyond) << each.offset.x << "," << each.offset.y;
    }
}

TEST(SkillJoyStickThumb, TheThumbStaysWithinItsRange) {
    struct Case {
        Vector2 offset, thumb;
    };
    // An offset longer than 100 keeps its direction: (120, 160) is 200 long, so it is halved to
    // (60, 80), which at exactly 100 passes unchanged.
    for (const Case& each : {Case{{0, 150}, {0, 100}}, Case{{60, 80}, {60, 80}}, Case{{120, 160}, {60, 80}},
                             Case{{0, -300}, {0, -100}}, Case{{0, 0}, {0, 0}}}) {
        const Vector2 thumb = SkillJoyStick::Clamp(each.offset, 100);
        EXPECT_NEAR(thumb.x, each.thumb.x, 1e-4);
        EXPECT_NEAR(thumb.y, each.thumb.y, 1e-4);
    }
}

TEST_F(Aim, SlotsAimByTheirSkillUnlessTheSlotIsUnsetOrTheHandsAreFull) {
    // The id given here answers at slot 12, while the entry set under 13 answers at slot 13.
    mPanel->SetSkill13Icon(1013);
    mPanel->mSkillIds.Set(13, 1014);
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(0), 0);
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(1), 3);
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(12), 4) << "the squad and special slots aim too";
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(13), 5);
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(8), 0) << "a slot without an entry";
    mRole->SetisCarryState(true);
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(1), 0);
    // Carrying ends first, so that the hand stand alone must bring slot 12 down from 4 to 0.
    mRole->SetisCarryState(false);
    mRole->isHandStand = 1;
    EXPECT_EQ(mPanel->GetSkillRangeTypeBySlot(12), 0);
}

TEST_F(Aim, WithTheCancelAreaAReleaseOverItRefusesAndAPressOnItClosesTheStick) {
    mPanel->SetStickRange({10, 20, 0}, 1, JoyStickPanel::STICK_SKILL_TYPE::NORMAL_SKILL);
    EXPECT_TRUE(StickShown());
    EXPECT_EQ(mStick->Transform()->LocalPosition(), (Vector3{10, 20, 0}));
    EXPECT_TRUE(mCancel->Object()->ActiveSelf());
    Drag({200, 0});
    EXPECT_FALSE(mPanel->mIsCancelSkill) << "a long drag does not cancel in this style";
    mPanel->InCancelPartnerSkill();
    EXPECT_TRUE(mPanel->mIsCancelSkill);
    mPanel->OutCancelPartnerSkill();
    EXPECT_FALSE(mPanel->mIsCancelSkill);
    // Raises the flag again, so that the press on the area is seen to clear it.
    mPanel->InCancelPartnerSkill();
    mPanel->OnDownCanelPartnerSkill();
    EXPECT_FALSE(mPanel->mIsCancelSkill);
    EXPECT_FALSE(StickShown());
    EXPECT_FALSE(mCancel->Object()->ActiveSelf());

    // A skill that does not aim opens nothing.
    mPanel->SetStickRange({}, 0, JoyStickPanel::STICK_SKILL_TYPE::NORMAL_SKILL);
    EXPECT_FALSE(StickShown());
}

TEST_F(Aim, WithTheLongDragCancelTheAreaStaysHiddenAndTheLengthDecides) {
    mPrefs->SetSkillStickCancelState(true);
    mPanel->SetStickRange({}, 1, JoyStickPanel::STICK_SKILL_TYPE::NORMAL_SKILL);
    EXPECT_TRUE(StickShown());
    EXPECT_FALSE(mCancel->Object()->ActiveSelf());
    Drag({0, 221});
    EXPECT_TRUE(mPanel->mIsCancelSkill);
    // The flag follows the current length, so drawing back from 221 to 150 within one drag takes
    // the cancel back.
    Drag({0, 150});
    EXPECT_FALSE(mPanel->mIsCancelSkill);
    Drag({0, 0});
    EXPECT_FALSE(mPanel->mIsCancelSkill);
    mPanel->HideStickRange();
    EXPECT_FALSE(StickShown());
}

}  // namespace
}  // namespace kage
