// The fights of the development server: the skills that it knows from the world's skill table, the meadow east of
// the village with its monsters, and the rules by which casts are checked, hits land, buffs and cool-downs are kept,
// units die and come back. Nothing here locks or sends: the game server calls it under its lock and sends what it
// returns.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "devserver/fight_messages.h"

namespace devserver {

// A row of the skill table, with the columns that a server checks, read as the client reads them.
struct SkillRow {
    int64_t id = 0;
    std::string stepType;
    // Milliseconds; an empty cell is 5000, as the client reads it.
    int64_t coolDownMs = 5000;
    int64_t coolDownType = 0;
    // Metres; -1 when the row names none.
    float releaseRange = -1;
};

class SkillBook {
public:
    // The rows of the table's XML text: each element with an ID attribute.
    static SkillBook FromXml(const std::string& text);
    // nullopt when the file cannot be read.
    static std::optional<SkillBook> Read(const std::filesystem::path& file);

    const SkillRow* Find(int64_t id) const;
    // The skill that the meadow's monsters bite with: the lowest id of a melee attack, 0 when the table has none.
    int64_t MonsterAttack() const;
    size_t Size() const { return mRows.size(); }

private:
    std::map<int64_t, SkillRow> mRows;
};

// What a unit that fights has, beside its place.
struct Fighter {
    int64_t hp = 1000, maxHp = 1000;
    int level = 1;
    bool dead = false;
    // When a dead player stands again, or a dead monster's body goes and it comes back; steady seconds.
    double reviveAt = 0, removeAt = 0;
    // The cool-downs that run, by their type (the skill's id when its row names none): the end, server milliseconds.
    std::map<int64_t, int64_t> coolDowns;
    // The rows of "cool_down_rec", in their order, by cool-down type.
    std::vector<int64_t> coolDownRows;
    // The skill and the whole duration of each, by type, as its row says them.
    std::map<int64_t, std::pair<int64_t, int64_t>> coolDownSkills;
    // The buff that runs, if any, with its shield: its instance, its end (server milliseconds) and what is left.
    int64_t buffInstance = 0, buffEndMs = 0;
    int shieldLeft = 0;
    // The indexes of the latest casts, which hit reports and step syncs must name.
    std::deque<int64_t> castIndexes;
    // How many casts were taken and refused.
    int casts = 0, refused = 0;
    // The rolls left ("Charge"), and when the next comes back, server milliseconds (0 while all are there).
    int charges = 3;
    int64_t chargeAtMs = 0;
    // Copper coins: those in the purse, and those dropped for this player that it has not picked up yet, which bound
    // what a pick-up it reports can add.
    int64_t coins = 0, coinsDropped = 0;
    // A player's experience toward its next level.
    int64_t exp = 0;
    // A player in a fight, as his "LogicState" tells everyone, and until when his last blow dealt or taken keeps him
    // in it, steady seconds.
    bool inFight = false;
    double fightUntil = 0;
};

// Adds a player's experience: each time it reaches `need`, the level rises and what is past it is carried into the
// next. Returns whether the level rose.
bool GainExp(Fighter& fighter, int64_t exp, int64_t need);

// Where a player appears in the village square, on entering and when raised, given where the other players stand:
// the first spot that none of them holds, so that players who come or rise together stand side by side rather than
// inside one another, clear of the crate and the bench; past those, a place of one's own clear of every one of them.
Place SpawnPlace(std::span<const Place> others);

// A body that another keeps clear of: where it stands, or the straight way that it goes from `at` to `until`, and how
// near another body's edge may come to its centre (its radius and the gap that it keeps), metres.
struct Room {
    Place at;
    float room = 0;
    std::optional<Place> until;
};

// A body that a way passes clear of, with the straight way that it goes itself, from `from` to `to` (the same place for
// one that stands), and its own radius, with no gap.
struct Passing {
    Place from, to;
    float radius = 0;
};

// The straight way of a body that walks or runs from `from`, and the bodies that it passes clear of.
struct Way {
    Place from;
    std::span<const Passing> bodies;
};

// Whether a body of radius `body` that goes straight from `way.from` to `to` keeps out of every body of `way`,
// wherever along its own way that one may be. One that it stands in already, where that one now is, it may leave by a
// way that comes no nearer to it; one whose way it stands beside, clear of its body, it waits for.
bool WayClear(const Way& way, const Place& to, float body);

// Where a body of radius `body` takes its own place about `centre`: on the ring `nearest` from it, at the turn nearest
// to `side` (the bearing from the centre, radians as atan2 of x and z) at which it keeps out of every room of
// `others`, and, given `way`, gets there without passing through a body; else as near as that on a ring further out,
// up to `farthest`. Nullopt when no ring has such a place, so that the body waits where it is rather than stopping in
// another or running through one on its way.
std::optional<Place> PlaceAround(const Place& centre, float side, float body, float nearest, float farthest,
                                 std::span<const Room> others, const Way* way = nullptr);

// A player as the fights see it.
struct Combatant {
    ObjectId id;
    Place* at = nullptr;
    Fighter* fight = nullptr;
    // Whether the player's client is in the scene to be told.
    bool present = true;
};

// A message and whom it goes to: one player, or every player in the scene.
struct Outgoing {
    Bytes message;
    std::optional<ObjectId> to;
};

// How the fights' log lines go out: plain ones, and those that only a client at fault causes.
struct FightLog {
    void (*line)(const std::string&);
    void (*error)(const std::string&);
};

class Meadow {
public:
    // At most `pack` monsters go for one player at a time, a hit or not; the others go on roaming until it lets him go.
    static constexpr int kPack = 1;
    Meadow(SkillBook book, FightLog log, uint32_t firstSerial, int pack = kPack);

