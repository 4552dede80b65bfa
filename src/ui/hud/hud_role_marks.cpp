/*
 * Shows, hides and places the marks around a plate's name: rank title, guild signs, adversary
 * mark, leader flag, banner, squad icon, gathered goods and the revive prompt. The visibility
 * tests read the owner's properties, the local player and the current scene mode. ReBuildName
 * calls many of these methods on each rebuild, so they set the hidden state as well as the shown
 * one. Marks measured against the name need its text set first. The two click handlers change
 * nothing on the plate and pass the owner on through the event manager.
 */
#include "common/client_event_manager.h"
#include "config/activity/achievement_data.h"
#include "config/activity/activity_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "scene/loading_manager.h"
#include "scene/scene_define.h"
#include "ui/hud/hud_role.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using namespace hud_role;

namespace {

// The adversary mark stands this far right of the name's end.
constexpr float kAdversaryGap = 30;
// The leader's flag stands this far left of the name's start, in canvas units.
constexpr float kLeaderFlagGap = 4;

// The owner's level reaches the unlock row `lockId`; none without the row.
std::optional<bool> Unlocked(int lockId, const GameSceneObj& owner) {
    const Shared<UnLockItemData> row = UnLockData::GetUnLockItemDataByUnLockId(lockId);
    if (!row) return std::nullopt;
    return owner.QueryPropInt("Level") >= row->level;
}

}  // namespace

// Shows the rank title when the owner's level has unlocked it, outside the beginners' scene.
// Without an unlock row the title is left as it stands; the other failed conditions hide it.
void HUDRole::UpdateRiskTitle() {
    if (!mRiskTitle || !ownerUnit || !ownerUnit->DataObject) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const std::optional<bool> unlocked = Unlocked(riskLockId, *data);
    if (!unlocked) return;
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    const bool guideScene = loading && loading->CurrentSceneName == SceneDefine::Scene_NewPlayer;
    const bool own = ownerUnit == LocalPlayer();
    const bool leaderShown = mZudu && mZudu->ActiveInHierarchy();
    // On another player's plate the title gives way to an active mZudu; on the local player's own
    // plate it shows either way.
    const bool owner = own || (IsOtherPlayer(ownerUnit) && !leaderShown);
    const Shared<AdventureManualNinjaLevelItem> rank =
        AdventureManualData::GetAdventureManualNinjaLevelItem(data->QueryPropInt("AdventureBookDivision") + 1);
    if (guideScene || !owner || !*unlocked || !rank) return ShowByScale(mRiskTitle, false);
    ShowByScale(mRiskTitle, true);
    // mCurRiskName holds the last icon set, so an unchanged rank skips the sprite lookup.
    if (rank->TitleIconName == mCurRiskName) return;
    mCurRiskName = rank->TitleIconName;
    mRiskTitle->GetOrAddComponent<GUISpriteName>()->SetSpriteName(mCurRiskName);
}

bool HUDRole::CheckIsHostileGuild() const {
    if (!IsOtherPlayer(ownerUnit) || !ownerUnit->DataObject || CurrentMode() != SceneMode::NormalScene) return false;
    // Comparing the optional with true treats a missing unlock row like a locked one, so both give
    // false.
    if (Unlocked(guildHostileLockId, *ownerUnit->DataObject) != true) return false;
    return UnitObjectManager::CheckIsEnemyGuild(LocalPlayer(), ownerUnit, true);
}

// Applies the same gates as CheckIsHostileGuild, including the shared guildHostileLockId, and
// differs in the final guild query.
bool HUDRole::CheckIsToKillGuild() const {
    if (!IsOtherPlayer(ownerUnit) || !ownerUnit->DataObject || CurrentMode() != SceneMode::NormalScene) return false;
    if (Unlocked(guildHostileLockId, *ownerUnit->DataObject) != true) return false;
    return UnitObjectManager::CheckIsToKillGuild(LocalPlayer(), ownerUnit);
}

// Scans the local player's enemy record, not the owner's, for an exact match of the name. An empty
// record or no local player gives false.
bool HUDRole::CheckIsAdversaryByName(std::string name) const {
    const Ref<RoleObject> local = LocalPlayer();
    if (!local || !local->DataObject) return false;
    const Shared<GameSceneObj> data = local->DataObject;
    const int rows = data->GetRecordRows(kEnemyRecord);
    for (int row = 0; row < rows; ++row) {
        if (data->QueryRecordString(kEnemyRecord, row, kEnemyNameColumn) == name) return true;
    }
    return false;
}

void HUDRole::ChangeAdversaryIma() {
    if (!mAdversary) return;
    const bool shown = CheckIsAdversaryByName(mName);
    ShowByScale(mAdversary, shown);
    // The offset is measured from the name's current text, so this must run after SetText;
    // otherwise the mark lands at the end of the old name.
    if (shown && mNameText) Place(mAdversary, {mNameText->PreferredWidth() + kAdversaryGap, 0});
}

void HUDRole::RemoveAdversaryIma() { ShowByScale(mAdversary, false); }

