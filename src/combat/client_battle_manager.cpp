/*
 * Sends the local player's skill casts, hits and skill moves to the server, and replays on screen
 * the casts the server reports. The Release methods settle the aim point and target, then hand
 * over to one of three senders, which read position and facing from the local player and not from
 * the sender argument. The OnServerRelease methods go the other way: they look up the skill, check
 * any points, and pass the result to the animator or the effect manager. Apart from the random
 * seed, the manager keeps no state between calls here.
 */
#include "combat/client_battle_manager.h"

#include <cmath>
#include <string>

#include "combat/skill_component.h"
#include "common/client_const_define.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "engine/core/random.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The least distance between the player and an aim point that KeepAimOut lets through.
constexpr float kAimLeastDistance = 0.3f;
// The turn speed sent with a skill move that may turn the role; kNoTurn takes its place when the
// role must keep its facing.
constexpr float kTurnSpeed = 3.1415927f;
constexpr float kNoTurn = 0;
constexpr int kSkillMoveMode = ClientConstDefine::MMODE_MOTION_SPRINT;

// Rejects NaN and infinite coordinates, which would otherwise spread into the positions computed
// from the point.
bool IsPoint(Vector3 point) { return point.IsFinite(); }

// Cast and roll replays log a skill the tables lack; attack and shot replays of one play nothing, unlogged.
Shared<SkillInfo> KnownSkill(int64_t skillId, std::string_view replay) {
    Shared<SkillInfo> si = SkillData::GetSkillInfo(skillId);
    if (!si) LogManager::LogError("SkillInfo is null! ", skillId, " in ", replay);
    return si;
}

}  // namespace

// Uses the yaw alone and wraps it into 0 to 360 degrees before converting, so a yaw of -90 is sent
// as the equivalent of 270.
float ServerFacing(Quaternion rotation) {
    return Math::Repeat(rotation.EulerAngles().y, 360) * kDegreesToServerRadians;
}

// Replaces an aim that is too close with a point straight ahead, whichever side the aim was on.
// With the player at the origin facing +z, an aim of (0, 0, 0.1) becomes (0, 0, 0.3), while one 2
// away is returned unchanged. The distance counts height as well.
Vector3 KeepAimOut(Vector3 position, Vector3 forward, Vector3 aim) {
    return Vector3::Distance(position, aim) < kAimLeastDistance ? position + forward * kAimLeastDistance : aim;
}

Shared<ClientBattleManager> ClientBattleManager::Instance() {
    // Built on the first call and shared by all later ones.
    static const auto instance = MakeShared<ClientBattleManager>();
    return instance;
}

void ClientBattleManager::SetRandSeed(int seed) {
    mRandSeed = seed;
    // Reseeds the shared generator, so everything that draws from Random follows the new sequence.
    // A negative seed wraps: -1 becomes 4294967295.
    Random::Seed(static_cast<uint32_t>(seed));
}

// ---- Releases

void ClientBattleManager::ReleaseAttack(Ref<IUnitObject> sender, int64_t, int attackIndex) {
    // Plays the attack on this client and sends nothing; ReleaseAttack2Server does the sending.
    if (sender && sender->SkillComponent)
        sender->SkillComponent->PlaySkillAction(std::string(ActionDefine::Attack), attackIndex);
}

void ClientBattleManager::ReleaseAttack2Server(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim) {
    SendSkill(sender, skillId, aim, ObjID::zero);
}

void ClientBattleManager::ReleaseRemoteAttack2Server(Ref<IUnitObject> sender, ObjID target, int64_t skillId,
                                                     Vector3 aim) {
    // Takes the remote sender, which also keeps the aim out from the player; SendSkill sends it as
    // given.
    SendSkillRemote(sender, skillId, aim, target);
}

void ClientBattleManager::ReleaseRoll(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim) {
    Roll(sender, skillId, aim, false);
}

void ClientBattleManager::ReleaseRollBack(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim) {
    Roll(sender, skillId, aim, true);
}