    // Where it lies, for the documents and the tests.
    static constexpr Place kCentre{24, 0, 4, 0};
    // Three boars about the centre, and their chief, a boss, a little apart from them.
    static constexpr int kMonsters = 4;
    // The bodies, metres from the middle, by which units keep apart, whichever way each faces: a boar's and its
    // chief's hold the sample's boar (model 30301) as it is drawn in every pose at its row's size, whose snout reaches
    // 0.75 m before the middle (1.28 m for the chief, at 170 %) and its tail 0.53 m behind; and a player's.
    static constexpr float kBoarBody = 0.76f, kChiefBody = 1.29f, kPlayerBody = 0.4f;
    static constexpr int64_t kMonsterHp = 900;
    static constexpr int64_t kBossConfigId = 30004, kBossHp = 3600;
    // The chief's hide, a shield ("damage_absorb_rec") that takes the first blows; whole again when it comes back.
    static constexpr int kBossShield = 400;
    static constexpr Place kBossHome{35, 0, 13, 0};
    static constexpr double kMonsterReturnSeconds = 10, kBodySeconds = 3;
    static constexpr double kPlayerReviveSeconds = 6;
    static constexpr int64_t kFocusBuff = 8001, kFocusMs = 5000;
    static constexpr int kFocusShield = 150;
    // What a monster drops for the player who fells it: copper coins of the sample's item table, in pieces.
    static constexpr int64_t kDropCoins = 39999911, kDropCoinAmount = 30;
    static constexpr int kDropPieces = 3;
    // A player's rolls, and how long one takes to come back after it is used.
    static constexpr int kCharges = 3;
    // What a trap's sting takes.
    static constexpr int kStingDamage = 40;
    static constexpr int64_t kChargeMs = 4000;
    // A player is in a fight ("LogicState" 1) while a monster goes for him and for this long, seconds, after a blow
    // that he deals or takes; a dead one is out of it.
    static constexpr double kFightSeconds = 5;
    static constexpr int kLogicNormal = 0, kLogicFighting = 1;

    // What a player who arrives needs to see: the monsters that stand, with their threat lists.
    std::vector<Bytes> Arrivals(bool packed) const;
    // The records of a player that the others are to know: its running buff and shield.
    static std::vector<Bytes> RecordsOf(const Combatant& player);
    // Those and its cool-downs, for the player himself when he enters the scene again.
    static std::vector<Bytes> OwnRecords(const Combatant& player);

