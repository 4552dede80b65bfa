// Counts every operator new of this program, to show that a warm frame of the combat screen allocates nothing.
#include <atomic>
#include <cstdlib>
#include <new>

#include "combat_screen_fixture.h"
#include "combat_screen_scene.h"

namespace {

std::atomic<size_t> gAllocations = 0;

}  // namespace

// Every form that does not take an alignment, so that none of them mixes with a sanitizer's own.
void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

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
        const size_t before = gAllocations.load();
        mPanel->OnUpdate();
        allocated += gAllocations.load() - before;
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
    for (int frame = 0; frame < 5; ++frame) Frame();
    // Ten frames within one whole second of the countdowns, whose digits stay as they are.
    size_t allocated = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const size_t before = gAllocations.load();
        Frame();
        allocated += gAllocations.load() - before;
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
