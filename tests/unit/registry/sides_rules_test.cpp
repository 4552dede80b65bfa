// The friend-or-foe rules over plain values: every case of the rules is a row.
#include "unit/registry/sides_rules.h"

#include <functional>

#include <gtest/gtest.h>

#include "config/combat/pk_mode_data.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// The rguid of 100 is what a later row names when the other player chases the local one. Only the
// role flags are set, not the player flags, which tells this unit from OtherPlayer.
SideUnit LocalPlayer() { return {.present = true, .isRole = true, .isRoleClass = true, .rguid = 100}; }
// Rows that set pkOpponent or chaseTarget to 200 point at this player; 300 and 999 there match no
// unit in the check.
SideUnit OtherPlayer() { return {.present = true, .isPlayer = true, .isPlayerClass = true, .rguid = 200}; }
SideUnit Npc() { return {.present = true, .isNpc = true, .isNpcClass = true}; }

// The local player and another player in a PK scene, in peace mode, the force table knowing the local player's force.
SideCheck Plain() {
    // pkStatus stays unset, which gives the peace mode. The row for peace between players takes
    // this value unchanged and expects a friend, so a row that expects a foe owes it to the fields
    // it changes.
    return {.sender = LocalPlayer(), .target = OtherPlayer(), .senderForceRow = true, .scene = {.attackScene = true}};
}
// The master id stays null, so the NPC belongs to nobody until WithMaster is called. The row for a
// plain monster expects a friend from this value as it is.
SideCheck AgainstNpc() {
    SideCheck check = Plain();
    check.target = Npc();
    return check;
}
void BothIn(SideCheck& check, int state) { check.sender.forceState = check.target.forceState = state; }
// Id, presence and unit are set together to describe a master in view. A row that only clears
// masterIdNull describes a master id whose unit is gone, which the rules can treat differently
// from no id.
void WithMaster(SideCheck& check, SideUnit master) {
    check.masterIdNull = false;
    check.hasMaster = true;
    check.master = master;
}

// make builds a new check on each call, so no row can leave changes behind for the next. friends
// is the answer expected from IsTeam, and name is printed when it differs.
struct Case {
    const char* name;
    std::function<SideCheck()> make;
    bool friends;
};

