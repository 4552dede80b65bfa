#include <array>
#include <cmath>
#include <optional>

#include "base/math.h"
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/story_data.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr int kFramesPerTick = 10;
constexpr float kDefaultSpeed = 4.5f;
constexpr float kGroundProbe = 0.5f;
constexpr float kPlayerStopDistance = 1.0f;
constexpr int kStopFlag = 1;
// The server takes facings in radians.
constexpr float kDegreesToRadians = 0.017453292f;

bool Usable(const Ref<IUnitObject>& unit) { return unit && !unit->IsDestroyed; }

float SpeedOf(const IUnitObject& unit) {
    const float speed = unit.DataObject ? unit.DataObject->QueryPropFloat("MoveSpeed") : 0;
    return speed < 0 || std::abs(speed) < 1e-6f ? kDefaultSpeed : speed;
}

int64_t NowSeconds() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    return clock ? clock->GetTotleSeconds() : 0;
}

void Raise(uint16_t event, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, argument);
}

// Shorter ground distances than this give no direction.
constexpr float kNoDirection = 1e-3f;
// Metres between a spot and the end of a path to it for the path to count as reaching it.
constexpr float kSpotSlack = 0.5f;

Vector2 Flat(Vector3 point) { return {point.x, point.z}; }

// Whether a unit other than the player and the escorts stands within a body's room of the spot.
bool Taken(Vector3 spot, const IUnitObject& player) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return false;
    for (const auto& [id, unit] : units->UnitObjects()) {
        if (!Usable(unit) || unit.Get() == &player || unit->ScriptText() == QuestFlowNpcManager::QuestFlowNpc) continue;
        if (Vector2::Distance(Flat(unit->Position()), Flat(spot)) < kEscortBodyRoom) return true;
    }
    return false;
}

// The spots round an escort that the follow tries where her sides and the spot between are all taken, a twelfth of a
// turn apart: the nearest free one is then at most a fifth of a metre farther round her than need be.
constexpr int kRingSteps = 12;
constexpr float kRingStep = 2 * Math::kPi / kRingSteps;

// Where the player beside an escort is sent: the spot at her side that a whole path reaches; where a wall or water
// takes it, or another unit stands on it, the spot between the two of them, which he need not cross her to reach, or
// else her other side; where those are taken too (two players at her door, the house at her back), the nearest spot
// round her, at her side's room, that is free and reached; a spot that he reaches though a unit stands on it where none
// is free; and her own spot, short of which the mover stops him, where nothing else is reached.
Vector3 ReachableSpotBy(Vector3 escort, Vector3 home, const IUnitObject& player) {
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    const Vector3 from = player.Position();
    const Vector2 back = Flat(from) - Flat(escort);
    const float gap = back.Magnitude();
    const Vector2 toHim = gap > kNoDirection ? back * (1 / gap) : Vector2{1, 0};
    const Vector2 behind = Flat(escort) + toHim * kEscortSideRoom;
    // Her sides and the spot between, then the ring round her but for his own side, which the spot between holds.
    std::array<Vector3, 3 + kRingSteps - 1> spots{EscortSideSpot(escort, home, from),
                                                  Vector3{behind.x, escort.y, behind.y},
                                                  EscortSideSpot(escort, home, escort * 2 - from)};
    size_t next = 3;
    // Round her from his side, a step either way in turn.
    for (int step = 1; step <= kRingSteps / 2; ++step) {
        for (const int way : {1, -1}) {
            if (way < 0 && step == kRingSteps / 2) continue;
            const float angle = static_cast<float>(way * step) * kRingStep;
            const float c = std::cos(angle), s = std::sin(angle);
            const Vector2 to =
                Flat(escort) + Vector2{toHim.x * c - toHim.y * s, toHim.x * s + toHim.y * c} * kEscortSideRoom;
            spots[next++] = {to.x, escort.y, to.y};
        }
    }
    std::optional<Vector3> crowded;
    for (Vector3 spot : spots) {
        if (nav) {
            spot.y = nav->GetGroundHeight(spot, kGroundProbe);
            if (Vector3::Distance(from, spot) > kPlayerStopDistance) {
                // A spot in a wall is drawn onto the mesh at the wall's foot, which may be in her body.
                const List<Vector3> corners = nav->CalculatePath(from, spot, true);
                if (corners.IsEmpty() || Vector2::Distance(Flat(corners.Last()), Flat(spot)) > kSpotSlack) continue;
            }
        }
        if (!Taken(spot, player)) return spot;
        if (!crowded) crowded = spot;
    }
    return crowded.value_or(escort);
}

}  // namespace