void ClientBattleManager::Roll(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim, bool back) {
    const Ref<AnimatorComponent> animator = sender ? sender->AnimatorComponent : Ref<AnimatorComponent>();
    if (animator) {
        // A plain roll in progress swallows the request: no new action plays and no message goes
        // out.
        if (animator->isRollAndNotRock()) return;
        const bool inRock = animator->isRollAndRock();
        // Within the roll-back time the rock variant plays, otherwise the plain roll. A unit
        // already in a rock roll keeps its current action, yet the skill is still sent below.
        if (animator->IsRollBackTime() && !inRock) {
            animator->ForcePlayAction(std::string(back ? ActionDefine::RockRollBack : ActionDefine::RockRoll));
        } else if (!inRock) {
            animator->ForcePlayAction(std::string(back ? ActionDefine::RollBack : ActionDefine::Roll));
        }
    }
    // Also reached without an animator, so a missing animation does not hold back the cast.
    SendSkill(sender, skillId, aim, ObjID::zero);
}

void ClientBattleManager::ReleaseStunt(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim) {
    SendSkill(sender, skillId, aim, ObjID::zero);
}

// Passes its target on, unlike the stunt and the rolls, which send a zero id.
void ClientBattleManager::ReleaseDash(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim, ObjID target) {
    SendSkill(sender, skillId, aim, target);
}

void ClientBattleManager::ReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, Vector3 aim) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    // The aim is kept out from the local player, whose position the message also carries, even
    // when the sender is another unit.
    SendSkillTo(sender, skillId, KeepAimOut(role->Position(), role->Rotation() * Vector3::Forward(), aim), ObjID::zero);
}

void ClientBattleManager::ReleaseSkillWithParams(Ref<IUnitObject> sender, Vector3 point, int64_t skillId,
                                                 ObjID target) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    // Takes the height from the player and ignores the point's own: a point of (5, 9, 7) with the
    // player at height 2 is sent as (5, 2, 7).
    SendSkillTo(sender, skillId, {point.x, role->Position().y, point.z}, target);
}

void ClientBattleManager::ReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, ObjID target) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    // There is no aim here, so the player's own position fills the point and the target id says
    // whom the skill is for.
    SendSkillTo(sender, skillId, role->Position(), target);
}

// ---- The messages

void ClientBattleManager::SendSkill(Ref<IUnitObject>, int64_t skillId, Vector3 aim, ObjID target) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    const Vector3 position = role->Position();
    const float facing = ServerFacing(role->Rotation());
    // The rotation goes out ahead of the cast, and both messages carry the same position and
    // facing, so the two cannot disagree.
    GameCommand::RequstRoleROTATION_IMA(position, facing);
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_USE_SKILL, skillId, position.x, position.y, position.z,
                            facing, aim.x, aim.y, aim.z, target);
}

// Unlike SendSkill, it sends no separate rotation message; the facing travels in the cast alone.
void ClientBattleManager::SendSkillRemote(Ref<IUnitObject>, int64_t skillId, Vector3 aim, ObjID target) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    const Vector3 position = role->Position();
    const Vector3 point = KeepAimOut(position, role->Rotation() * Vector3::Forward(), aim);
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_USE_SKILL, skillId, position.x, position.y, position.z,
                            ServerFacing(role->Rotation()), point.x, point.y, point.z, target);
}

void ClientBattleManager::SendSkillTo(Ref<IUnitObject> sender, int64_t skillId, Vector3 point, ObjID target) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    const Vector3 position = role->Position();
    const float facing = ServerFacing(role->Rotation());
    GameCommand::RequstRoleROTATION_IMA(position, facing);
    // Has the same fields as SendSkill plus one at the end, the id of the casting unit, or zero
    // without a sender. The receiver reads the values by position, so their order and types must
    // not change.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_USE_SKILL, skillId, position.x, position.y, position.z,
                            facing, point.x, point.y, point.z, target, sender ? sender->Ident : ObjID::zero);
}

void ClientBattleManager::SendSpecialSkill2Server(int64_t skillId, ObjID hit, Vector3 hitPosition, int64_t skillIndex) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    // The order differs from a cast: the hit unit and the skill index come before the facing, and
    // the position is that of the hit, not of the player.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SKILL_HIT_TARGET, skillId, hit, skillIndex,
                            ServerFacing(role->Rotation()), hitPosition.x, hitPosition.y, hitPosition.z);
}

void ClientBattleManager::SendSpecialSkillSycState2Server(int64_t skillId, int64_t skillIndex) {
    // Needs neither position nor facing, so it is sent even when there is no local player.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SKILL_SYCSTATE, skillId, skillIndex);
}

void ClientBattleManager::SendRolePosition2Server(Vector3 start, Vector3 destination, float speed) {
    // Start and destination are passed as given, with no check against where the role stands.
    GameCommand::RequestRoleCustomMove(kSkillMoveMode, start.x, start.y, start.z, destination.x, destination.y,
                                       destination.z, speed, kTurnSpeed);
}

