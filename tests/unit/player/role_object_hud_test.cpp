/*
 * Checks that AddHud gives the local player a plate owned by the player's transform and known to
 * the manager, and that FreeHUD clears the owner and queues the plate again, so that a second
 * AddHud returns the very same one.
 */
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_role.h"

namespace kage {
namespace {

class RoleObjectHudTest : public HudTest {
protected:
    RoleObjectHudTest() {
        const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDRoleUI");
        plate->AddComponent<RectTransform>();
        mManager->GetHUD()->mPlayerTemplate = plate;
        mRole->DataObject = MakeShared<GameSceneObj>();
    }
};

TEST_F(RoleObjectHudTest, ThePlayersPlateComesFromThePoolAndGoesBack) {
    mRole->AddHud("Ninja", 50, 100);
    const Ref<HUD> plate = mRole->HudComponent;
    ASSERT_TRUE(plate.As<HUDRole>());
    EXPECT_EQ(plate->Owner(), mRole->Transform());
    EXPECT_EQ(mManager->RoleHUD, plate);
    // Nothing waits in the queue while the plate is in use.
    EXPECT_EQ(mManager->GetHUD()->QueuedCount(HUDManager::ROLE), 0);

    mRole->FreeHUD();
    EXPECT_FALSE(mRole->HudComponent);
    EXPECT_FALSE(plate->Owner());
    EXPECT_EQ(mManager->GetHUD()->QueuedCount(HUDManager::ROLE), 1);
    mRole->AddHud("Ninja", 50, 100);
    EXPECT_EQ(mRole->HudComponent, plate);
}

}  // namespace
}  // namespace kage
