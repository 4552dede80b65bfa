/*
 * Exercises the pools that lend out unit plates and damage numbers, along with the manager's list
 * of shown plates, its distance order and its layer switches. A plate is taken from the queue of
 * its kind, bound to an owner, added to the shown list and freed again; the checks then read queue
 * counts, the children of the two roots and the listeners left on the events. Tests that destroy
 * or trim step a frame before they count, so that the destruction has taken effect.
 */
#include "common/client_event_define.h"
#include "support/base/log_capture.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_monster.h"
#include "ui/hud/hud_num_pool.h"
#include "ui/hud/hud_role.h"
#include "ui/widgets/widget_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using H = HUDManager;

class HudPoolTest : public HudTest {};

TEST_F(HudPoolTest, KindsShareQueuesOnlyWithinTheirFamilies) {
    struct Case {
        H::HUDType taken;
        H::HUDType queuedAs;
    };
    for (const Case c : {Case{H::TEAM_PLAYER, H::PLAYER}, Case{H::ENEMY_PLAYER, H::PLAYER}, Case{H::ROLE, H::ROLE},
                         Case{H::BOSS, H::BOSS}, Case{H::MONSTER, H::MONSTER}, Case{H::NPC, H::NPC}}) {
        SCOPED_TRACE(c.taken);
        // Taking a plate sets its type to the kind asked for, even when it last served another
        // kind of the family: the enemy round gets the plate that the team round queued as a
        // player.
        const Ref<HUD> hud = Take(c.taken);
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->Type(), c.taken);
        Free(hud);
        EXPECT_EQ(hud->Type(), c.queuedAs);
        EXPECT_FALSE(hud->Object()->ActiveSelf());
        EXPECT_EQ(hud->Transform()->Parent(), mHudRoot);
        // Each round frees what it took, so the family's queue holds this one plate and the next
        // take must give it back.
        EXPECT_EQ(Take(c.taken), hud) << "the same plate comes back";
        Free(hud);
    }
    // A monster never comes out of the boss queue, nor the reverse, though they share a class.
    const Ref<HUD> boss = Take(H::BOSS);
    Free(boss);
    const Ref<HUD> monster = Take(H::MONSTER);
    EXPECT_NE(monster, boss);
    EXPECT_TRUE(monster.As<HUDMonster>());
    EXPECT_TRUE(Take(H::TEAM_PLAYER).As<HUDRole>());
    // NONE and the raw value 12 yield null, unlike a known kind whose template is missing, which
    // yields a bare plate.
    EXPECT_FALSE(Take(H::NONE));
    EXPECT_FALSE(Take(static_cast<H::HUDType>(12)));
}

TEST_F(HudPoolTest, ReturningTwiceQueuesOnceAndTakesThePlateOffTheShownList) {
    const Ref<HUD> hud = Take(H::NPC);
    mManager->AddHud(hud);
    mManager->AddHud(hud);
    EXPECT_EQ(mManager->SortHUDs().Count(), 1);
    Free(hud);
    // If the second return queued the plate again, two later takes would hand the same plate to
    // two units. A null return is ignored as well.
    Free(hud);
    Free(nullptr);
    EXPECT_EQ(mManager->GetHUD()->QueuedCount(H::NPC), 1);
    EXPECT_TRUE(mManager->SortHUDs().IsEmpty());
}

TEST_F(HudPoolTest, DestroyedPlatesInAQueueAreDropped) {
    const Ref<HUD> first = Take(H::NPC);
    const Ref<HUD> second = Take(H::NPC);
    Free(first);
    Free(second);
    // Returned ahead of `second`, so a queue served in order meets the destroyed plate first and
    // has to pass over it.
    SceneObject::Destroy(first->Object());
    Step();
    EXPECT_EQ(Take(H::NPC), second);
}