    // A player's cast (200). Refused casts are answered with 706 to the caster.
    void Cast(const Combatant& caster, const Cast& cast, double now, int64_t wallMs, std::vector<Outgoing>& out);
    // 202, 203, 201 and 206: checked against the player's casts; nothing else comes of them.
    void CastReport(int customId, int64_t skill, int64_t skillIndex) const;
    // A trap stings a player who stands in it (525): the hurt, and a death, as a bite's but with no cast before.
    void Sting(ObjectId trap, const std::string& trapName, const Combatant& player, double now,
               std::vector<Outgoing>& out);
    // 226 from a client: the monster's list goes to the asker.
    void AskThreat(const Combatant& asker, ObjectId monster, std::vector<Outgoing>& out) const;
    // The monsters wander, chase, bite; the dead come back; buffs run out. Every tick of the server.
    void Tick(const std::vector<Combatant>& players, double now, int64_t wallMs, std::vector<Outgoing>& out);
    // Still monsters neither move nor see nor bite.
    void SetStill(bool still) { mStill = still; }
    // A living player's HP set from outside, from 1 to his most; everyone is told. A dead player is left as he is.
    static void SetHp(const Combatant& player, int64_t hp, std::vector<Outgoing>& out);
    // A player leaves the scene: the monsters forget it.
    void Forget(ObjectId player, std::vector<Outgoing>& out);

    // For the state of the control interface.
    struct Seen {
        ObjectId id;
        std::string name;
        int64_t configId;
        int npcType, level;
        int64_t hp;
        int shieldLeft;
        bool dead, present;
        Place at;
        std::optional<ObjectId> target;
    };
    std::vector<Seen> Describe() const;
    const SkillBook& Book() const { return mBook; }
    // The monsters killed since the last call: the killer, the monster's row of the npc table and its level.
    struct Kill {
        ObjectId killer;
        int64_t configId = 0;
        int level = 1;
    };
    std::vector<Kill> TakeKills() { return std::exchange(mKills, {}); }

private:
    struct Monster {
        ObjectId id;
        // Its row of the world's npc table, 30001 on.
        int64_t configId = 0;
        std::string name;
        // 1 an ordinary monster, 2 a boss.
        int npcType = 1;
        // The whole of its shield, 0 for none; what is left of it is its fight's.
        int shield = 0;
        // Its body's radius (kBoarBody, kChiefBody).
        float body = 0;
        Place home;
        // Where it is going, as the clients were told, and where it has got to.
        Destination at;
        Place pos;
        Fighter fight;
        // Present in the scene: a dead monster's body stays a while, then goes until it comes back.
        bool present = true;
        std::map<uint32_t, std::pair<ObjectId, int64_t>> threat;
        std::optional<ObjectId> target;
        double nextLeg = 0, nextBite = 0, nextMove = 0;
        bool standing = true;
        // Given up at its leash and walking home, where it sees and turns on nobody until it is back.
        bool homing = false;
    };

    std::vector<PropValue> PropsOf(const Monster& monster) const;
    // How many living monsters follow the player.
    int Followers(ObjectId player) const;
    // Its shield's row, when some is left.
    static std::vector<Bytes> ShieldOf(const Monster& monster);
    void RenewShield(Monster& monster);
    Bytes ThreatOf(const Monster& monster) const;
    void Hurt(Monster& monster, const Combatant& by, const SkillRow& row, int64_t uuid, double now,
              std::vector<Outgoing>& out);
    void Bite(Monster& monster, const Combatant& player, double now, std::vector<Outgoing>& out);
    // What the shield does not take of `damage` comes off the player's HP, and it dies at 0.
    void Harm(ObjectId by, const std::string& byName, int64_t uuid, int64_t skill, const Combatant& player, int damage,
              double now, std::vector<Outgoing>& out);
    void Refuse(const Combatant& caster, const std::string& why, std::vector<Outgoing>& out) const;
    void StartCoolDown(const Combatant& caster, const SkillRow& row, int64_t wallMs, std::vector<Outgoing>& out);
    void GiveFocus(const Combatant& caster, int64_t wallMs, std::vector<Outgoing>& out);
    void EndFocus(const Combatant& player, std::vector<Outgoing>& out);
    void TickMonster(Monster& monster, const std::vector<Combatant>& players, double now, std::vector<Outgoing>& out);

    SkillBook mBook;
    FightLog mLog;
    std::vector<Monster> mMonsters;
    int64_t mNextUuid = 1, mNextIndex = 1, mNextBuff = 1;
    double mLastTick = 0;
    bool mStill = false;
    int mPack = kPack;
    std::vector<Kill> mKills;
};

// The damage that a hit of the skill deals, by its kind of step.
int DamageOf(const SkillRow& row);
// Whether the skill hits every monster in its range, rather than one.
bool HitsAround(const SkillRow& row);
// Whether the caster's own client plays the cast, so that the server's begin replays it only for the others.
bool PlayedByCaster(const SkillRow& row);

}  // namespace devserver
