#include "unit/registry/client_create_npc_behaviour.h"

#include <algorithm>
#include <optional>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/session/time_sync_manager.h"
#include "scene/game_scene_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/patrol_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void ClientCreateNpcBehaviour::OnCreated() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::AddObjRole, {this, &ClientCreateNpcBehaviour::OnAddObjRole});
        events->AddEventListener(ClientEventDefine::Reconnect, {this, &ClientCreateNpcBehaviour::OnReconnect});
    }
}

void ClientCreateNpcBehaviour::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::AddObjRole, {this, &ClientCreateNpcBehaviour::OnAddObjRole});
        events->RemoveEventListener(ClientEventDefine::Reconnect, {this, &ClientCreateNpcBehaviour::OnReconnect});
    }
}

void ClientCreateNpcBehaviour::OnAddObjRole(const Any& /*arg*/) {
    // The player's unit that a re-entry makes anew is the same player in the same scene, not a new one.
    if (GameSceneManager::mIsReconnect) return;
    mCreated = true;
}

void ClientCreateNpcBehaviour::OnReconnect(const Any& /*arg*/) {
    if (!mMadeNpc || (mNpc && !mNpc->IsDestroyed)) return;
    mMadeNpc = false;
    mNpc = {};
    mCreated = false;
}

void ClientCreateNpcBehaviour::OnFrame() {
    if (mCreated) return;
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    if (Vector3::Distance(Transform()->Position(), role->Position()) > kSpawnReach) return;
    mCreated = true;
    Spawn();
}

void ClientCreateNpcBehaviour::Spawn() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    const Ref<TimeSyncManager> time = TimeSyncManager::Instance();
    const int64_t now = time ? time->UTCTimeForSerials() : 0;
    const auto serial = static_cast<uint32_t>(static_cast<uint64_t>(Index + now));
    const kage::ClientCreateNpcInfo& row = ClientCreateNpcInfo;
    const Ref<IUnitObject> unit =
        units->CreateLocalNpcUnit(serial, row.NpcID, row.Script, row.BornPos.x, row.BornPos.y, row.BornPos.z);
    if (!unit) return;
    mNpc = unit;
    mMadeNpc = true;
    unit->SetRotation(Quaternion::Euler(row.BornRotation));
    if (const Ref<PatrolNpcObject> patrol = unit.As<PatrolNpcObject>()) {
        patrol->SetPatrolMode(row.PatrolMode);
        patrol->SetPathList(ClientCreateNpcData::GetPathListByID(row.PathID));
    }
    if (row.AroundSpeed <= 0 || !unit.As<LocalUnitObject>() || !unit->Object()) return;
    // The orbit walks the unit itself, its model with it: its position is where its body stands for the walks that
    // keep a body's room off it and for the talk's reach, from before its model has loaded.
    const Ref<ClientAroundNpcBehaviour> orbit = unit->Object()->AddComponent<ClientAroundNpcBehaviour>();
    orbit->AroundSpeed = row.AroundSpeed;
    orbit->Pos = row.AroundPos;
}

void ClientAroundNpcBehaviour::OnFrame() {
    if (AroundSpeed <= 0) return;
    const float degrees = AroundSpeed * Time::Delta();
    const Ref<SceneTransform> body = Transform();
    const Vector3 at = body->Position();
    if (mRadius < 0) mRadius = MoveRules::Horizontal(at, Pos);
    const float stride = degrees * Math::kDegToRad * mRadius;
    // His circle is his way, and he keeps to it: a body that stands on it holds him until it goes, and so does an
    // orbit that is stopped. One who stands in a body, as another player's mirror that stopped in him, steps out of
    // it first; one whom that left off his circle walks back onto it as he goes on.
    const Ref<IUnitObject> unit = Object()->GetComponent<IUnitObject>();
    const Ref<MoveComponent> mover = unit ? unit->MoveComponent : nullptr;
    Vector3 next = Pos + Quaternion::AngleAxis(degrees, Vector3::Up()) * (at - Pos);
    const float out = MoveRules::Horizontal(next, Pos);
    if (out > 0) {
        const float radius = out + std::clamp(mRadius - out, -stride, stride);
        next = {Pos.x + (next.x - Pos.x) * radius / out, next.y, Pos.z + (next.z - Pos.z) * radius / out};
    }
    mWalks = mAround && (!mover || mover->StepKeepsRoom(next));
    const std::optional<Vector3> leave =
        mAround && !mWalks && mover ? mover->StepOutOfABody(next, stride) : std::nullopt;
    const bool moves = mWalks || leave;
    // He walks his circle in his walk and waits in his stand, from whenever his model has come.
    if (unit && unit->AnimatorComponent && unit->AnimatorComponent->isRun() != moves) unit->MoveState(moves);
    if (mWalks) {
        body->RotateAround(Pos, Vector3::Up(), degrees);
        body->SetPosition(next);
    } else if (leave) {
        body->SetPosition(*leave);
    }
}

}  // namespace kage
