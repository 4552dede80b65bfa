// The one sender of the local player's skill casts to the server, and the replayer of the casts that the server
// announces.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;

class ClientBattleManager {
public:
    // Made on first use and never destroyed.
    PROPERTY static Shared<ClientBattleManager> Instance();

    // ---- Replays of the server's casts. An unknown skill or a point that is no number is logged and skipped.

    // `turnTo` is not used.
    void OnServerReleaseAttack(Ref<IUnitObject> sender, Ref<IUnitObject> turnTo, int64_t skillId);
    void OnServerReleaseRemote(Ref<IUnitObject> sender, int64_t skillId, Vector3 point);
    // Only checks that the first step of the skill exists.
    void OnServerReleaseRoll(Ref<IUnitObject> sender, int64_t skillId);
    void OnServerReleaseSkill(Ref<IUnitObject> sender, Ref<IUnitObject> target, int64_t skillId, int64_t uuid,
                              Vector3 point, int64_t skillIndex);
    void OnServerReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, int64_t uuid, List<Vector3> points,
                              int64_t skillIndex);
    void OnServerReleaseSkill(Ref<IUnitObject> sender, List<ObjID> targets, int64_t skillId, int64_t uuid,
                              int64_t skillIndex);
};

}  // namespace kage