void ClientBattleManager::SendRoleNoOrientPosition2Server(Vector3 start, Vector3 destination, float speed) {
    // Differs from SendRolePosition2Server in the turn speed alone.
    GameCommand::RequestRoleCustomMove(kSkillMoveMode, start.x, start.y, start.z, destination.x, destination.y,
                                       destination.z, speed, kNoTurn);
}

// Sends nothing, so a call has no effect.
void ClientBattleManager::SendRoleBeHurtPosition2Server(Vector3, Vector3, float) {}

// ---- Replays

void ClientBattleManager::OnServerReleaseAttack(Ref<IUnitObject> sender, Ref<IUnitObject>, int64_t skillId) {
    const Shared<SkillInfo> si = SkillData::GetSkillInfo(skillId);
    if (!si || !sender || !sender->AnimatorComponent) return;
    // NPCs play an action by name, so attack step 2 becomes "Attack_2"; other units leave the
    // choice of action to PlayAttackAction.
    if (sender.As<NpcObject>()) {
        sender->AnimatorComponent->ForcePlayAction("Attack_" + std::to_string(si->mAttackStep));
    } else {
        sender->AnimatorComponent->PlayAttackAction(si->mAttackStep);
    }
}

void ClientBattleManager::OnServerReleaseRemote(Ref<IUnitObject> sender, int64_t skillId, Vector3 point) {
    const Shared<SkillInfo> si = SkillData::GetSkillInfo(skillId);
    if (!si || !sender || !sender->AnimatorComponent) return;
    // Checked before the action starts, so a bad point neither plays the shot nor overwrites
    // RemotePosition.
    if (!IsPoint(point)) {
        LogManager::LogError("OnServerReleaseRemote: no aim point for skill ", skillId);
        return;
    }
    sender->AnimatorComponent->PlayArrowAction(si->mAttackStep);
    // Keeps the server's aim point on the skill component; a unit without one still plays the
    // shot.
    if (sender->SkillComponent) sender->SkillComponent->RemotePosition = point;
}

// Plays nothing and only checks the tables: a missing skill or a missing first step is logged.
void ClientBattleManager::OnServerReleaseRoll(Ref<IUnitObject>, int64_t skillId) {
    const Shared<SkillInfo> si = KnownSkill(skillId, "OnServerReleaseRoll");
    if (!si) return;
    const int stepId = si->mSkillSteps[0];
    if (!SkillData::GetSkillStepInfo(stepId)) LogManager::LogError("OnServerReleaseRoll null:", skillId, "  ", stepId);
}

void ClientBattleManager::OnServerReleaseSkill(Ref<IUnitObject> sender, Ref<IUnitObject> target, int64_t skillId,
                                               int64_t uuid, Vector3 point, int64_t skillIndex) {
    const Shared<SkillInfo> si = KnownSkill(skillId, "OnServerReleaseSkill");
    if (!si) return;
    if (!IsPoint(point)) {
        LogManager::LogError("OnServerReleaseSkill: no point for skill ", skillId);
        return;
    }
    // Without an effect manager the replay is dropped silently, and the same holds for the two
    // overloads below.
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlaySkill(sender, si, uuid, target, point, skillIndex);
}

void ClientBattleManager::OnServerReleaseSkill(Ref<IUnitObject> sender, int64_t skillId, int64_t uuid,
                                               List<Vector3> points, int64_t skillIndex) {
    const Shared<SkillInfo> si = KnownSkill(skillId, "OnServerReleaseSkill");
    if (!si) return;
    // All points are checked before anything plays, so one bad point drops the whole cast instead
    // of showing part of it. An empty list passes.
    for (int i = 0; i < points.Count(); ++i) {
        if (!IsPoint(points[i])) {
            LogManager::LogError("OnServerReleaseSkill: no point ", i, " for skill ", skillId);
            return;
        }
    }
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlaySkill(sender, si, uuid, std::move(points), skillIndex);
}

// The targets come as ids and no point is given, so the skill lookup is the one check made before
// playing.
void ClientBattleManager::OnServerReleaseSkill(Ref<IUnitObject> sender, List<ObjID> targets, int64_t skillId,
                                               int64_t uuid, int64_t skillIndex) {
    const Shared<SkillInfo> si = KnownSkill(skillId, "OnServerReleaseSkill");
    if (!si) return;
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlaySkill(sender, si, uuid, std::move(targets), skillIndex);
}

}  // namespace kage
