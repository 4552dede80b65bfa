/*
 * Decides whether entrance NPCs of chapters and team copies are shown, from the player's level and
 * the chapters the quests have opened. A task change runs the chapter check and then the team
 * check, both ending in SetInvisible, which switches model and shadow together. NPCs with no rows
 * in a table are left as they are by that check. mUnionDIs is shared by both checks and cleared by
 * each.
 */
#include "common/client_event_manager.h"
#include "config/world/dungeon_data.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "unit/npc/internal/client_events.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/npc_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Entrances of team copies stand where their row says, up to this much.
constexpr float kDoorTolerance = 0.1f;

// Without a local player the level counts as 0.
int LocalLevel() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units && units->mRoleObject ? units->mRoleObject->Level : 0;
}

List<int64_t> OpenChapters() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units ? units->QuestCanEnterChapter() : List<int64_t>{};
}

}  // namespace

void NpcObject::SetInvisible(bool b) {
    // Showing a visible unit is skipped, but hiding is carried out even if it is repeated.
    if (!b && SelfVisible) return;
    ShowModel(!b);
    if (CircleShadow) CircleShadow->SetActive(!b);
}

// Quests matter below the open level, and the level rule alone from there on. If that level were
// 30, a player at 29 would get the quest check and one at 30 the door rule.
void NpcObject::CheckNpcVisible() {
    if (LocalLevel() < GameTools::DiffCopyOpenLevel()) return CheckTaskVisible();
    const Shared<List<int64_t>> ids = ChapterData::GetChapterIDsByNPC(ConfigId());
    if (ids && !ids->IsEmpty()) SetNoQuestChapterDoorVisible(*ids);
}

void NpcObject::CheckTaskVisible() {
    mUnionDIs.Clear();
    const Shared<List<int64_t>> ids = ChapterData::GetChapterIDsByNPC(ConfigId());
    if (!ids || ids->IsEmpty()) {
        mSingleCopyUse = false;
        return;
    }
    mSingleCopyUse = true;
    // Collects the chapters that are both open and served by this NPC: with {3, 5} here and {5, 9}
    // open, 5 is kept and the door shows.
    for (const int64_t open : OpenChapters()) {
        for (const int64_t id : *ids) {
            if (id == open) mUnionDIs.Add(id);
        }
    }
    if (!mUnionDIs.IsEmpty()) return SetInvisible(false);
    SetNoQuestChapterDoorVisible(*ids);
}

void NpcObject::SetNoQuestChapterDoorVisible(const List<int64_t>& chapterIDs) {
    SetInvisible(NpcRules::HidesChapterDoor(chapterIDs, LocalLevel(), GameTools::DiffCopyOpenLevel()));
}

void NpcObject::CheckMultNpcVisible() { CheckTeamTaskVisible(); }

void NpcObject::CheckTeamTaskVisible() {
    mUnionDIs.Clear();
    const Shared<RowList<MultiDataItem>> rows = MultiSceneData::GetMultiIDsByNPC(ConfigId());
    if (!rows || rows->IsEmpty()) return;
    const Vector3 at = Position();
    // Height is dropped on the unit's side alone, so rows are expected at height 0. A unit at (10,
    // 4, 7) matches a row at (10, 0, 7.05), being 0.05 away.
    const Vector3 ground{at.x, 0, at.z};
    for (const int64_t open : OpenChapters()) {
        for (const Shared<MultiDataItem>& row : *rows) {
            if (row->ID != open || Vector3::Distance(row->location, ground) >= kDoorTolerance) continue;
            mUnionDIs.Add(row->ID);
            // One open copy at this spot is enough, so at most one ID is recorded.
            return SetInvisible(false);
        }
    }
    SetInvisible(true);
}

void NpcObject::SetMultiDoorVisible(const RowList<MultiDataItem>& chapterIDs) {
    bool hidden = true;
    if (MultiSceneData::HasCopyBy(chapterIDs)) hidden = LocalLevel() < GameTools::DiffCopyOpenLevel();
    SetInvisible(hidden);
}

void NpcObject::OnTaskChanged(const Any&) {
    if (!mIsFuncNpc) return;
    CheckNpcVisible();
    // Runs last, so an NPC listed in both tables ends up as the team check decides.
    CheckMultNpcVisible();
}

void NpcObject::OnCheckTeamEntryValidated(const Any& arg) {
    // A script raises it with a wider integer than the client's own checker does.
    const std::optional<int> copyId = arg.TryAs<int>();
    if (!mIsFuncNpc || !copyId) return;
    const Shared<MultiDataItem> row = MultiSceneData::GetFuncNpcOpen(*copyId);
    // Of the function NPCs, just the visible one that serves this copy opens the prompt.
    if (row && row->FuncNpcID == ConfigId() && SelfVisible)
        RaiseClientEvent(ClientEventDefine::OnOpenTeamPromptPanel, Any(*copyId));
}

// Sets model and shadow directly, without the early return of SetInvisible. Values below 1 mean
// visible.
void NpcObject::OnRoleHideChange(const std::string& propName) {
    const int h = DataObject ? DataObject->QueryPropInt(propName) : 0;
    ShowModel(h < 1);
    if (CircleShadow) CircleShadow->SetActive(h < 1);
}

void NpcObject::OnNpcHideChange(Shared<GameSceneObj> sceneObj) {
    if (sceneObj) SetInvisible(sceneObj->QueryPropInt("RoleHide") > 0);
}

}  // namespace kage