float EscortLeash() { return FloatOr(GameData::GetGameData("FlowNeedPlayerDistance").value_or("")); }

Vector3 EscortSideSpot(Vector3 escort, Vector3 home, Vector3 player) {
    const Vector2 at = Flat(escort);
    const Vector2 toPlayer = Flat(player) - at;
    const float gap = toPlayer.Magnitude();
    const auto spot = [&](Vector2 direction) {
        const Vector2 to = at + direction * kEscortSideRoom;
        return Vector3{to.x, escort.y, to.y};
    };
    if (gap > kNoDirection && gap < kEscortBodyRoom) {
        const Vector2 out = at + toPlayer * ((gap + kEscortStepOut) / gap);
        return {out.x, escort.y, out.y};
    }
    const Vector2 way = Flat(home) - at;
    const float length = way.Magnitude();
    if (length <= kNoDirection) return spot(gap > kNoDirection ? toPlayer * (1 / gap) : Vector2{1, 0});
    const Vector2 ahead = way * (1 / length);
    const Vector2 left{-ahead.y, ahead.x};
    const Vector2 side = (Vector2::Dot(left, toPlayer) >= 0 ? left : -left) * kEscortSideRoom;
    const Vector2 to = at + side + ahead * std::min(kEscortLead, length);
    return {to.x, escort.y, to.y};
}

bool EscortFallenBehind(Vector3 escort, Vector3 home, Vector3 player) {
    const Vector2 way = Flat(home) - Flat(escort);
    const float length = way.Magnitude();
    if (length <= kNoDirection || (Flat(home) - Flat(player)).Magnitude() >= length) return false;
    return Vector2::Dot(Flat(player) - Flat(escort), way * (1 / length)) >= kEscortBehindMargin;
}

void QuestFlowNpcManager::OnUpdate() {
    if (Time::FrameCount() % kFramesPerTick != 0) return;
    const int64_t now = NowSeconds();
    const Ref<RoleObject> role = LocalPlayer();
    // A path may end inside a call below and drop entries, so the walk goes over a copy.
    mTickWalk = mQuestFlowNpcList;
    for (const Shared<QuestFlowCacheNpc>& entry : mTickWalk) {
        const Ref<IUnitObject> unit = entry->FlowNpcObject;
        if (!Usable(unit) || !mQuestFlowNpcList.Contains(entry)) continue;
        if (entry->AwaitsRecord) {
            if (!EscortStepInProgress(entry->CriteriaID)) DestroyAtOnce(entry);
            continue;
        }
        const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(entry->CriteriaID);
        if (!criteria) continue;
        if (unit->IsFindingPath()) {
            if (!CanFindPath(entry)) unit->StopAutoMoveAndClearData(true, false);
        } else {
            UpdateFlowNpc(entry);
        }
        if (!Usable(unit)) continue;
        if (unit->FlowInStory == FlowNpcInStory_Wait && CheckRoleDisCanRun(entry->CriteriaID))
            EndWaitBubbles(*criteria);
        if (unit->IsFindingPath()) continue;
        // Her wait stories, his among them, say that she fell behind him: they are spoken only when she did, out of
        // his reach after they set out, with him nearer her home than she is. Not while she waits ahead of him for
        // him to come, nor where she was made for him to come to her.
        if (role && Vector3::Distance(unit->Position(), role->Position()) >= EscortLeash() &&
            unit->FlowInStory == FlowNpcInStory_None && now - unit->LastWaitStoryTime > criteria->WaitStoryLoopTime &&
            entry->SetOut && EscortFallenBehind(unit->Position(), entry->TargetPos, role->Position())) {
            for (const int story : criteria->WaitStoryID())
                PlayStoryBubble(story, FlowNpcInStory_Wait, entry->CriteriaID, true, story);
        }
    }
    mTickWalk.Clear();
    UpdateRoleFlow();
}

