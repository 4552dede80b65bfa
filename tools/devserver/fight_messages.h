// The messages of a fight, both ways: the casts, hit reports and aims that clients send, and the replays, threat
// lists and record changes that the server answers with.
#pragma once

#include <optional>
#include <vector>

#include "devserver/messages.h"

namespace devserver {

namespace custom {
// Client messages.
constexpr int kUseSkill = 200;
constexpr int kCancelSkill = 201;
constexpr int kHitReport = 202;
constexpr int kStepSync = 203;
constexpr int kSyncAim = 205;
constexpr int kTimeScaleResume = 206;
// Both ways: a client asks for a monster's threat list, the server sends one.
constexpr int kThreat = 226;
// A client picked up a drop: the item id and the amount.
constexpr int kPickUpDrop = 522;
// A client's player stands in a trap: the trap's object.
constexpr int kTrapEvent = 525;
// Server messages.
// What a unit that fell drops, for the player who felled it.
constexpr int kItemDrop = 354;
constexpr int kSkillAction = 701;
constexpr int kSkillSuccess = 702;
constexpr int kInterruptSkill = 706;
constexpr int kSyncIK = 707;
// A roll was used: the skill, and the milliseconds until a roll comes back.
constexpr int kSkillConsume = 708;
}  // namespace custom

// The stages of a 701 that this server sends.
constexpr int kStageBegin = 1;
constexpr int kStageEffect = 4;
// The target kinds of 701 and 702.
enum class TargetKind { None = 0, Unit = 1, Point = 2, Points = 3, Units = 4 };
// The effect types of a 701 effect stage that this server sends.
constexpr int kEffectDecHp = 1;
constexpr int kEffectAbsorb = 21;
constexpr int kEffectDead = 22;

struct Point3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Point3&) const = default;
};

// What a cast aims at, as 701 and 702 carry it.
struct CastTargets {
    TargetKind kind = TargetKind::None;
    ObjectId unit;
    Point3 point;
    std::vector<Point3> points;
    std::vector<ObjectId> units;
};

// 701 stage 1: a unit begins a cast.
struct CastBegin {
    int64_t uuid = 0;
    int64_t skill = 0;
    ObjectId caster;
    float facing = 0;  // radians
    int64_t skillIndex = 0;
    CastTargets targets;
};
Bytes SkillBegin(const CastBegin& begin);
// 701 stage 4: what a cast did to one unit. For the HP effects `sender` dealt `amount` of `category`; the death
// effect names no sender.
struct CastEffect {
    int64_t uuid = 0;
    int64_t skill = 0;
    ObjectId unit;
    int type = kEffectDecHp;
    ObjectId sender;
    int category = 1;
    int amount = 0;
};
Bytes SkillEffect(const CastEffect& effect);
// 702: the server took a cast.
Bytes SkillSuccess(int64_t uuid, int64_t skill, ObjectId caster, const CastTargets& targets);
// 706: the caster's cast is called off.
Bytes InterruptSkill(ObjectId caster);
// 707: another player's aim, the vertical aim value and the facing in radians.
Bytes SyncAim(ObjectId unit, float aim, float facing);

// One entry of a drop: an item id, how many, and its bind state.
struct DropEntry {
    int64_t item = 0;
    int64_t amount = 0;
    int32_t bind = 0;
};
// 354: what `dropper` drops; every money entry comes in `pieces` pieces.
Bytes ItemDrop(ObjectId dropper, int32_t pieces, const std::vector<DropEntry>& entries);

// One entry of a threat list.
struct Threat {
    ObjectId player;
    int64_t threat = 0;
    int32_t priority = 0;
};
Bytes ThreatList(ObjectId monster, const std::vector<Threat>& entries);