const Case kCases[] = {
    {"a missing target is a foe",
     [] {
         auto c = Plain();
         c.target.present = false;
         return c;
     },
     false},
    {"peace between players", [] { return Plain(); }, true},
    {"another player on a carrier is a friend even if hostile",
     [] {
         auto c = Plain();
         c.target.isCarrier = true;
         // A hostile force makes a foe by itself, as a later row shows, so the friend expected
         // here proves that the target's carrier is looked at before the force.
         c.forceHostileToTarget = true;
         return c;
     },
     true},
    {"the local player's own carrier does not count",
     [] {
         auto c = Plain();
         c.sender.isCarrier = true;
         c.forceHostileToTarget = true;
         return c;
     },
     false},
    {"a convoy NPC of a hostile guild is a foe even in the arena",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 2);
         // Sharing state 2 makes friends in the next row, so a foe here means the convoy guild is
         // checked ahead of the force states.
         c.target.isConvoyNpc = c.target.convoyGuildHostile = true;
         return c;
     },
     false},
    {"both in the arena",
     [] {
         auto c = Plain();
         BothIn(c, 2);
         // Massacre would make this player a foe under the general rule, so the row shows that the
         // shared state is decided first.
         c.sender.pkStatus = PKMode_Massacre;
         return c;
     },
     true},
    {"both in temptation",
     [] {
         auto c = Plain();
         BothIn(c, 3);
         return c;
     },
     true},
    {"both in the north area",
     [] {
         auto c = Plain();
         BothIn(c, 7);
         return c;
     },
     true},
    {"both in state 11",
     [] {
         auto c = Plain();
         BothIn(c, 11);
         return c;
     },
     true},
    {"states 4 and 5 take the general rule, which needs a force row",
     [] {
         auto c = Plain();
         c.sender.forceState = 4;
         c.target.forceState = 5;
         // States 4 and 5 differ, so neither the group nor the team camps are compared. The check
         // falls through to the general rule, where the missing force row yields the foe.
         c.senderForceRow = false;
         return c;
     },
     false},
    {"group PK compares the camps the players were made with",
     [] {
         auto c = Plain();
         BothIn(c, 4);
         c.sender.groupPKCampAtCreation = c.target.groupPKCampAtCreation = 1;
         // The current camps differ on purpose: the creation camps are 1 and 1, so the two are
         // friends although the target now stands in camp 2.
         c.target.groupPKCamp = 2;
         return c;
     },
     true},
    {"group PK with different creation camps",
     [] {
         auto c = Plain();
         BothIn(c, 4);
         c.target.groupPKCampAtCreation = 1;
         return c;
     },
     false},
    {"group PK against an NPC compares the master's current camp",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 4);
         c.sender.groupPKCampAtCreation = 1;
         // By creation camps, 1 against 1, this would be a friend. The sender's creation camp 1 is
         // set against the master's current camp 2 instead, which gives a foe.
         WithMaster(c, SideUnit{.present = true, .groupPKCampAtCreation = 1, .groupPKCamp = 2});
         return c;
     },
     false},
    {"group PK against an NPC whose master left the view",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 4);
         c.sender.groupPKCampAtCreation = 1;
         c.masterIdNull = false;
         return c;
     },
     true},
    {"team PK compares current camps",
     [] {
         auto c = Plain();
         BothIn(c, 5);
         c.target.teamPKCamp = 1;
         return c;
     },
     false},
    {"world war on one side",
     [] {
         auto c = Plain();
         BothIn(c, 6);
         return c;
     },
     true},
    {"challenge against the duel opponent",
     [] {
         auto c = Plain();
         BothIn(c, 1);
         c.sender.pkOpponent = 200;
         return c;
     },
     false},
    {"challenge against a bystander",
     [] {
         auto c = Plain();
         BothIn(c, 1);
         // The target's rguid is 200, so an opponent of 300 makes it a bystander; with 200, one
         // row up, the same two are foes.
         c.sender.pkOpponent = 300;
         return c;
     },
     true},
    {"challenge against the opponent's summon",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 1);
         c.sender.pkOpponent = 200;
         WithMaster(c, OtherPlayer());
         return c;
     },
     false},
    {"small fight with an NPC",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 8);
         c.sender.smallFightCamp = 1;
         return c;
     },
     true},
    {"small fight in other camps",
     [] {
         auto c = Plain();
         BothIn(c, 8);
         c.sender.smallFightCamp = 1;
         c.target.smallFightCamp = 2;
         return c;
     },
     false},
    {"small fight: a sender without a camp is a friend of every camp",
     [] {
         auto c = Plain();
         BothIn(c, 8);
         // The sender's camp is left at its default, and that decides. The row above has the same
         // target camp 2 but a sender in camp 1, and gives a foe.
         c.target.smallFightCamp = 2;
         return c;
     },
     true},
    {"competition: two players without a guild are one guild",
     [] {
         auto c = Plain();
         BothIn(c, 9);
         // Side 2 attacks in the next row, but here both guild ids are left equal, and that makes
         // friends in spite of the side.
         c.sender.competitionSide = 2;
         return c;
     },
     true},
    {"competition: the fighting side attacks another guild",
     [] {
         auto c = Plain();
         BothIn(c, 9);
         c.sender.competitionSide = 2;
         c.target.guildGuid = 5;
         return c;
     },
     false},
    {"competition: a safe player meets a fighter",
     [] {
         auto c = Plain();
         BothIn(c, 9);
         c.target.guildGuid = 5;
         c.target.competitionSide = 2;
         return c;
     },
     false},
    {"competition: an NPC without master id is a foe",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 9);
         return c;
     },
     false},
    {"competition: an NPC whose master left",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 9);
         // Setting the id is the whole difference from the row above: no id gives a foe, an id
         // without a unit in view gives a friend.
         c.masterIdNull = false;
         return c;
     },
     true},
    {"single matchmaking between players",
     [] {
         auto c = Plain();
         BothIn(c, 12);
         return c;
     },
     false},
    {"single matchmaking against the opponent's NPC",
     [] {
         auto c = AgainstNpc();
         BothIn(c, 12);
         c.sender.pkOpponent = 200;
         WithMaster(c, OtherPlayer());
         return c;
     },
     false},
    {"hired killers without a chase",
     [] {
         auto c = Plain();
         c.sender.forceState = 10;
         // Only the sender is in state 10, and the general rule would call a missing force row a
         // foe. The friend expected here shows that state 10 needs no match on the target and
         // skips that rule.
         c.senderForceRow = false;
         return c;
     },
     true},
    {"the hired killer chases the target",
     [] {
         auto c = Plain();
         c.sender.forceState = 10;
         c.sender.chaseTarget = 200;
         return c;
     },
     false},
    {"the target chases the hired killer",
     [] {
         auto c = Plain();
         c.sender.forceState = 10;
         c.target.chaseTarget = 100;
         return c;
     },
     false},
    {"a third player chasing somebody else",
     [] {
         auto c = Plain();
         c.sender.forceState = 10;
         c.target.chaseTarget = 999;
         return c;
     },
     true},
    {"a convoy-lord monster is a foe in the war, before the force rules",
     [] {
         auto c = AgainstNpc();
         c.target.monsterType = 1;
         c.sender.convoyLordGuildStatus = 1;
         c.senderForceRow = false;
         return c;
     },
     false},
    {"a convoy-lord monster is left alone outside the war",
     [] {
         auto c = AgainstNpc();
         c.target.monsterType = 1;
         // Without a force row the general rule gives a foe, so this friend is what proves that
         // the monster rule comes first.
         c.senderForceRow = false;
         return c;
     },
     true},
    {"an NPC whose master is in the team",
     [] {
         auto c = AgainstNpc();
         c.forceHostileToTarget = true;
         auto master = OtherPlayer();
         master.inMyTeam = true;
         WithMaster(c, master);
         return c;
     },
     true},
    {"no force row makes a foe",
     [] {
         auto c = AgainstNpc();
         c.senderForceRow = false;
         return c;
     },
     false},
    {"a hostile force",
     [] {
         auto c = AgainstNpc();
         c.forceHostileToTarget = true;
         return c;
     },
     false},
    {"an NPC of an attackable master is a foe",
     [] {
         auto c = AgainstNpc();
         c.sender.pkStatus = PKMode_Massacre;
         WithMaster(c, OtherPlayer());
         return c;
     },
     false},
    {"an NPC of the local player's own unit is asked as an NPC",
     [] {
         auto c = AgainstNpc();
         c.sender.pkStatus = PKMode_Massacre;
         // With OtherPlayer as master, massacre makes the NPC a foe. Here the master is the local
         // player itself, so the player rules are passed over and the friendly force decides.
         WithMaster(c, LocalPlayer());
         return c;
     },
     true},
    {"a plain monster with a friendly force is a friend", [] { return AgainstNpc(); }, true},
    {"massacre attacks an unprotected player",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Massacre;
         return c;
     },
     false},
    {"massacre outside an attack scene",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Massacre;
         c.scene.attackScene = false;
         return c;
     },
     true},
    {"massacre against a protected level",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Massacre;
         c.target.levelProtected = true;
         return c;
     },
     true},
    {"massacre spares the own team",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Massacre;
         c.sender.teamId = c.target.teamId = 4;
         return c;
     },
     true},
    {"the own team is attacked once team protection is off",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Massacre;
         c.sender.teamId = c.target.teamId = 4;
         // A value of 1 switches the protection off: the same team 4 that was spared above is
         // attacked.
         c.sender.teamProtect = 1;
         return c;
     },
     false},
    {"a teammate whose fight-back record lists the sender",
     [] {
         auto c = Plain();
         c.sender.teamId = c.target.teamId = 4;
         // The mode is still peace and the team is shared; the target's record turns the answer
         // into a foe.
         c.target.fightBackListsSender = true;
         return c;
     },
     false},
    {"massacre spares the own guild",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Massacre;
         c.sender.guildGuid = c.target.guildGuid = 9;
         return c;
     },
     true},
    {"justice attacks evil type 3",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Justice;
         c.target.evilType = 3;
         return c;
     },
     false},
    {"justice spares evil type 2",
     [] {
         auto c = Plain();
         c.sender.pkStatus = PKMode_Justice;
         c.target.evilType = 2;
         return c;
     },
     true},
    {"a hostile guild in a war scene with the war on",
     [] {
         auto c = Plain();
         c.scene.fightScene = true;
         c.target.guildHostile = true;
         // Peace mode does not help here. The hostile guild needs the war scene and a convoy-lord
         // status; the to-kill guild in the next row needs no such status.
         c.target.convoyLordGuildStatus = 1;
         return c;
     },
     false},
    {"a to-kill guild in a war scene",
     [] {
         auto c = Plain();
         c.scene.fightScene = true;
         c.target.guildToKill = true;
         return c;
     },
     false},
};

