// The one sender of the local player's skill casts to the server (release 200, hit report 202, step state 203, skill
// movement 301), and the replayer of the casts that the server announces. Every message is built from the local
// player's unit at the moment of the call; the unit passed as sender gives only its ident or its animation.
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

    // A hit of a running cast; callers without a position give (0, 0, 0).
    void SendSpecialSkill2Server(int64_t skillId, ObjID hit, Vector3 hitPosition, int64_t skillIndex);

    // ---- Replays of the server's casts. An unknown skill or a point that is no number is logged and skipped.

    void OnServerReleaseSkill(Ref<IUnitObject> sender, Ref<IUnitObject> target, int64_t skillId, int64_t uuid,
                              Vector3 point, int64_t skillIndex);
    void OnServerReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, int64_t uuid, List<Vector3> points,
                              int64_t skillIndex);
    void OnServerReleaseSkill(Ref<IUnitObject> sender, List<ObjID> targets, int64_t skillId, int64_t uuid,
                              int64_t skillIndex);
};

}  // namespace kage
