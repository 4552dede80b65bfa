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
#include "config/combat/skill_constants.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;

// Degrees to the radians that the server reads, with its own constant.
constexpr float kDegreesToServerRadians = 0.017453292f;
// The yaw of a rotation in [0, 360) degrees, as the server's radians.
float ServerFacing(Quaternion rotation);
// An aim point strictly nearer than 0.3 to `position` becomes the point 0.3 along `forward`.
Vector3 KeepAimOut(Vector3 position, Vector3 forward, Vector3 aim);

class ClientBattleManager {
public:
    // Made on first use and never destroyed.
    PROPERTY static Shared<ClientBattleManager> Instance();

    // A BattleTypeEnum value. The skill component sends the releases of attack animations only in PVP; scripts may
    // change it.
    int BattleType = BattleTypeEnum::PVP;
    // Writing seeds the engine's random generator; reading gives the seed written last.
    PROPERTY int RandSeed() const { return mRandSeed; }
    void SetRandSeed(int seed);

    // ---- Releases of the local player. Without a local player's unit none of them sends anything.

    // Plays the combo step on the sender; the release follows from the animation event as ReleaseAttack2Server.
    void ReleaseAttack(Ref<IUnitObject> sender, int64_t skillId, int attackIndex);
    void ReleaseAttack2Server(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim);
    // A ranged attack: the release with the aim point moved out to 0.3 and no position message.
    void ReleaseRemoteAttack2Server(Ref<IUnitObject> sender, ObjID target, int64_t skillId, Vector3 aim);
    void ReleaseRoll(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim);
    void ReleaseRollBack(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim);
    void ReleaseStunt(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim);
    void ReleaseDash(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim, ObjID target);
    // At a point, moved out to 0.3 from the player when nearer.
    void ReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim);
    // At the point's ground position, at the player's own height.
    void ReleaseSkillWithParams(Ref<IUnitObject> sender, Vector3 point, int64_t skillId, ObjID target);
    // At a unit; the player's own position is the target point.
    void ReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, ObjID target);

    // The release with the position message first, and the release alone; `aim` goes out as given.
    void SendSkill(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim, ObjID target);
    void SendSkillRemote(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim, ObjID target);

    // A hit of a running cast; callers without a position give (0, 0, 0).
    void SendSpecialSkill2Server(int64_t skillId, ObjID hit, Vector3 hitPosition, int64_t skillIndex);
    // Sent with or without a local player's unit.
    void SendSpecialSkillSycState2Server(int64_t skillId, int64_t skillIndex);
    // Skill movement as a custom move, turning at pi radians a second or not at all. Sends nothing for a move that
    // is only vertical.
    void SendRolePosition2Server(Vector3 start, Vector3 destination, float speed);
    void SendRoleNoOrientPosition2Server(Vector3 start, Vector3 destination, float speed);
    // The server learns of hurt movement otherwise; nothing is sent.
    void SendRoleBeHurtPosition2Server(Vector3 start, Vector3 destination, float speed);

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

private:
    void Roll(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim, bool back);
    // Form C: ten values, the sender's ident last.
    void SendSkillTo(Ref<IUnitObject> sender, int64_t skillId, Vector3 point, ObjID target);

    int mRandSeed = 0;
};

}  // namespace kage