// Works from the name's anchored position and half its width, so it has to be repeated whenever
// the text or the position changes; ReBuildName and UpdateHudText both end with it.
void HUDRole::PlaceLeaderFlag() {
    if (!mZudu || !mNameText) return;
    const Vector2 name = AnchoredOf(mNameText->Object());
    const float halfFlag = RectTransform::Of(mZudu->Transform())->SizeDelta().x / 2;
    // With the name at x 0 and 100 wide and a flag 40 wide, x becomes 0 - 50 - 4 - 20 = -74.
    Place(mZudu, {name.x - mNameText->PreferredWidth() / 2 - kLeaderFlagGap - halfFlag, name.y});
}

void HUDRole::ChangeBannerId(int id) {
    if (!mBanner) return;
    const Shared<GuoQiItem> row = NewActivityData::GetGuoQiItemById(id);
    // An id with no row hides the banner, and its image path is then left alone.
    ShowByScale(mBanner, static_cast<bool>(row));
    if (row) mBanner->GetOrAddComponent<GUIImageLoader>()->SetImagePath(row->IconPath);
}

void HUDRole::OnQueltoWarTeamChange(int teamType) {
    if (!mWarTeamIcon) return;
    // Team types count from 1 while teamFlag is indexed from 0: type 1 takes teamFlag[0], and 0 or
    // a type past the count hides the icon.
    const bool shown = teamType >= 1 && teamType <= teamFlag.Count();
    ShowByScale(mWarTeamIcon, shown);
    if (shown) mWarTeamIcon->GetOrAddComponent<GUISpriteName>()->SetSpriteName(teamFlag[teamType - 1]);
}

void HUDRole::GatherNumShow() {
    if (!mGatherObj || !ownerUnit || !ownerUnit->DataObject) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    // Medicine and wood are added into one number: 2 and 3 show as 5. A total of 0 hides the
    // object in any scene.
    const int carried = data->QueryPropInt("WorldWarMedicineCount") + data->QueryPropInt("WorldWarWoodCount");
    const bool shown = carried > 0 && CurrentMode() == SceneMode::QueltoBattleScene;
    SetActive(mGatherObj, shown);
    if (!shown) return;
    SetGatherObjPos();
    if (mGatherText) mGatherText->SetText("【" + std::to_string(carried) + "】");
}

void HUDRole::SetGatherObjPos() {
    if (!mGatherObj) return;
    // Sits 8 units above the height of an active title's image, or at 4 when there is no title to
    // clear.
    const float height = mTitleObj && mTitleObj->ActiveSelf() && mTitleImage
                             ? RectTransform::Of(mTitleImage->Transform())->Size().y + 8
                             : 4;
    mGatherObj->Transform()->SetLocalPosition({0, height, 0});
}

void HUDRole::ShowPK(bool show) { SetActive(mPK, show); }

void HUDRole::ShowChase(bool show) { SetActive(mChase, show); }

void HUDRole::OnClickChaseHandler() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::HiredKillerChaseRole, Any(ownerUnit));
}

// True on the plate of a dead player of the local player's own camp, while the local player
// belongs to the healer squad.
bool HUDRole::GetPlayerCureTeamStatus() const {
    const Ref<RoleObject> local = LocalPlayer();
    return local && IsOtherPlayer(ownerUnit) && ownerUnit->IsDead() &&
           ownerUnit->mWorldWarCamp == local->mWorldWarCamp && local->mWorldWarTeamStatus == kHealerSquad;
}

// Acts on a change alone: mWarUnit's active state serves as the memory of what was last shown, so
// repeated rebuilds do nothing. mAllowClose is switched the opposite way in both branches.
void HUDRole::SetPlayerCureTeamIcon() {
    if (!mWarUnit || !ownerUnit || !ownerUnit->DataObject) return;
    const bool qualifies = GetPlayerCureTeamStatus();
    const bool shown = mWarUnit->ActiveSelf();
    if (qualifies && !shown) {
        SetActive(mAllowClose, false);
        SetActive(mWarUnit, true);
        const Ref<GUIManager> views = GUIManager::Instance();
        const Ref<IView> stick = views ? views->GetView(kJoyStickPanel) : nullptr;
        if (stick) {
            if (const Ref<Canvas> canvas = mWarUnit->GetComponent<Canvas>())
                canvas->SetSortingOrder(stick->SortOrder() + 1);
        }
    } else if (!qualifies && shown) {
        SetActive(mAllowClose, true);
        SetActive(mWarUnit, false);
    }
}

void HUDRole::OnReviveClick(Ref<SceneObject>) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::QueltoBattleCurePlayer, Any(ownerUnit));
}

void HUDRole::HideHpUnit() { SetActive(mHpBg, false); }

// Sorts the evil value into three steps: below 1 gives 1, 1 to 59 gives 2, and 60 or more gives 3.
// A null object counts as 0 and so gives 1.
int HUDRole::GetEvilType(Shared<GameSceneObj> sceneObj) const {
    const int evil = sceneObj ? sceneObj->QueryPropInt("EvilValue") : 0;
    return evil < 1 ? 1 : evil < 60 ? 2 : 3;
}

}  // namespace kage
