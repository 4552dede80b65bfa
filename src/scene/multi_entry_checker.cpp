/*
 * Looks every 20 frames whether the local player stands near a door of the scene, and announces a
 * door once per approach. The state of each door is remembered between passes, until Stop.
 */
#include "scene/multi_entry_checker.h"

#include "common/client_event_define.h"
#include "config/world/dungeon_data.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "scene/internal/neighbours.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr int kFramesPerPass = 20;
constexpr float kDoorRadius = 2;

}  // namespace

void MultiEntryChecker::Play(int sceneID) {
    CheckerBase::Play(sceneID);
    mDoors = MultiSceneData::GetSceneDoors(sceneID);
    // A scene without doors needs no checks, so the checker stops again at once.
    if (!mDoors) Stop();
}

void MultiEntryChecker::Stop() {
    CheckerBase::Stop();
    mOpenDic.Clear();
}

void MultiEntryChecker::OnUpdate() {
    if (Time::FrameCount() % kFramesPerPass != 0 || !mDoors) return;
    const Shared<GameObj> player = LocalPlayerData();
    // A player who belongs to a group is offered no door.
    if (!player || player->QueryPropInt("GroupID") >= 1) return;

    Vector3 position = LocalPlayer()->Position();
    // The player's height is left out of the distance.
    position.y = 0;
    for (const Shared<MultiDataItem>& door : *mDoors) {
        if (!door) continue;
        const bool isNear = Vector3::Distance(position, door->location) < kDoorRadius;
        // Coming within 2 units offers the door; staying there does not repeat it, and a pass that
        // finds the player farther away arms it again.
        const bool wasOffered = std::exchange(mOpenDic[door->ID], isNear);
        if (!isNear) continue;
        if (!wasOffered) CheckOpenUI(door->ID, false);
        // The first near door ends the pass, so doors after it keep their remembered state.
        return;
    }
}

void MultiEntryChecker::CheckOpenUI(int multiID, bool) {
    ClosePanelIfOpen("MessageTrdPromptPanel");
    RaiseEvent(ClientEventDefine::OnCheckTeamEntryValidated, multiID);
}

}  // namespace kage
