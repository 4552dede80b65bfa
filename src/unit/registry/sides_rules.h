// Whether one unit treats another as a friend or a foe, over plain values read from the two units at the moment of the
// check. The registry fills the values (unit_object_manager_sides.cpp); everything here is a pure function of them, so
// that every rule can be tried without a scene. The rules are not symmetric: the sender is the acting unit.
#pragma once

#include <cstdint>

#include "base/annotations.h"

namespace kage {

// One unit as the rules see it. Ids and camps are as the server sent them; "relative to the sender" values are filled
// for the sender of the check in hand.
struct NO_SCRIPT SideUnit {
    // The unit exists and has a data object; a unit that is not present answers every rule as missing.
    bool present = false;
    // The flags of the unit.
    bool isRole = false;
    bool isPlayer = false;
    bool isNpc = false;
    // Its class: the local player's unit, another player's, or any NPC.
    bool isRoleClass = false;
    bool isPlayerClass = false;
    bool isNpcClass = false;

    // "ForceState".
    int forceState = 0;
    // The role id, and the role that it chases as a hired killer.
    int64_t rguid = 0;
    int64_t chaseTarget = 0;
    // The role id of its duel opponent.
    int64_t pkOpponent = 0;
    // The group-PK camp taken when the unit was made; the current group-PK, team-PK, world-war, small-fight and
    // team-competition camps.
    int groupPKCampAtCreation = 0;
    int groupPKCamp = 0;
    int teamPKCamp = 0;
    int worldWarCamp = 0;
    int smallFightCamp = 0;
    int competitionSide = 0;

    int force = 0;
    int pkStatus = 0;
    int teamId = 0;
    // A nonzero value switches that protection off for the unit as attacker.
    int teamProtect = 0;
    int64_t guildGuid = 0;
    int guildProtect = 0;
    bool isCarrier = false;
    int convoyLordGuildStatus = 0;
    // The level is below the protected level of the PK rules.
    bool levelProtected = false;
    // The PK evil type of its "EvilValue", 0 for none.
    int evilType = 0;
    // Its guild is in the local player's hostile list, or in the to-kill list.
    bool guildHostile = false;
    bool guildToKill = false;
    // An NPC of the script "ConvoyNpc", and whether the guild that it escorts is hostile.
    bool isConvoyNpc = false;
    bool convoyGuildHostile = false;
    // The NPC table row's MonsterType, or -1 without a row.
    int monsterType = -1;
    // In the local player's team.
    bool inMyTeam = false;
    // Relative to the sender: its fight-back record lists the sender.
    bool fightBackListsSender = false;
};

// What the scene says about PK and the convoy-lord guild war.
struct NO_SCRIPT SideScene {
    bool attackScene = false;
    // One of the scenes of the convoy-lord guild war.
    bool fightScene = false;
};

// The two units of one IsTeam check with what it may look up about them.
struct NO_SCRIPT SideCheck {
    SideUnit sender;
    SideUnit target;
    // The unit registered under the target's "MasterID", if any.
    bool hasMaster = false;
    SideUnit master;
    // The target's "MasterID" is the null id.
    bool masterIdNull = true;
    // The force table has a row for the sender's force, and that row lists the target's force as hostile.
    bool senderForceRow = false;
    bool forceHostileToTarget = false;
    SideScene scene;
};

// The force states that share a rule of their own when both units are in them.
namespace force_state {
constexpr int kNormal = 0;
constexpr int kChallenge = 1;
constexpr int kGroupPK = 4;
constexpr int kTeamPK = 5;
constexpr int kWorldWar = 6;
constexpr int kSmallFight = 8;
constexpr int kCompetition = 9;
constexpr int kHiredKiller = 10;
constexpr int kSingleMatchmaking = 12;
}  // namespace force_state

// What CheckConvoyLock and CheckConvoyLordEnemyNpc answer.
namespace convoy_lock {
constexpr int kNoRule = 0;
constexpr int kEnemy = 1;
constexpr int kLeftAlone = 2;
}  // namespace convoy_lock

namespace sides {

// True for a friend.
bool IsTeam(const SideCheck& check);
bool CanAttack(const SideUnit& sender, const SideUnit& target, const SideScene& scene);
bool IsTeamProtect(const SideUnit& attacker, const SideUnit& target);
bool IsGuildProtect(const SideUnit& attacker, const SideUnit& target);
bool IsEnemyGuild(const SideUnit& sender, const SideUnit& target, bool isActive, const SideScene& scene);
bool IsToKillGuild(const SideUnit& sender, const SideUnit& target, const SideScene& scene);
bool IsEnemyConvoyLord(const SideUnit& sender, const SideUnit& target);
int ConvoyLock(const SideUnit& npc, const SideUnit& role);
int ConvoyLordEnemyNpc(const SideUnit& sender, const SideUnit& target);
bool IsCarrier(const SideUnit& sender, const SideUnit& target);

// The exclusive values of an NPC: who alone, who not, and which team alone may attack it; below 1 restricts nothing.
struct Exclusive {
    int64_t guid = 0;
    int64_t otherGuid = 0;
    int teamId = 0;
};
bool ExclusiveCanBeAttack(int64_t playerGuid, int playerTeamId, const Exclusive& exclusive);

}  // namespace sides
}  // namespace kage