// The records that objects of this world carry, by their index in message 103.
enum class RecordId {
    Buffs = 0,
    Shields = 1,
    CoolDowns = 2,
    Seats = 3,
    Team = 4,
    SkillColumns = 5,
    QuestAccept = 6,
    Quests = 7,
    QuestCriteria = 8,
    Attachments = 9,
    Capitals = 10,
    Requests = 11
};
// 103: the names and column types of the records.
Bytes RecordTable();
// A record cell as it goes out, in the column's type.
using Cell = Arg;
// 116, 117, 118 (one changed cell) and 119, for a record of a scene object.
Bytes RecordAddRow(ObjectId owner, RecordId record, int row, const std::vector<Cell>& cells);
// The same with several rows from `row` on.
Bytes RecordAddRows(ObjectId owner, RecordId record, int row, const std::vector<std::vector<Cell>>& rows);
Bytes RecordRemoveRow(ObjectId owner, RecordId record, int row);
Bytes RecordSetCell(ObjectId owner, RecordId record, int row, int column, const Cell& cell);
Bytes RecordClear(ObjectId owner, RecordId record);
// The rows of "buff_rec": config id, instance id, caster, start and end times (milliseconds of the server clock),
// the unit's own kind of source, the layers and the value shown; of "damage_absorb_rec": the buff that holds the
// shield and what is left of it; of "cool_down_rec": the cool-down type, the skill, the end and the whole duration.
std::vector<Cell> BuffRow(int64_t buffId, int64_t instance, ObjectId caster, int64_t startMs, int64_t endMs, int layers,
                          float value);
std::vector<Cell> ShieldRow(int64_t instance, int32_t absorb);
std::vector<Cell> CoolDownRow(int64_t type, int64_t skill, int64_t endMs, int64_t totalMs);
// The copper row of "capital_rec" and the column of the amount held.
constexpr int kCopperRow = 0, kCapitalAmountColumn = 2;
// The rows of "capital_rec" for a purse that holds only copper.
std::vector<std::vector<Cell>> CapitalRows(int64_t copper);
// The row of a player's "SkillColumnRecord" that its combat screen reads: the key of the skill genre and trick
// (genre x 10 + trick; 10 is the first genre before any trick is chosen), the skills of the four skill buttons, and 0
// for no anger skill equipped. A job's skills are numbered after it, as tables/skill_main.xml numbers them: job 1's
// 20111, 20112, 20115 and 20116.
std::vector<Cell> SkillColumnRow(int job);

// 200 as a client sends it: nine values for an attack, a ranged attack, a roll, a stunt or a dash, and ten, the
// sender's ident last, for a skill.
struct Cast {
    int64_t skill = 0;
    Point3 from;
    float facing = 0;
    Point3 aim;
    ObjectId target;
    // Only in the ten-value layout.
    std::optional<ObjectId> sender;
};
// nullopt for a count or a type that no client sends. `args` start with the custom id.
std::optional<Cast> ReadCast(const std::vector<Arg>& args);

// 202: a skill step hit a unit (or nothing) at a point.
struct HitReport {
    int64_t skill = 0;
    ObjectId hit;
    int64_t skillIndex = 0;
    float facing = 0;
    Point3 at;
};
std::optional<HitReport> ReadHitReport(const std::vector<Arg>& args);
// 203: the skill and the index of a step that moved on; 201 and 206: a cast index.
struct StepSync {
    int64_t skill = 0;
    int64_t skillIndex = 0;
};
std::optional<StepSync> ReadStepSync(const std::vector<Arg>& args);
std::optional<int64_t> ReadCastIndex(const std::vector<Arg>& args);
// 205 in its two layouts: the aim value and the facing, or a kind, an aim point and the facing.
struct Aim {
    std::optional<float> value;
    int64_t kind = 0;
    Point3 point;
    float facing = 0;
};
std::optional<Aim> ReadAim(const std::vector<Arg>& args);
// 522 from a client: the item id and the amount of the drop it picked up.
struct PickUp {
    int64_t item = 0;
    int64_t amount = 0;
};
std::optional<PickUp> ReadPickUp(const std::vector<Arg>& args);
// 226 from a client: the monster whose threat list it asks for.
std::optional<ObjectId> ReadThreatAsk(const std::vector<Arg>& args);

}  // namespace devserver