TEST_F(HudPoolTest, PreloadFillsTheQueuesOnceAndTrimmingSparesTheLocalPlayersPlate) {
    mManager->PreloadHUD();
    mManager->PreloadHUD();
    const Shared<HUDPool> pool = mManager->GetHUD();
    struct Queued {
        H::HUDType type;
        int count;
    };
    // TEAM_PLAYER counts 0 although its plates come from the player queue: QueuedCount looks up
    // the kind as given and does not map it to its family.
    const Queued preloaded[] = {{H::BOSS, 3},     {H::PLAYER, 45},    {H::ITEM, 2},          {H::KILLSTARNPC, 1},
                                {H::MONSTER, 30}, {H::NPC, 30},       {H::GUILDWORLDNPC, 5}, {H::BOSSHUD, 3},
                                {H::ROLE, 0},     {H::TEAM_PLAYER, 0}};
    int total = 0;
    for (const Queued q : preloaded) {
        EXPECT_EQ(pool->QueuedCount(q.type), q.count) << q.type;
        total += q.count;
    }
    EXPECT_EQ(total, 119);
    EXPECT_EQ(mHudRoot->ChildCount(), 119);

    const Ref<HUD> role = Take(H::ROLE);
    role->InitHUD(mRole->Transform(), "me", 100, 100, H::ROLE);
    // The clean-up puts the plate held here back into the ROLE queue instead of destroying it, and
    // the last check takes the same plate out again.
    mManager->RoleHUD = role;
    mManager->CleanCache();
    Step();
    EXPECT_EQ(pool->QueuedCount(H::PLAYER), 15);
    EXPECT_EQ(pool->QueuedCount(H::ROLE), 1);
    // The player queue shrinks from 45 to 15, which removes 30 children, and the local player's
    // plate adds one that preloading did not make.
    EXPECT_EQ(mHudRoot->ChildCount(), 119 - 30 + 1);
    EXPECT_EQ(Take(H::ROLE), role);
}

TEST_F(HudPoolTest, TheStartUpCallbackRunsOnceAfterTheLastTemplateInAnyOrder) {
    const Ref<HeldResources> resources = mLaunch->AddComponent<HeldResources>();
    int calls = 0;
    mManager->LoadHUDTemplates([&] { ++calls; });
    const Ref<SceneObject> npc = SceneObject::CreateDormant("HUDNPCUI");
    npc->AddComponent<RectTransform>();
    Child("Name", npc)->AddComponent<TextLabel>();
    const char* names[] = {"HUDBossUI",        "HUDUI",          "ImageNum", "HUDITEMUI", "HUDMOUI",
                           "HUDKillStarNPCUI", "GuildWorldNPCUI"};
    for (const char* name : names) {
        // An empty delivery plays a load that failed. It has to count as finished, or one missing
        // template would hold back the start-up callback for good.
        resources->Deliver(std::string("Prefab/HUD/") + name, {});
        EXPECT_EQ(calls, 0);
    }
    const LogCapture log;
    resources->Deliver("Prefab/HUD/HUDNPCUI", npc);
    EXPECT_EQ(calls, 1);
    // The NPC plate is a copy of its template, while the family that did not load gives a bare plate.
    EXPECT_TRUE(Take(H::NPC)->Transform()->Find("Name"));
    const Ref<HUD> bare = Take(H::MONSTER);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Transform()->ChildCount(), 0);
}

TEST_F(HudPoolTest, ShownPlatesAreOrderedFarthestFirstEveryFifteenthFrame) {
    mManager->CameraDistance = 100;
    List<Ref<HUD>> plates;
    for (const float ahead : {5.f, 20.f, 10.f}) {
        const Ref<HUD> hud = Take(H::NPC);
        hud->InitHUD(Owner(ahead), "npc", 1, H::NPC);
        mManager->AddHud(hud);
        plates.Add(hud);
    }
    StepToMultiple(H::kSortFrames);
    // The owners stand 5, 20 and 10 ahead, so the order is 20, 10, 5. The sibling indices follow
    // it, which draws the nearest plate last and on top.
    EXPECT_THAT(mManager->SortHUDs(), ElementsAre(plates[1], plates[2], plates[0]));
    EXPECT_EQ(plates[1]->Transform()->SiblingIndex(), 0);
    EXPECT_EQ(plates[0]->Transform()->SiblingIndex(), 2);
    EXPECT_EQ(mManager->GetHUDByOwner(plates[2]->Owner()), plates[2]);
    EXPECT_FALSE(mManager->GetHUDByOwner(mRole->Transform()));
}

