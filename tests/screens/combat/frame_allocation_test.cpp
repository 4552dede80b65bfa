// A warm frame of the combat screen allocates nothing, counted over every operator new of this program.
#include "combat_screen_fixture.h"
#include "combat_screen_scene.h"
#include "support/counting/allocation_count.h"

namespace kage {
namespace {

// The digits are redrawn when a whole second turns; between those frames a frame of fourteen counting slots allocates
// nothing.
TEST_F(CombatScreenTest, AWarmFrameWithEverySlotCoolingAllocatesNothing) {
    Open();
    for (int slot = 0; slot < JoyStickPanel::kSlotCount; ++slot) {
        const int64_t skill = slot == 8   ? JoyStickPanel::kRedMedicineId
                              : slot == 9 ? JoyStickPanel::kBlueMedicineId
                                          : 3000 + slot;
        if (slot != 8 && slot != 9) mPanel->mSkillIds.Set(slot, skill);
        mPanel->CreateCD(skill);
        mPanel->StartCD(skill, 0, 60, 60);
    }
    // Warm up to 0.2 s in, where 59.8 s are left, and count until 59.3 s are left: the digits read 60 throughout.
    Frames(4, 0.05);
    size_t allocated = 0;
    for (int frame = 0; frame < 50; ++frame) {
        Step(1, 0.01);
        const size_t before = AllocationCount();
        mPanel->OnUpdate();
        allocated += AllocationCount() - before;
    }
    EXPECT_EQ(allocated, 0u);
    EXPECT_TRUE(mPanel->CheckSkillInCD(13));
}

// The whole screen, with its buffs and its target frame, the managers that it reaches, and a frame of the main loop.
class CombatScreenCost : public WithCanvas<AppTest> {
protected:
    CombatScreenCost() { Screen::SetDisplaySize(1920, 1080); }

    void Frame() {
        mScene.Routines();
        Step(1, kFrameSeconds);
    }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    CombatScreenScene mScene{mCanvas, mUnits};
};

TEST_F(CombatScreenCost, AWarmFrameWithCoolingSlotsBuffsAndATargetAllocatesNothing) {
    mScene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
    // Warm past the target frame's first refreshes of the monster's will, which fill its gauge once.
    for (int frame = 0; frame < 10; ++frame) Frame();
    // A whole second of frames, in which every slot's digits turn once and no count ends.
    size_t allocated = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const size_t before = AllocationCount();
        Frame();
        allocated += AllocationCount() - before;
    }
    EXPECT_EQ(allocated, 0u);
}

TEST_F(CombatScreenCost, MoreCoolingSlotsAndBuffsDrawInNoMoreBatches) {
    mScene.Busy(1, 1, true);
    for (int frame = 0; frame < 3; ++frame) Frame();
    const int few = mScene.Batches(mCanvas);
    mScene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_LE(mScene.Batches(mCanvas), few);
    EXPECT_GT(few, 0);
}

}  // namespace
}  // namespace kage