TEST(SidesRules, DecideFriendOrFoeByForceStateCampsAndPkRules) {
    for (const Case& row : kCases) EXPECT_EQ(sides::IsTeam(row.make()), row.friends) << row.name;
}

TEST(SidesRules, GuildHostilityNeedsTheWarSceneAndWithoutActivityTheWar) {
    SideUnit role = LocalPlayer();
    SideUnit other = OtherPlayer();
    other.guildHostile = true;
    const SideScene war{.fightScene = true};
    // With the third argument true the war scene is enough; with false a convoy-lord status is
    // needed as well, which role gets further down.
    EXPECT_TRUE(sides::IsEnemyGuild(role, other, true, war));
    EXPECT_FALSE(sides::IsEnemyGuild(role, other, false, war));
    EXPECT_FALSE(sides::IsEnemyGuild(role, other, true, {}));
    role.convoyLordGuildStatus = 1;
    EXPECT_TRUE(sides::IsEnemyGuild(role, other, false, war));
    // The guild looked at is the other player's, whichever side it stands on.
    EXPECT_TRUE(sides::IsEnemyGuild(other, role, true, war));
    EXPECT_FALSE(sides::IsEnemyGuild(role, Npc(), true, war));

    other.guildToKill = true;
    EXPECT_TRUE(sides::IsToKillGuild(role, other, war));
    // A shared team 3 shields even a to-kill guild, until the role's teamProtect of 1 lifts the
    // shield.
    role.teamId = other.teamId = 3;
    EXPECT_FALSE(sides::IsToKillGuild(role, other, war));
    role.teamProtect = 1;
    EXPECT_TRUE(sides::IsToKillGuild(role, other, war));
}

TEST(SidesRules, ExclusiveNpcsNameWhoAloneWhoNotAndWhichTeam) {
    EXPECT_TRUE(sides::ExclusiveCanBeAttack(7, 0, {}));
    // The asking player is guid 7 in team 2. guid names the one allowed attacker, otherGuid one
    // who is barred, and teamId the allowed team. A field left at its default sets no limit, so
    // each refusal below comes from a single field.
    EXPECT_TRUE(sides::ExclusiveCanBeAttack(7, 2, {.guid = 7, .otherGuid = 8, .teamId = 2}));
    EXPECT_FALSE(sides::ExclusiveCanBeAttack(7, 2, {.guid = 6}));
    EXPECT_FALSE(sides::ExclusiveCanBeAttack(7, 2, {.otherGuid = 7}));
    EXPECT_FALSE(sides::ExclusiveCanBeAttack(7, 2, {.teamId = 3}));
}

}  // namespace
}  // namespace kage