TEST_F(HudPoolTest, TheRootsChangeLayerAndTheNumberCameraItsMask) {
    mManager->SetHUDState(false);
    EXPECT_EQ(mHudRoot->Object()->Layer(), Layers::kInvisible);
    EXPECT_EQ(mNumRoot->Object()->Layer(), Layers::kInvisible);
    mManager->SetHUDState(true);
    EXPECT_EQ(mHudRoot->Object()->Layer(), Layers::Find("HUD"));

    const Ref<Camera> uiCamera = SceneObject::Create("UICamera")->AddComponent<Camera>();
    // CameraCullLayer works on the canvas's world camera, so the canvas needs camera mode and a
    // camera first. The HUD layer is bit 13 of that camera's mask.
    mCanvas->SetMode(CanvasMode::Camera);
    mCanvas->SetWorldCamera(uiCamera);
    mManager->CameraCullLayer("HUD", false);
    EXPECT_EQ(uiCamera->cullingMask & (1 << 13), 0);
    mManager->CameraCullLayer("HUD", true);
    EXPECT_NE(uiCamera->cullingMask & (1 << 13), 0);
}

TEST_F(HudPoolTest, IdleNumbersAreCappedAtThirtyOne) {
    const Shared<HUDNumPool> pool = mManager->GetHudNum();
    List<Ref<HUDImageNumber>> numbers;
    for (int i = 0; i < 40; ++i) numbers.Add(mManager->GetHudNumInst());
    EXPECT_EQ(numbers[0]->Transform()->Parent(), mNumRoot);
    EXPECT_EQ(numbers[39]->Transform()->SiblingIndex(), 39);
    for (const Ref<HUDImageNumber>& number : numbers) pool->FreeBloodNum(number);
    Step();
    // Of the 40 numbers returned, 31 stay idle and 9 are destroyed, as the child count confirms.
    EXPECT_EQ(pool->IdleCount(), 31);
    EXPECT_EQ(mNumRoot->ChildCount(), 31);
    EXPECT_EQ(mManager->GetHudNumInst(), numbers[0]) << "the oldest idle number goes first";
}

TEST_F(HudPoolTest, ManyUnitsComingAndGoingLeaveNoPlateOrListenerBehind) {
    mManager->PreloadHUD();
    List<Ref<HUD>> live;
    List<Ref<HUD>> used;
    for (int round = 0; round < 10000; ++round) {
        const Ref<HUD> hud = Take(round % 3 ? H::NPC : H::TEAM_PLAYER);
        hud->InitHUD(Owner(3), "unit", 100, 100, hud->Type());
        mManager->AddHud(hud);
        live.Add(hud);
        used.AddUnique(hud);
        // At most 41 plates are out at once, 28 of them NPCs and 14 players at the most, which the
        // preloaded 30 and 45 cover. So no round has to make a new plate, and the totals at the
        // end must equal the preloaded ones.
        if (live.Count() > 40) Free(live.RemoveAt(0));
        if (round % 500 == 0) Step();
    }
    for (const Ref<HUD>& hud : live) Free(hud);
    Step();
    const Shared<HUDPool> pool = mManager->GetHUD();
    EXPECT_TRUE(mManager->SortHUDs().IsEmpty());
    EXPECT_EQ(pool->QueuedCount(H::NPC), 30);
    EXPECT_EQ(pool->QueuedCount(H::PLAYER), 45);
    EXPECT_EQ(mHudRoot->ChildCount(), 119);

    // Each plate that was used hears the mini emoji once, and a plate trimmed away no longer does.
    const auto listening = [&] {
        // A handle tests false once its plate is destroyed, so this leaves the used plates that
        // still exist.
        used.RemoveIf([](const Ref<HUD>& hud) { return !hud; });
        return used.Count();
    };
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::SendMiniEmoji), listening());
    mManager->CleanCache();
    Step();
    EXPECT_EQ(pool->QueuedCount(H::PLAYER), 15);
    EXPECT_EQ(mHudRoot->ChildCount(), 119 - 30);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::SendMiniEmoji), listening());
    // Counted over the role plates still under the root, whether or not they were used, since each
    // of them listens for the visibility change.
    int players = 0;
    for (int i = 0; i < mHudRoot->ChildCount(); ++i)
        players += mHudRoot->GetChild(i)->Object()->GetComponent<HUDRole>() ? 1 : 0;
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::RoleHudVisbleChange), players);
}

}  // namespace
}  // namespace kage
