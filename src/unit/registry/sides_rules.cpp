/*
 * Decides whether units are friends or foes from values gathered beforehand; the functions keep no
 * state. IsTeam is the widest check: carriers, the convoy lord and hired killers come first, then
 * a rule for a force state that both units share, and GeneralRule for the rest. GeneralRule can
 * end in CanAttack, which weighs protection, guild war and PK mode, so friend there means not
 * attackable. The first rule that applies decides, so moving one changes results.
 */
#include "unit/registry/sides_rules.h"

#include "config/combat/pk_mode_data.h"

namespace kage::sides {
namespace {

constexpr int kEvilTypeOfOutlaws = 3;
constexpr int kConvoyLordWarOn = 1;
constexpr int kCompetitionFightSide = 2;

// Of the two, the player who is not the local player: the sender when it is another player, else the target.
const SideUnit& OtherPlayer(const SideUnit& sender, const SideUnit& target) {
    return sender.isPlayerClass ? sender : target;
}

// Group PK, team PK and world war compare one camp of the sender with the target's, or with the master's for an NPC.
// A player's group-PK camp is the one it was made with.
template <class Camp>
bool SameCamp(const SideCheck& check, Camp senderCamp, Camp targetCamp, Camp masterCamp) {
    const SideUnit& target = check.target;
    if (target.isPlayerClass) return check.sender.*senderCamp == target.*targetCamp;
    // A target that is neither another player nor an NPC counts as the same camp. An NPC with a
    // null master id is compared by its own camp, and one whose master is not registered is a
    // friend.
    if (!target.isNpcClass) return true;
    if (check.masterIdNull) return check.sender.*senderCamp == target.*targetCamp;
    if (!check.hasMaster) return true;
    return check.sender.*senderCamp == check.master.*masterCamp;
}

bool SharedForceState(const SideCheck& check, int state) {
    const SideUnit& sender = check.sender;
    const SideUnit& target = check.target;
    switch (state) {
        case force_state::kChallenge:
            // Only the duel opponent is a foe, and an NPC is judged by its master; all others are
            // friends.
            if (target.isPlayerClass) return sender.pkOpponent != target.rguid;
            if (target.isNpcClass) return !check.hasMaster || sender.pkOpponent != check.master.rguid;
            return true;
        case force_state::kGroupPK:
            return SameCamp(check, &SideUnit::groupPKCampAtCreation, &SideUnit::groupPKCampAtCreation,
                            &SideUnit::groupPKCamp);
        case force_state::kTeamPK:
            return SameCamp(check, &SideUnit::teamPKCamp, &SideUnit::teamPKCamp, &SideUnit::teamPKCamp);
        case force_state::kWorldWar:
            return SameCamp(check, &SideUnit::worldWarCamp, &SideUnit::worldWarCamp, &SideUnit::worldWarCamp);
        case force_state::kSmallFight:
            if (sender.isNpc || target.isNpc || sender.smallFightCamp < 1) return true;
            return sender.smallFightCamp == target.smallFightCamp;
        case force_state::kCompetition: {
            const SideUnit* other = &target;
            if (target.isNpcClass) {
                if (check.masterIdNull) return false;
                if (!check.hasMaster) return true;
                other = &check.master;
            } else if (!target.isPlayerClass) {
                return true;
            }
            // Two players without a guild count as one guild here.
            if (sender.guildGuid == other->guildGuid) return true;
            // Side 2 fights every other guild; other sides fight only side 2. A sender on side 1
            // is thus a friend of a foreign guild on side 1 and a foe of one on side 2.
            if (sender.competitionSide == kCompetitionFightSide) return false;
            return other->competitionSide != kCompetitionFightSide;
        }
        case force_state::kSingleMatchmaking:
            if (!target.isNpcClass) return false;
            return !check.hasMaster || sender.pkOpponent != check.master.rguid;
        default:
            return true;
    }
}

bool GeneralRule(const SideCheck& check) {
    const SideUnit& sender = check.sender;
    const SideUnit& target = check.target;
    const int convoy = ConvoyLordEnemyNpc(sender, target);
    if (convoy == convoy_lock::kEnemy) return false;
    if (convoy == convoy_lock::kLeftAlone) return true;
    if (check.hasMaster && check.master.inMyTeam) return true;
    // A missing force row counts as hostile, and a hostile force ends the check before the PK
    // rules are asked.
    if (!check.senderForceRow || check.forceHostileToTarget) return false;
    // A target with a master is judged by whether the sender may attack that master, unless the
    // master is the local player's unit.
    if (check.hasMaster && !check.master.isRoleClass) return !CanAttack(sender, check.master, check.scene);
    const auto isPerson = [](const SideUnit& unit) { return unit.isRole || unit.isPlayer; };
    if (!isPerson(sender) || !isPerson(target)) return true;
    return !CanAttack(sender, target, check.scene);
}

}  // namespace

bool IsTeam(const SideCheck& check) {
    const SideUnit& sender = check.sender;
    const SideUnit& target = check.target;
    if (!sender.present || !target.present) return false;
    const int a = sender.forceState;
    const int b = target.forceState;
    if (IsCarrier(sender, target)) return true;
    if (IsEnemyConvoyLord(sender, target)) return false;
    if (a == force_state::kHiredKiller) {
        // Only an `isRole` sender and an `isPlayer` target can be foes here, when either chases
        // the other: sender 7 chasing 9 is a foe of 9 but a friend of 8 if 8 does not chase 7.
        if (!sender.isRole || !target.isPlayer) return true;
        if (sender.chaseTarget <= 0 && target.chaseTarget <= 0) return true;
        return target.chaseTarget != sender.rguid && sender.chaseTarget != target.rguid;
    }
    // Two units in different states, such as 4 and 5, fall to the general rule; a shared state
    // without a case of its own makes friends.
    if (a != force_state::kNormal && b != force_state::kNormal && a == b) return SharedForceState(check, a);
    return GeneralRule(check);
}

bool CanAttack(const SideUnit& sender, const SideUnit& target, const SideScene& scene) {
    if (!sender.present || !target.present) return false;
    // Fighting back comes before the scene, level and protection tests and so overrides them all.
    if (target.fightBackListsSender) return true;
    if (!scene.attackScene || target.levelProtected) return false;
    if (IsTeamProtect(sender, target) || IsGuildProtect(sender, target)) return false;
    if (IsEnemyGuild(sender, target, false, scene) || IsToKillGuild(sender, target, scene)) return true;
    if (sender.pkStatus == PKMode_Massacre) return true;
    return sender.pkStatus == PKMode_Justice && target.evilType == kEvilTypeOfOutlaws;
}

bool IsTeamProtect(const SideUnit& attacker, const SideUnit& target) {
    // Id 0 is excluded so that two players without a team do not protect each other; only the
    // attacker's switch counts.
    return attacker.teamProtect == 0 && attacker.teamId != 0 && attacker.teamId == target.teamId;
}

bool IsGuildProtect(const SideUnit& attacker, const SideUnit& target) {
    return attacker.guildProtect == 0 && attacker.guildGuid != 0 && attacker.guildGuid == target.guildGuid;
}

bool IsEnemyGuild(const SideUnit& sender, const SideUnit& target, bool isActive, const SideScene& scene) {
    if (!sender.present || !target.present || sender.isNpc || target.isNpc) return false;
    if (!scene.fightScene) return false;
    const bool hostile = OtherPlayer(sender, target).guildHostile;
    // An active check needs the hostile list alone; otherwise one of the two must also have the
    // war status on.
    if (isActive || !hostile) return hostile;
    return sender.convoyLordGuildStatus == kConvoyLordWarOn || target.convoyLordGuildStatus == kConvoyLordWarOn;
}

bool IsToKillGuild(const SideUnit& sender, const SideUnit& target, const SideScene& scene) {
    if (!sender.present || !target.present || sender.isNpc || target.isNpc) return false;
    if (sender.teamId == target.teamId && sender.teamId > 0 && sender.teamProtect == 0) return false;
    return scene.fightScene && OtherPlayer(sender, target).guildToKill;
}

bool IsEnemyConvoyLord(const SideUnit& sender, const SideUnit& target) {
    if (sender.isNpcClass && sender.isConvoyNpc) return sender.convoyGuildHostile;
    if (target.isNpcClass && target.isConvoyNpc) return target.convoyGuildHostile;
    return false;
}

int ConvoyLock(const SideUnit& npc, const SideUnit& role) {
    constexpr int kConvoyLordMonster = 1;
    if (npc.monsterType != kConvoyLordMonster) return convoy_lock::kNoRule;
    return role.convoyLordGuildStatus == kConvoyLordWarOn ? convoy_lock::kEnemy : convoy_lock::kLeftAlone;
}

int ConvoyLordEnemyNpc(const SideUnit& sender, const SideUnit& target) {
    // ConvoyLock takes the NPC first, hence the swapped arguments; pairs without an NPC and an
    // `isRole` unit have no rule.
    if (sender.isRole && target.isNpc) return ConvoyLock(target, sender);
    if (sender.isNpc && target.isRole) return ConvoyLock(sender, target);
    return convoy_lock::kNoRule;
}

bool IsCarrier(const SideUnit& sender, const SideUnit& target) {
    return (sender.isPlayerClass && sender.isCarrier) || (target.isPlayerClass && target.isCarrier);
}

bool ExclusiveCanBeAttack(int64_t playerGuid, int playerTeamId, const Exclusive& exclusive) {
    // All three limits must hold. With guid 0, otherGuid 5 and teamId 3, player 6 of team 3
    // passes, while player 5 and anyone of team 2 fail.
    return (exclusive.guid < 1 || exclusive.guid == playerGuid) &&
           (exclusive.otherGuid < 1 || exclusive.otherGuid != playerGuid) &&
           (exclusive.teamId < 1 || exclusive.teamId == playerTeamId);
}

}  // namespace kage::sides