bool QuestFlowNpcManager::CanFindPath(Shared<QuestFlowCacheNpc> entry) const {
    const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(entry->CriteriaID);
    if (!criteria) return false;
    if (!criteria->IsWaitPlayer) return true;
    const Ref<IUnitObject> unit = entry->FlowNpcObject;
    return Usable(unit) && unit->FlowInStory != FlowNpcInStory_Start && !unit->FlowIsReach &&
           CheckRoleDisCanRun(entry->CriteriaID);
}

bool QuestFlowNpcManager::CheckRoleDisCanRun(int64_t criteriaID) const {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return false;
    const float leash = EscortLeash();
    for (const Shared<QuestFlowCacheNpc>& entry : mQuestFlowNpcList) {
        const Ref<IUnitObject> unit = entry->FlowNpcObject;
        if (entry->CriteriaID == criteriaID && Usable(unit) &&
            Vector3::Distance(unit->Position(), role->Position()) < leash)
            return true;
    }
    return false;
}

void QuestFlowNpcManager::UpdateFlowNpc(Shared<QuestFlowCacheNpc> entry) {
    const Ref<IUnitObject> unit = entry->FlowNpcObject;
    if (!Usable(unit) || unit->Script() != QuestFlowNpc) return;
    if (!CanFindPath(entry)) {
        unit->RemoveFastRunEffect();
        return;
    }
    // A reached escort stays where it stopped: sending it to its point again would end the path at once and
    // report the arrival anew on every tick.
    if (unit->FlowIsReach) return;
    Vector3 target = entry->TargetPos;
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        target.y = nav->GetGroundHeight(entry->TargetPos, kGroundProbe);
    // The mover ends a path that starts within its reach of the end at once, with the end call; but it drops, without
    // that call, a request to the spot she stands on, and one that finds no way from a spot against a wall. An escort
    // stopped for her player at her door would so stand there for good, her step never done.
    if (unit->MoveComponent && Vector3::Distance(unit->Position(), target) <= unit->MoveComponent->mReachDistance()) {
        FlowNpcIsReach(unit);
        return;
    }
    unit->PlayFastRunEffect();
    entry->SetOut = true;
    unit->SetFindPathMove(target, SpeedOf(*unit), true, false, true);
}

void QuestFlowNpcManager::UpdateRoleFlow() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->AnimatorComponent) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    if (animator->isRunStop()) {
        if (!mNeedRunStopUpdate) return;
        mNeedRunStopUpdate = false;
        const float facing = role->Transform() ? role->Transform()->EulerAngles().y * kDegreesToRadians : 0;
        GameCommand::RequstRoleCustomStop(role->Position(), facing, kStopFlag);
        return;
    }
    mNeedRunStopUpdate = true;
    const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance();
    if (!role->mIsFlowQuestNpc || !behaviour || behaviour->GetAction() != ActionBehaviour::NPC_FOLLOW ||
        role->IsTransfer())
        return;
    if (animator->isAttack() || animator->isSkill()) return;
    Vector3 point = role->mFlowQuestNpc ? role->mFlowQuestNpc->Position() : role->mFlowQuestNpcPos;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (GameTools::IsSameScene(role->mFlowQuestNpcScene, scenes ? scenes->SceneId : 0)) {
        // The escort's own spot would walk him into her body: he goes to her side, and stands once he is there.
        if (const Shared<QuestFlowCacheNpc> entry =
                role->mFlowQuestNpc ? FindFlowCacheNpcByIdent(role->mFlowQuestNpc->Ident) : nullptr) {
            const Vector3 escort = point;
            point = ReachableSpotBy(escort, entry->TargetPos, *role);
            if (Vector3::Distance(role->Position(), point) <= kPlayerStopDistance &&
                Vector2::Distance(Flat(role->Position()), Flat(escort)) >= kEscortBodyRoom)
                return;
        } else if (Vector3::Distance(role->Position(), point) <= kPlayerStopDistance) {
            return;
        }
        role->SetFindPathMove(point, SpeedOf(*role), true, false, true);
        const Ref<QuestManager> quests = QuestManager::Instance();
        if (!quests || !quests->Excuting()) Raise(ClientEventDefine::ExcuteTaskEffect, QuestManager::lastExcuteTaskID);
    } else {
        Raise(ClientEventDefine::ProgressSwitchScene, role->mFlowQuestNpcScene);
    }
}

}  // namespace kage
