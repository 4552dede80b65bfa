/*
 * Opens the dungeon panels when the local player walks up to a door of the current scene. Play
 * fetches the scene's doors, SendMessage picks out one dungeon, and OnUpdate compares distances,
 * trying the picked dungeon before the others. A door is marked open while the player stands at
 * it, which keeps its panel from being opened again on each pass; stepping away clears the mark.
 */
#include "scene/copy_entry_checker.h"

#include "base/numbers.h"
#include "config/world/dungeon_data.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/game_obj.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// At 60 frames a second this makes three passes a second.
constexpr int kFramesPerPass = 20;
constexpr float kDoorRadius = 2;
// Only the doors of the difficult dungeons are watched.
constexpr int kWatchedDifficulty = 1;

// Drops the height, so that only the distance on the ground counts.
Vector3 Flat(Vector3 point) { return {point.x, 0, point.z}; }

void Open(std::string_view panel) {
    if (const Ref<GUIManager> views = GUIManager::Instance()) views->CreateView(panel, true);
}

}  // namespace

void CopyEntryChecker::Play(int sceneID) {
    CheckerBase::Play(sceneID);
    mCurrSceneID = sceneID;
    mDoors = ChapterData::GetTargetScenes(sceneID);
    if (!mDoors || mDoors->IsEmpty()) Stop();
}

void CopyEntryChecker::Stop() {
    CheckerBase::Stop();
    // Without the marks, a door where the player already stands can open its panel again after the
    // next Play.
    mOpenDic.Clear();
}

void CopyEntryChecker::SendMessage(std::string_view data) {
    const std::optional<int64_t> id = TryParseInt64(data);
    // An id that is malformed or unknown also drops the dungeon picked before.
    mItem = id ? ChapterData::GetCopyDataByID(*id) : nullptr;
    if (!mItem) return;
    mSceneID = mItem->TargetScene;
    if (mSceneID == mCurrSceneID) Pause = false;
}

void CopyEntryChecker::OnUpdate() {
    if (Time::FrameCount() % kFramesPerPass != 0) return;
    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    if (control && control->mIsSelectCopy) return;
    UpdateUINpc();
}

void CopyEntryChecker::UpdateUINpc() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!mDoors || !role) return;
    if (role->Level < GameTools::DiffCopyOpenLevel()) return;
    const Shared<GameObj> data = LocalPlayerData();
    // A player whose "GroupID" is above 0 gets no panels from here.
    if (!data || data->QueryPropInt("GroupID") > 0) return;

    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    const bool steered = control && control->mIsMoving;
    if (mItem && mItem->Difficult == kWatchedDifficulty) {
        mTempRolePos = Flat(role->Position());
        // Heights are ignored for the picked dungeon: a role at (0, 5, 0) and a door at (1, 0, 0)
        // are 1 apart, which is within the radius of 2.
        if (Vector3::Distance(mTempRolePos, Flat(mItem->pos())) < kDoorRadius) {
            if (IsOpen(mItem->Id)) return;
            if (steered) CheckOpenUI(mItem->Id, true);
            // The mark is set even if no panel was opened because the role was not moving under
            // control. The player then has to leave and come back to get the panel.
            SetOpen(mItem->Id, true);
            // The other doors are not looked at while the player is at the picked one, so two
            // doors close together do not both open a panel.
            return;
        }
        SetOpen(mItem->Id, false);
    }

    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    for (const Shared<CopyItem>& door : *mDoors) {
        if (!door || door->Difficult != kWatchedDifficulty) continue;
        Vector3 point = door->pos();
        // The distance below includes height, so the door is first put on the walkable ground.
        // Without the nav mesh its own height is used.
        if (nav) point.y = nav->GetClosestHeightByFoot(point);
        if (Vector3::Distance(role->Position(), point) <= kDoorRadius) {
            if (IsOpen(door->Id)) continue;
            if (steered) CheckOpenUI(door->Id, false);
            SetOpen(door->Id, true);
        } else {
            SetOpen(door->Id, false);
        }
    }
}

void CopyEntryChecker::CheckOpenUI(int64_t copyID, bool showInfo) {
    const Ref<GUIManager> views = GUIManager::Instance();
    // The details are already on show, and opening the scroll panel again would disturb them.
    if (views && views->HasView("CopyLevelInfoPanel")) return;
    // The data is set before the panel is created, so that it is there when the panel starts.
    IView::SetUIData("CopyPanel", copyID);
    IView::SetUIData("JuanzhouPanel", 1);
    Open("JuanzhouPanel");
    // Only the picked dungeon goes straight on to its details; a door found by the scan stops at
    // the first panel.
    if (!showInfo) return;
    IView::SetUIData("CopyLevelInfoPanel", copyID);
    Open("CopyLevelInfoPanel");
}

}  // namespace kage
