/*
 * Compares the local player's position, every tenth frame, with the climbing points that Play
 * picked for the scene and level, and raises an event when the handle should appear or vanish. The
 * shared mark mShowClimbHandle tells whether it already shows, which keeps the event from going
 * out again at each check. Until Play has set the list, no point is in reach.
 */
#include "unit/move/player_climb_handle_checker.h"

#include <algorithm>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/ui_panel_id_define.h"
#include "config/world/open_world_data.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr int kFramesPerCheck = 10;

void RaiseHandle(const Any& point) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::ShowClibmingHandle, point);
}

}  // namespace

void PlayerClimbHandleChecker::Play(int sceneID) {
    CheckerBase::Play(sceneID);
    mPlayerClimbingItem = nullptr;
    const Ref<RoleObject> player = LocalPlayer();
    if (player && player->DataObject) {
        const int level = player->DataObject->QueryPropInt("Level");
        // The clamp keeps the cast from wrapping: level 70000 becomes 65535, not 4464, and a
        // negative level becomes 0.
        mPlayerClimbingItem = PlayerClimbingTreeData::GetClimbingPointsBySceneAndLevel(
            sceneID, static_cast<uint16_t>(std::clamp(level, 0, 0xffff)));
    }
    if (!mPlayerClimbingItem) Stop();
}

void PlayerClimbHandleChecker::OnUpdate() {
    if (Time::FrameCount() % kFramesPerCheck != 0) return;
    const Ref<RoleObject> player = LocalPlayer();
    if (player && player->DataObject) {
        const bool showing = PlayerClimbingTreeData::mShowClimbHandle;
        // A climbing player is measured against uPosition and skips MayStartClimb, whose
        // conditions only concern setting off from the ground.
        if (player->IsClimbing()) {
            if (const Shared<PlayerClimbingItem> point = PointInReach(player->Position(), true)) {
                if (!showing) Show(point);
            } else if (showing) {
                Hide();
            }
            return;
        }
        // A player who may not climb, or has no point in reach, falls through to the hiding below,
        // as does a missing player.
        if (MayStartClimb(*player)) {
            if (const Shared<PlayerClimbingItem> point = PointInReach(player->Position(), false)) {
                if (!showing) Show(point);
                return;
            }
        }
    }
    if (PlayerClimbingTreeData::mShowClimbHandle) Hide();
    PlayerClimbingTreeData::mShowClimbHandle = false;
}

// Reads DataObject unchecked, so the caller must have tested it. Without a GUIManager the talk
// dialog counts as closed.
bool PlayerClimbHandleChecker::MayStartClimb(const RoleObject& player) {
    using MoveType = GameDefine::MoveType;
    if (player.mMoveType == MoveType::JUMP || player.mMoveType == MoveType::FLY) return false;
    if (player.AutoFightComponent && player.AutoFightComponent->AutoFight()) return false;
    if (player.IsFindingPath()) return false;
    if (player.DataObject->QueryPropInt("IsMarriageMarch") != 0) return false;
    const Ref<GUIManager> gui = GUIManager::Instance();
    return !gui || !gui->HasView(UIPanelIDDefine::TalkDialogPanel);
}

Shared<PlayerClimbingItem> PlayerClimbHandleChecker::PointInReach(Vector3 player, bool climbing) const {
    if (!mPlayerClimbingItem) return nullptr;
    for (const Shared<PlayerClimbingItem>& point : *mPlayerClimbingItem) {
        // The distance includes height, and the edge counts: 3 m across and 4 m up is 5 m, within
        // a Radius of 5. Where reaches overlap, list order decides, not nearness.
        if (point && Vector3::Distance(climbing ? point->uPosition : point->Position, player) <= point->Radius)
            return point;
    }
    return nullptr;
}

void PlayerClimbHandleChecker::Show(const Shared<PlayerClimbingItem>& point) { RaiseHandle(point); }

void PlayerClimbHandleChecker::Hide() { RaiseHandle({}); }

}  // namespace kage
