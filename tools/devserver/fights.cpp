#include "devserver/fights.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "devserver/tables.h"

namespace devserver {
namespace {

constexpr int kNpcType = 4;
// How far a cast may stand from where the server last saw the caster, and how far beyond a skill's range a target
// may be, for the steps that a unit takes while the messages travel.
constexpr float kPlaceSlack = 10;
constexpr float kRangeSlack = 1.5f;
// The range of a skill whose row names none.
constexpr float kDefaultRange = 3.5f;
// An aim point nearer than this to the caster is the caster's own place.
constexpr float kOwnPlace = 0.35f;
// A cool-down that ends this soon counts as over: the client's clock and ours differ a little.
constexpr int64_t kCoolDownSlackMs = 150;
// The latest cast indexes that a player's reports may name.
constexpr size_t kKeptIndexes = 16;

// The monsters see a player this near, and go no further than this from home after him: the leash keeps a fight in
// the meadow. The Old Tusker, nearest the village, stands 7.5 m short of the end of the village's path, so that it
// gives up a player who walks off towards the village, or home with the elder's villager, before it would follow him
// there.
constexpr float kSight = 6, kLeash = 6;
// The bodies are as drawn (Meadow::kBoarBody), not the npc table's "CollideRadius", which counts the cells that a
// monster holds in the client's dynamic grid for skill dashes. A monster runs up until its body is this gap from the
// player's (a boar 1.8 m from his middle), bites from a little further (so that a step of his does not take him out of
// reach at once), and steps back to that gap from a player who comes within the crowding gap of its body. Two monsters
// keep their bodies this far apart: one that would stop where another stands or goes takes its place further round the
// player.
constexpr float kBoarBody = Meadow::kBoarBody, kChiefBody = Meadow::kChiefBody, kPlayerBody = Meadow::kPlayerBody;
constexpr float kStandGap = 0.64f, kBiteBeyond = 0.4f, kCrowdGap = 0.3f, kBodiesApart = 0.3f;
// Two players who come in or rise stand at least their two bodies and this gap apart.
constexpr float kPlayerGap = 0.3f, kPlayerRoom = 2 * kPlayerBody + kPlayerGap;
// A player who lies dead holds the ground that his body covers, whichever way he fell: about his height from where he
// stood. The monsters keep out of it as of a living body until he stands again, though they follow him no more.
constexpr float kLyingBody = 0.9f;
constexpr float kHalfTurn = 3.14159265f;
// A monster looks for a place of its own round the player by turns of this much either way, radians, the whole way
// round; and when his ring is full, on rings this much further out, up to the end of its bite.
constexpr float kAroundStep = 0.1f;
constexpr float kRingStep = 0.2f;
// Nearer than this to where it goes, a monster is there.
constexpr float kArrived = 0.05f;
// How much nearer to a body that it stands in already a way out of it may come, metres.
constexpr float kNoNearer = 0.05f;
// The pieces, metres, in which a tick's run is walked, each clear of the players' bodies.
constexpr float kRunPiece = 0.02f;
constexpr float kWalk = 1.5f, kRun = 3.5f, kTurn = 6.28f, kRoam = 3;
constexpr double kBiteSeconds = 2.5, kRoamSeconds = 3, kChaseStepSeconds = 0.5;
// A fresh player has 1000 HP: a boar (16 to 20 a bite) takes it in about two and a half minutes, so that one who fights
// the first quest's three boars with the buttons, even slowly, ends it with most of his HP.
constexpr int kBiteDamage = 10, kBiteDamagePerLevel = 2;
constexpr int kThreatOfSight = 1;
// Each monster's guid is this and its serial: a unit's own, far from the players' (from 1000) and from the few lowest,
// whose fallen units keep their plates over their bodies.
constexpr int64_t kMonsterGuids = 1'000'000;

float Distance(float ax, float az, float bx, float bz) { return std::hypot(ax - bx, az - bz); }
float Distance(const Place& a, const Point3& b) { return Distance(a.x, a.z, b.x, b.z); }
float Distance(const Place& a, const Place& b) { return Distance(a.x, a.z, b.x, b.z); }

// How near the straight way from `a` to `b` comes to `point`, on the ground.
float WayDistance(const Place& a, const Place& b, const Place& point) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = dx * dx + dz * dz;
    const float along =
        length > 0 ? std::clamp(((point.x - a.x) * dx + (point.z - a.z) * dz) / length, 0.0f, 1.0f) : 0.0f;
    return Distance(a.x + dx * along, a.z + dz * along, point.x, point.z);
}

// How near two straight ways on the ground come to each other: nothing where they cross.
float SegmentDistance(const Place& a, const Place& b, const Place& c, const Place& d) {
    const auto turn = [](const Place& from, const Place& to, const Place& point) {
        return (to.x - from.x) * (point.z - from.z) - (to.z - from.z) * (point.x - from.x);
    };
    const float abc = turn(a, b, c), abd = turn(a, b, d), cda = turn(c, d, a), cdb = turn(c, d, b);
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) return 0;
    return std::min({WayDistance(a, b, c), WayDistance(a, b, d), WayDistance(c, d, a), WayDistance(c, d, b)});
}

// How near a place is to a room's body, where it stands or anywhere along its way.
float RoomDistance(const Room& room, const Place& to) {
    return room.until ? WayDistance(room.at, *room.until, to) : Distance(room.at, to);
}

PropValue Int(std::string name, int value) { return {std::move(name), Arg::Int(value)}; }
PropValue Int64(std::string name, int64_t value) { return {std::move(name), Arg::Int64(value)}; }
PropValue Float(std::string name, float value) { return {std::move(name), Arg::Float(value)}; }
PropValue Text(std::string name, std::string value) { return {std::move(name), Arg::Text(std::move(value))}; }

// The body that a player holds, standing or lying dead.
float BodyOf(const Combatant& player) { return player.fight->dead ? kLyingBody : kPlayerBody; }

int RatioOf(const Fighter& fight) {
    return fight.maxHp > 0 ? static_cast<int>(std::clamp<int64_t>(fight.hp * 100 / fight.maxHp, 0, 100)) : 0;
}

std::vector<PropValue> HpOf(const Fighter& fight) {
    return {Int64("Hp", fight.hp), Int("HpRatio", RatioOf(fight)), Int("Dead", fight.dead ? 1 : 0)};
}

void ToAll(std::vector<Outgoing>& out, Bytes message) { out.push_back({std::move(message), std::nullopt}); }
void ToOne(std::vector<Outgoing>& out, ObjectId to, Bytes message) { out.push_back({std::move(message), to}); }

}  // namespace

bool GainExp(Fighter& fighter, int64_t exp, int64_t need) {
    const int before = fighter.level;
    fighter.exp += std::max<int64_t>(exp, 0);
    for (; need > 0 && fighter.exp >= need; fighter.exp -= need) ++fighter.level;
    return fighter.level != before;
}

Place SpawnPlace(std::span<const Place> others) {
    // A row across the square's middle, facing north with the camera behind, so that nobody who comes in stands in
    // the line of another's camera; a second row behind it for a crowd. None is in the crate, the bench (-2, 2.5) or
    // the pond (x from 3).
    static constexpr std::array<Place, 7> kSpots{{{0, 0, 0, 0},
                                                  {-1.5f, 0, 0, 0},
                                                  {1.5f, 0, 0, 0},
                                                  {-3, 0, 0, 0},
                                                  {-0.75f, 0, -2.5f, 0},
                                                  {0.75f, 0, -2.5f, 0},
                                                  {-2.25f, 0, -2.5f, 0}}};
    // Another player nearer a spot than two bodies and the gap between them holds it.
    const auto free = [&](const Place& spot) {
        return std::ranges::none_of(others, [&](const Place& other) { return Distance(spot, other) < kPlayerRoom; });
    };
    if (const auto spot = std::ranges::find_if(kSpots, free); spot != kSpots.end()) return *spot;
    // A crowd that holds every spot: a place of one's own on a ring about the front row, further out as it fills.
    std::vector<Room> rooms;
    for (const Place& other : others) rooms.push_back({other, kPlayerBody + kPlayerGap});
    constexpr float kCrowdRing = 4.5f, kCrowdFarthest = 12;
    const std::optional<Place> around =
        PlaceAround(kSpots[0], kHalfTurn, kPlayerBody, kCrowdRing, kCrowdFarthest, rooms);
    return around.value_or(kSpots[others.size() % kSpots.size()]);
}

bool WayClear(const Way& way, const Place& to, float body) {
    return std::ranges::all_of(way.bodies, [&](const Passing& other) {
        // Only a body that it stands in already, where that one now is, may it come nearer than their two bodies to
        // the other's way, and then no nearer than it starts. Near the way of one that comes on, but clear of its
        // body, it stays: a way along that one's own would take it to where that one comes to.
        const float apart = body + other.radius;
        const float start = SegmentDistance(way.from, way.from, other.from, other.to);
        const float keep = Distance(way.from, other.from) < apart ? std::min(apart, start - kNoNearer) : apart;
        return SegmentDistance(way.from, to, other.from, other.to) >= keep;
    });
}

std::optional<Place> PlaceAround(const Place& centre, float side, float body, float nearest, float farthest,
                                 std::span<const Room> others, const Way* way) {
    const auto clear = [&](const Place& to) {
        return std::ranges::all_of(others,
                                   [&](const Room& other) { return RoomDistance(other, to) >= body + other.room; }) &&
               (!way || WayClear(*way, to, body));
    };
    for (float ring = nearest; ring <= farthest + 1e-4f; ring += kRingStep) {
        for (int step = 0; kAroundStep * static_cast<float>((step + 1) / 2) <= kHalfTurn; ++step) {
            const float turn = kAroundStep * static_cast<float>((step + 1) / 2) * (step % 2 != 0 ? 1.0f : -1.0f);
            const Place to{centre.x + std::sin(side + turn) * ring, centre.y, centre.z + std::cos(side + turn) * ring,
                           0};
            if (clear(to)) return to;
        }
    }
    return std::nullopt;
}

SkillBook SkillBook::FromXml(const std::string& text) {
    SkillBook book;
    ForEachRow(text, [&](int64_t id, const std::string& element) {
        SkillRow row{.id = id, .stepType = Attribute(element, "SkillStepType").value_or("")};
        row.coolDownMs = NumberOf<int64_t>(Attribute(element, "CoolDownValue")).value_or(row.coolDownMs);
        row.coolDownType = NumberOf<int64_t>(Attribute(element, "CoolDownType")).value_or(0);
        row.releaseRange = NumberOf<float>(Attribute(element, "ReleaseRange")).value_or(row.releaseRange);
        book.mRows[row.id] = row;
    });
    return book;
}

std::optional<SkillBook> SkillBook::Read(const std::filesystem::path& file) { return ReadTableAs<SkillBook>(file); }

const SkillRow* SkillBook::Find(int64_t id) const { return FindRow(mRows, id); }

int64_t SkillBook::MonsterAttack() const {
    for (const auto& [id, row] : mRows) {
        if (row.stepType == "Attack_Melee") return id;
    }
    return 0;
}

int DamageOf(const SkillRow& row) {
    if (row.stepType == "Attack_Melee") return 120;
    if (row.stepType == "Attack_Dash") return 80;
    if (row.stepType.starts_with("Skill_Remote") || row.stepType == "Skill_Parabola") return 150;
    if (row.stepType.starts_with("Pallumo_")) return 260;
    if (HitsAround(row)) return 200;
    return 100;
}

bool HitsAround(const SkillRow& row) {
    static const std::string kAround[] = {"Skill_AOE1",           "Skill_DynamicAOE", "Skill_MutiAOE",
                                          "Skill_MutiDirection",  "RoleSkill_Rotate", "Skill_MutiPositionAOE",
                                          "Skill_MutiTargetAOE1", "Skill_TargetAOE1", "Skill_MutiPositionFlyAOE"};
    return std::ranges::find(kAround, row.stepType) != std::end(kAround);
}

bool IsRoll(const SkillRow& row) { return row.stepType == "Skill_Roll" || row.stepType == "Skill_RollBack"; }

std::vector<PropValue> ChargesOf(const Fighter& fight) { return {Int("Charge", fight.charges)}; }

Bytes ChargeComing(int64_t skill, int64_t inMs) {
    return Custom({Arg::Int(custom::kSkillConsume), Arg::Int64(skill), Arg::Int64(inMs)});
}

bool PlayedByCaster(const SkillRow& row) {
    static const std::string kOwn[] = {"Attack_Melee", "Skill_Remote1", "Skill_Parabola", "Skill_Roll",
                                       "Skill_RollBack"};
    return std::ranges::find(kOwn, row.stepType) != std::end(kOwn);
}

Meadow::Meadow(SkillBook book, FightLog log, uint32_t firstSerial, int pack)
    : mBook(std::move(book)), mLog(log), mPack(pack) {
    struct Kind {
        const char* name;
        int level;
        int64_t hp;
        int npcType;
        Place home;
        int shield = 0;
        float body = kBoarBody;
    };
    // The boars stand about the centre; their chief stands further off to the north-east, out of sight of a player
    // who fights them.
    const auto boarHome = [](int index) {
        const float angle = static_cast<float>(index) * 2.1f;
        return Place{kCentre.x + std::cos(angle) * 3, 0, kCentre.z + std::sin(angle) * 3, 0};
    };
    const Kind kinds[kMonsters] = {{"Meadow Boar", 3, kMonsterHp, 1, boarHome(0)},
                                   {"Grey Boar", 4, kMonsterHp, 1, boarHome(1)},
                                   {"Old Tusker", 5, kMonsterHp, 1, boarHome(2)},
                                   {"Boar Chief", 8, kBossHp, 2, kBossHome, kBossShield, kChiefBody}};
    for (int index = 0; index < kMonsters; ++index) {
        const Kind& kind = kinds[index];
        Monster monster{.id = {2, firstSerial + static_cast<uint32_t>(index)},
                        .configId = 30001 + index,
                        .name = kind.name,
                        .npcType = kind.npcType,
                        .shield = kind.shield,
                        .body = kind.body,
                        .home = kind.home};
        monster.at.place = monster.pos = kind.home;
        monster.fight.hp = monster.fight.maxHp = kind.hp;
        monster.fight.level = kind.level;
        monster.nextLeg = index;
        RenewShield(monster);
        mMonsters.push_back(std::move(monster));
    }
}

std::vector<PropValue> Meadow::PropsOf(const Monster& monster) const {
    // Monsters wear the sample's boar (its model 30301). They are ordinary NPCs in their active state, which the
    // client's lock-on and hit shapes take.
    std::vector<PropValue> props{Int("Type", kNpcType),
                                 Int64("ConfigID", monster.configId),
                                 Int64("RGuid", kMonsterGuids + monster.id.serial),
                                 Text("Name", monster.name),
                                 Text("Resource", "30301"),
                                 Text("Script", "NormalNpc"),
                                 Int("NpcType", monster.npcType),
                                 Int("Level", monster.fight.level),
                                 Int64("MaxHp", monster.fight.maxHp),
                                 Int64("MaxHpAdd", 0),
                                 Float("MoveSpeed", kRun),
                                 Float("RunSpeed", kRun),
                                 Int("Force", 2),
                                 Int("CurState", 1)};
    for (PropValue& value : HpOf(monster.fight)) props.push_back(std::move(value));
    return props;
}

std::vector<Bytes> Meadow::ShieldOf(const Monster& monster) {
    if (monster.fight.shieldLeft <= 0) return {};
    return {RecordAddRow(monster.id, RecordId::Shields, 0,
                         ShieldRow(monster.fight.buffInstance, monster.fight.shieldLeft))};
}

void Meadow::RenewShield(Monster& monster) {
    monster.fight.shieldLeft = monster.shield;
    monster.fight.buffInstance = monster.shield > 0 ? mNextBuff++ : 0;
}

Bytes Meadow::ThreatOf(const Monster& monster) const {
    std::vector<Threat> entries;
    for (const auto& [serial, entry] : monster.threat) {
        entries.push_back({entry.first, entry.second, monster.target == entry.first ? 1 : 0});
    }
    return ThreatList(monster.id, entries);
}

std::vector<Bytes> Meadow::Arrivals(bool packed) const {
    std::vector<Bytes> messages;
    for (const Monster& monster : mMonsters) {
        if (!monster.present) continue;
        // Standing where it has got to; the next move takes it on.
        const Destination standing{
            .place = {monster.pos.x, monster.pos.y, monster.pos.z, monster.at.place.orientation}};
        messages.push_back(AddObject(monster.id, standing, PropsOf(monster), packed));
        for (Bytes& shield : ShieldOf(monster)) messages.push_back(std::move(shield));
        if (!monster.threat.empty()) messages.push_back(ThreatOf(monster));
    }
    return messages;
}

std::vector<Bytes> Meadow::RecordsOf(const Combatant& player) {
    if (!player.fight->buffInstance) return {};
    const Fighter& fight = *player.fight;
    return {RecordAddRow(
                player.id, RecordId::Buffs, 0,
                BuffRow(kFocusBuff, fight.buffInstance, player.id, fight.buffEndMs - kFocusMs, fight.buffEndMs, 1, 0)),
            RecordAddRow(player.id, RecordId::Shields, 0, ShieldRow(fight.buffInstance, fight.shieldLeft))};
}

std::vector<Bytes> Meadow::OwnRecords(const Combatant& player) {
    std::vector<Bytes> records = RecordsOf(player);
    const Fighter& fight = *player.fight;
    records.push_back(RecordClear(player.id, RecordId::Capitals));
    records.push_back(RecordAddRows(player.id, RecordId::Capitals, 0, CapitalRows(fight.coins)));
    for (size_t row = 0; row < fight.coolDownRows.size(); ++row) {
        const int64_t type = fight.coolDownRows[row];
        const int64_t end = fight.coolDowns.at(type);
        const auto [skill, total] = fight.coolDownSkills.at(type);
        records.push_back(
            RecordAddRow(player.id, RecordId::CoolDowns, static_cast<int>(row), CoolDownRow(type, skill, end, total)));
    }
    return records;
}

void Meadow::Refuse(const Combatant& caster, const std::string& why, std::vector<Outgoing>& out) const {
    ++caster.fight->refused;
    mLog.line(why);
    ToOne(out, caster.id, InterruptSkill(caster.id));
}

void Meadow::Cast(const Combatant& caster, const devserver::Cast& cast, double now, int64_t wallMs,
                  std::vector<Outgoing>& out) {
    Fighter& fight = *caster.fight;
    const SkillRow* row = mBook.Find(cast.skill);
    if (!row) {
        mLog.error(fmt::format("a cast of skill {}, which the skill table does not hold", cast.skill));
        return ToOne(out, caster.id, InterruptSkill(caster.id));
    }
    if (Distance(*caster.at, cast.from) > kPlaceSlack) {
        mLog.error(fmt::format("a cast of skill {} from ({:.1f}, {:.1f}), {:.1f} m from where its caster stands",
                               cast.skill, cast.from.x, cast.from.z, Distance(*caster.at, cast.from)));
        return ToOne(out, caster.id, InterruptSkill(caster.id));
    }
    if (fight.dead)
        return Refuse(caster, fmt::format("a cast of skill {} by a dead player is refused", cast.skill), out);
    const int64_t coolDownKey = row->coolDownType ? row->coolDownType : row->id;
    if (const auto running = fight.coolDowns.find(coolDownKey);
        row->coolDownMs > 0 && running != fight.coolDowns.end() && running->second - kCoolDownSlackMs > wallMs) {
        return Refuse(
            caster,
            fmt::format("skill {} is cooling down for {} ms more: refused", cast.skill, running->second - wallMs), out);
    }
    if (IsRoll(*row) && fight.charges < 1)
        return Refuse(caster, fmt::format("a roll with no charge left is refused"), out);
    caster.at->x = cast.from.x;
    caster.at->y = cast.from.y;
    caster.at->z = cast.from.z;
    caster.at->orientation = cast.facing;

    const float range = (row->releaseRange > 0 ? row->releaseRange : kDefaultRange) + kRangeSlack;
    const auto alive = [](const Monster& monster) { return monster.present && !monster.fight.dead; };
    std::vector<Monster*> hits;
    CastTargets targets;
    if (cast.target.ident) {
        const auto named = std::ranges::find_if(mMonsters, [&](const Monster& m) { return m.id == cast.target; });
        if (named == mMonsters.end() || !alive(*named)) {
            return Refuse(caster, fmt::format("skill {} names a target that is not there: refused", cast.skill), out);
        }
        if (Distance(named->pos, cast.from) > range) {
            return Refuse(caster, fmt::format("skill {} names a target out of its range: refused", cast.skill), out);
        }
        hits.push_back(&*named);
        targets.kind = TargetKind::Unit;
        targets.unit = named->id;
    } else {
        const float reach = Distance(cast.from.x, cast.from.z, cast.aim.x, cast.aim.z);
        if (reach > kOwnPlace && reach > range) {
            return Refuse(
                caster, fmt::format("skill {} aims {:.1f} m away, beyond its range: refused", cast.skill, reach), out);
        }
        Monster* nearest = nullptr;
        // A roll hurts nobody.
        for (Monster& monster : mMonsters) {
            if (IsRoll(*row)) break;
            if (!alive(monster) || Distance(monster.pos, cast.from) > range) continue;
            if (HitsAround(*row)) {
                hits.push_back(&monster);
            } else if (!nearest || Distance(monster.pos, cast.from) < Distance(nearest->pos, cast.from)) {
                nearest = &monster;
            }
        }
        if (nearest) hits.push_back(nearest);
        targets.kind = TargetKind::Point;
        targets.point = cast.aim;
    }

    const int64_t uuid = mNextUuid++;
    const int64_t index = mNextIndex++;
    ++fight.casts;
    fight.castIndexes.push_back(index);
    if (fight.castIndexes.size() > kKeptIndexes) fight.castIndexes.pop_front();
    mLog.line(fmt::format("skill {} is cast, {} hit", cast.skill, hits.size()));
    if (row->coolDownMs > 0) StartCoolDown(caster, *row, wallMs, out);
    if (IsRoll(*row)) {
        --fight.charges;
        ToOne(out, caster.id, ObjectChanges(caster.id, ChargesOf(fight)));
        if (!fight.chargeAtMs) {
            fight.chargeAtMs = wallMs + kChargeMs;
            ToOne(out, caster.id, ChargeComing(row->id, kChargeMs));
        }
    }
    ToAll(out, SkillBegin({uuid, row->id, caster.id, cast.facing, index, targets}));
    if (PlayedByCaster(*row)) ToOne(out, caster.id, SkillSuccess(uuid, row->id, caster.id, targets));
    for (Monster* monster : hits) Hurt(*monster, caster, *row, uuid, now, out);
    if (row->stepType == "Skill_AOE1") GiveFocus(caster, wallMs, out);
}

void Meadow::StartCoolDown(const Combatant& caster, const SkillRow& row, int64_t wallMs, std::vector<Outgoing>& out) {
    Fighter& fight = *caster.fight;
    const int64_t type = row.coolDownType ? row.coolDownType : row.id;
    const int64_t end = wallMs + row.coolDownMs;
    fight.coolDowns[type] = end;
    fight.coolDownSkills[type] = {row.id, row.coolDownMs};
    const auto at = std::ranges::find(fight.coolDownRows, type);
    if (at == fight.coolDownRows.end()) {
        const int rowIndex = static_cast<int>(fight.coolDownRows.size());
        fight.coolDownRows.push_back(type);
        return ToOne(
            out, caster.id,
            RecordAddRow(caster.id, RecordId::CoolDowns, rowIndex, CoolDownRow(type, row.id, end, row.coolDownMs)));
    }
    const int rowIndex = static_cast<int>(at - fight.coolDownRows.begin());
    ToOne(out, caster.id, RecordSetCell(caster.id, RecordId::CoolDowns, rowIndex, 2, Cell::Int64(end)));
    ToOne(out, caster.id, RecordSetCell(caster.id, RecordId::CoolDowns, rowIndex, 3, Cell::Int64(row.coolDownMs)));
}

void Meadow::GiveFocus(const Combatant& caster, int64_t wallMs, std::vector<Outgoing>& out) {
    Fighter& fight = *caster.fight;
    fight.buffEndMs = wallMs + kFocusMs;
    fight.shieldLeft = kFocusShield;
    if (fight.buffInstance) {
        // Cast again while it runs: the buff lasts from now, and the shield is whole again.
        ToAll(out, RecordSetCell(caster.id, RecordId::Buffs, 0, 4, Cell::Int64(fight.buffEndMs)));
        ToAll(out, RecordSetCell(caster.id, RecordId::Shields, 0, 1, Cell::Int(fight.shieldLeft)));
        return;
    }
    fight.buffInstance = mNextBuff++;
    for (Bytes& message : RecordsOf(caster)) ToAll(out, std::move(message));
}

void Meadow::EndFocus(const Combatant& player, std::vector<Outgoing>& out) {
    Fighter& fight = *player.fight;
    if (!fight.buffInstance) return;
    fight.buffInstance = 0;
    fight.shieldLeft = 0;
    ToAll(out, RecordRemoveRow(player.id, RecordId::Shields, 0));
    ToAll(out, RecordRemoveRow(player.id, RecordId::Buffs, 0));
}

void Meadow::Hurt(Monster& monster, const Combatant& by, const SkillRow& row, int64_t uuid, double now,
                  std::vector<Outgoing>& out) {
    // A shield takes what it can of the blow; the rest comes off the HP.
    int damage = DamageOf(row);
    auto& threat = monster.threat[by.id.serial];
    threat = {by.id, threat.second + damage};
    // A blow of an area that reaches the whole herd turns only as many on the player as may go for him.
    if (!monster.target && !monster.homing && Followers(by.id) < mPack) monster.target = by.id;
    if (Fighter& fight = monster.fight; fight.shieldLeft > 0) {
        const int absorbed = std::min(fight.shieldLeft, damage);
        fight.shieldLeft -= absorbed;
        damage -= absorbed;
        ToAll(out, fight.shieldLeft > 0
                       ? RecordSetCell(monster.id, RecordId::Shields, 0, 1, Cell::Int(fight.shieldLeft))
                       : RecordRemoveRow(monster.id, RecordId::Shields, 0));
        if (damage == 0) ToAll(out, SkillEffect({uuid, row.id, monster.id, kEffectAbsorb, by.id, 1, 0}));
    }
    by.fight->fightUntil = now + kFightSeconds;
    damage = static_cast<int>(std::min<int64_t>(damage, monster.fight.hp));
    monster.fight.hp -= damage;
    if (damage > 0) ToAll(out, SkillEffect({uuid, row.id, monster.id, kEffectDecHp, by.id, 1, damage}));
    if (monster.fight.hp <= 0) {
        monster.fight.dead = true;
        monster.fight.removeAt = now + kBodySeconds;
        monster.fight.reviveAt = now + kMonsterReturnSeconds;
        monster.target.reset();
        monster.threat.clear();
        ToAll(out, SkillEffect({uuid, row.id, monster.id, kEffectDead}));
        mLog.line(monster.name + " falls");
        mKills.push_back({by.id, monster.configId, monster.fight.level});
        out.push_back({ItemDrop(monster.id, kDropPieces, {{kDropCoins, kDropCoinAmount, 0}}), by.id});
        by.fight->coinsDropped += kDropCoinAmount;
    }
    ToAll(out, ObjectChanges(monster.id, HpOf(monster.fight)));
    ToAll(out, ThreatOf(monster));
}

void Meadow::Bite(Monster& monster, const Combatant& player, double now, std::vector<Outgoing>& out) {
    monster.nextBite = now + kBiteSeconds;
    const int64_t uuid = mNextUuid++;
    const int64_t skill = mBook.MonsterAttack();
    const float facing = std::atan2(player.at->x - monster.pos.x, player.at->z - monster.pos.z);
    monster.at.place.orientation = facing;
    if (skill) {
        CastTargets targets{.kind = TargetKind::Unit, .unit = player.id};
        ToAll(out, SkillBegin({uuid, skill, monster.id, facing, mNextIndex++, targets}));
    }
    Harm(monster.id, monster.name, uuid, skill, player, kBiteDamage + kBiteDamagePerLevel * monster.fight.level, now,
         out);
}

void Meadow::Sting(ObjectId trap, const std::string& trapName, const Combatant& player, double now,
                   std::vector<Outgoing>& out) {
    if (player.fight->dead) return;
    Harm(trap, trapName, mNextUuid++, mBook.MonsterAttack(), player, kStingDamage, now, out);
}

void Meadow::Harm(ObjectId by, const std::string& byName, int64_t uuid, int64_t skill, const Combatant& player,
                  int damage, double now, std::vector<Outgoing>& out) {
    Fighter& fight = *player.fight;
    fight.fightUntil = now + kFightSeconds;
    if (fight.shieldLeft > 0) {
        const int absorbed = std::min(fight.shieldLeft, damage);
        fight.shieldLeft -= absorbed;
        damage -= absorbed;
        ToAll(out, RecordSetCell(player.id, RecordId::Shields, 0, 1, Cell::Int(fight.shieldLeft)));
        if (damage == 0) ToAll(out, SkillEffect({uuid, skill, player.id, kEffectAbsorb, by, 1, 0}));
    }
    if (damage > 0) {
        damage = static_cast<int>(std::min<int64_t>(damage, fight.hp));
        fight.hp -= damage;
        ToAll(out, SkillEffect({uuid, skill, player.id, kEffectDecHp, by, 1, damage}));
    }
    if (fight.hp <= 0) {
        fight.dead = true;
        fight.reviveAt = now + kPlayerReviveSeconds;
        ToAll(out, SkillEffect({uuid, skill, player.id, kEffectDead}));
        mLog.line(byName + " kills a player");
        Forget(player.id, out);
    }
    ToAll(out, ObjectChanges(player.id, HpOf(fight)));
}

void Meadow::SetHp(const Combatant& player, int64_t hp, std::vector<Outgoing>& out) {
    Fighter& fight = *player.fight;
    if (fight.dead) return;
    fight.hp = std::clamp<int64_t>(hp, 1, fight.maxHp);
    ToAll(out, ObjectChanges(player.id, HpOf(fight)));
}

void Meadow::Forget(ObjectId player, std::vector<Outgoing>& out) {
    for (Monster& monster : mMonsters) {
        const bool held = monster.threat.erase(player.serial) > 0;
        const bool followed = monster.target == player;
        if (followed) monster.target.reset();
        if ((held || followed) && monster.present) ToAll(out, ThreatOf(monster));
    }
}

void Meadow::CastReport(int customId, int64_t skill, int64_t skillIndex) const {
    // A step of a cast that no answer has reached yet names skill 0 and cast 0.
    if (customId != custom::kCancelSkill && customId != custom::kTimeScaleResume && skill != 0 && !mBook.Find(skill)) {
        mLog.error(
            fmt::format("custom message {} names skill {}, which the skill table does not hold", customId, skill));
        return;
    }
    // A step may still report after the cast that it belongs to has been forgotten; an index that this server
    // never gave out is another matter.
    if (skillIndex >= mNextIndex || skillIndex < -1) {
        mLog.error(fmt::format("custom message {} names cast {}, which was never cast", customId, skillIndex));
        return;
    }
}

void Meadow::AskThreat(const Combatant& asker, ObjectId monster, std::vector<Outgoing>& out) const {
    const auto found = std::ranges::find_if(mMonsters, [&](const Monster& m) { return m.id == monster; });
    if (found == mMonsters.end() || !found->present) return;
    ToOne(out, asker.id, ThreatOf(*found));
}

void Meadow::Tick(const std::vector<Combatant>& players, double now, int64_t wallMs, std::vector<Outgoing>& out) {
    const double step = mLastTick > 0 ? std::min(now - mLastTick, 1.0) : 0;
    mLastTick = now;
    for (const Combatant& player : players) {
        Fighter& fight = *player.fight;
        if (fight.buffInstance && fight.buffEndMs <= wallMs) EndFocus(player, out);
        // A roll comes back; while some are missing, the next is on its way.
        if (fight.chargeAtMs && fight.chargeAtMs <= wallMs) {
            fight.charges = std::min(fight.charges + 1, kCharges);
            fight.chargeAtMs = fight.charges < kCharges ? wallMs + kChargeMs : 0;
            ToOne(out, player.id, ObjectChanges(player.id, ChargesOf(fight)));
            if (fight.chargeAtMs) ToOne(out, player.id, ChargeComing(0, kChargeMs));
        }
        // Cool-downs that are over leave their rows, the last first, so that the others keep their places.
        for (size_t row = fight.coolDownRows.size(); row-- > 0;) {
            const int64_t type = fight.coolDownRows[row];
            if (fight.coolDowns[type] > wallMs) continue;
            fight.coolDowns.erase(type);
            fight.coolDownSkills.erase(type);
            fight.coolDownRows.erase(fight.coolDownRows.begin() + static_cast<long>(row));
            ToOne(out, player.id, RecordRemoveRow(player.id, RecordId::CoolDowns, static_cast<int>(row)));
        }
        if (fight.dead && now >= fight.reviveAt) {
            fight.dead = false;
            fight.hp = fight.maxHp;
            std::vector<Place> others;
            for (const Combatant& other : players) {
                if (other.id != player.id && !other.fight->dead) others.push_back(*other.at);
            }
            *player.at = SpawnPlace(others);
            mLog.line("a player stands again in the village");
            ToAll(out, ObjectChanges(player.id, HpOf(fight)));
            ToAll(out, PlaceAndStop(player.id, *player.at));
        }
        if (const bool fighting = !fight.dead && (now < fight.fightUntil || Followers(player.id) > 0);
            fighting != fight.inFight) {
            fight.inFight = fighting;
            ToAll(out, ObjectChanges(player.id, {Int("LogicState", fighting ? kLogicFighting : kLogicNormal)}));
        }
    }
    for (Monster& monster : mMonsters) {
        // Where the monster has got to on its way: no further than the body of a player who has stepped onto it
        // since it set off, short of which it turns below.
        if (monster.at.moveSpeed > 0 && step > 0) {
            const float left = Distance(monster.pos, monster.at.place);
            const float walked = std::min(left, monster.at.moveSpeed * static_cast<float>(step));
            const auto along = [&](float metres) {
                if (left <= metres) return monster.at.place;
                Place at = monster.pos;
                at.x += (monster.at.place.x - monster.pos.x) * metres / left;
                at.z += (monster.at.place.z - monster.pos.z) * metres / left;
                return at;
            };
            const auto intoAPlayer = [&](const Place& to) {
                return std::ranges::any_of(players, [&](const Combatant& player) {
                    if (!player.present) return false;
                    const float apart = Distance(to, *player.at);
                    return apart < monster.body + BodyOf(player) &&
                           apart < Distance(monster.pos, *player.at) - kNoNearer;
                });
            };
            float reached = 0;
            while (reached < walked && !intoAPlayer(along(std::min(walked, reached + kRunPiece)))) {
                reached = std::min(walked, reached + kRunPiece);
            }
            monster.pos = along(reached);
        }
        TickMonster(monster, players, now, out);
    }
}

void Meadow::TickMonster(Monster& monster, const std::vector<Combatant>& players, double now,
                         std::vector<Outgoing>& out) {
    Fighter& fight = monster.fight;
    // The rooms that this monster keeps out of where it stops: those of the players but `followed`, with the stand-off
    // that it keeps from a player, and those of the other monsters, where they stand and all along their ways. The
    // bodies of the dead count while they lie, a player's until he stands again and a monster's until it goes.
    const auto roomsBut = [&](const Combatant* followed) {
        std::vector<Room> rooms;
        for (const Combatant& player : players) {
            if (&player == followed || !player.present) continue;
            rooms.push_back({*player.at, BodyOf(player) + kStandGap});
        }
        for (const Monster& other : mMonsters) {
            if (&other == &monster || !other.present) continue;
            rooms.push_back({other.pos, other.body + kBodiesApart, other.at.place});
        }
        return rooms;
    };
    // The bodies that it keeps out of on its way: every player's, and the other monsters' along what is left of their
    // own ways, the dead's as they lie. It may run past the one that it follows, as near as his body, but not through
    // him.
    const auto bodies = [&] {
        std::vector<Passing> passed;
        for (const Combatant& player : players) {
            if (player.present) passed.push_back({*player.at, *player.at, BodyOf(player)});
        }
        for (const Monster& other : mMonsters) {
            if (&other == &monster || !other.present) continue;
            passed.push_back({other.pos, other.at.place, other.body});
        }
        return passed;
    };
    const auto clear = [&](const Place& to, std::span<const Room> rooms) {
        return std::ranges::all_of(
            rooms, [&](const Room& room) { return RoomDistance(room, to) >= monster.body + room.room; });
    };
    if (fight.dead) {
        if (monster.present && now >= fight.removeAt) {
            monster.present = false;
            ToAll(out, RemoveObject(monster.id));
        }
        if (now >= fight.reviveAt) {
            fight.dead = false;
            fight.hp = fight.maxHp;
            monster.present = true;
            // Where another body stands on its home, as a player or a monster that chases him there, it comes back
            // beside it, clear of every body.
            const std::vector<Room> rooms = roomsBut(nullptr);
            Place back = monster.home;
            if (!clear(back, rooms)) {
                back = PlaceAround(monster.home, 0, monster.body, kRingStep, kRoam, rooms).value_or(monster.home);
            }
            monster.at = {back};
            monster.pos = back;
            monster.standing = true;
            monster.homing = false;
            RenewShield(monster);
            mLog.line(monster.name + " comes back to the meadow");
            ToAll(out, AddObject(monster.id, monster.at, PropsOf(monster)));
            for (Bytes& shield : ShieldOf(monster)) ToAll(out, std::move(shield));
        }
        return;
    }
    if (mStill) return;
    const float standOff = monster.body + kPlayerBody + kStandGap;
    const float reach = standOff + kBiteBeyond;
    // The player that it follows: the one it follows already while he is there, alive and within its stand-off of its
    // leash, else the nearest such that it sees; none on its way home from its leash. One that it followed further
    // is given up.
    const Combatant* target = nullptr;
    bool leashed = false;
    for (const Combatant& player : players) {
        if (monster.homing || player.fight->dead || !player.present) continue;
        if (Distance(*player.at, monster.home) > kLeash + standOff) {
            leashed = leashed || monster.target == player.id;
            continue;
        }
        if (monster.target == player.id) {
            target = &player;
            break;
        }
        if (Distance(*player.at, monster.pos) <= kSight && Followers(player.id) < mPack &&
            (!target || Distance(*player.at, monster.pos) < Distance(*target->at, monster.pos))) {
            target = &player;
        }
    }
    if (leashed) target = nullptr;
    if (!target && monster.target) {
        monster.target.reset();
        ToAll(out, ThreatOf(monster));
    }
    if (target && monster.target != target->id) {
        monster.target = target->id;
        auto& threat = monster.threat[target->id.serial];
        threat = {target->id, threat.second + kThreatOfSight};
        ToAll(out, ThreatOf(monster));
    }

    const auto go = [&](Place to, float speed) {
        Destination next;
        next.place = to;
        next.place.orientation = std::atan2(to.x - monster.pos.x, to.z - monster.pos.z);
        next.moveSpeed = speed;
        next.rotateSpeed = kTurn;
        next.mode = 1;
        monster.standing = false;
        monster.at = next;
        ToAll(out, Moving(monster.id, next));
    };
    // One still on its way runs on to its end first: a mirror plays out the move that it has, to its end, through a
    // stop that lies less than a metre off, so that a stop short of the end would leave it drawn at the end, in
    // whatever body stands there, while here it stood short of it.
    const auto stand = [&](float facing) {
        if (monster.standing || Distance(monster.pos, monster.at.place) > kArrived) return;
        monster.standing = true;
        monster.at.place = monster.pos;
        monster.at.moveSpeed = monster.at.rotateSpeed = 0;
        monster.at.mode = 0;
        monster.at.place.orientation = facing;
        ToAll(out, Moving(monster.id, monster.at));
    };

    // A body that stands in this monster's own, as a player who walks into it or a monster that stops where it came
    // back: a player but `followed`, or another monster where it stops; with the room to step out of.
    const auto intruder = [&](const Combatant* followed) -> std::optional<Room> {
        for (const Combatant& player : players) {
            if (&player == followed || !player.present) continue;
            if (Distance(monster.pos, *player.at) < monster.body + BodyOf(player)) {
                return Room{*player.at, BodyOf(player) + kStandGap};
            }
        }
        for (const Monster& other : mMonsters) {
            if (&other == &monster || !other.present) continue;
            if (Distance(monster.pos, other.at.place) < monster.body + other.body) {
                return Room{other.at.place, other.body + kBodiesApart};
            }
        }
        return std::nullopt;
    };

    // Whether what is left of its way takes its body into a player's, as he now stands: he may have stepped onto it
    // since it set off, as one who walks at a boar that comes at him does. Such a way is not run on: run on until the
    // next step, up to half a second later, it took the boar into him.
    const auto wayInAPlayer = [&] {
        if (monster.standing || Distance(monster.pos, monster.at.place) <= kArrived) return false;
        std::vector<Passing> standing;
        for (const Combatant& player : players) {
            if (player.present) standing.push_back({*player.at, *player.at, BodyOf(player)});
        }
        return !WayClear({monster.pos, standing}, monster.at.place, monster.body);
    };
    // It stops where it has got to: a move there, which a mirror walks to its end as it does any, where a stop less
    // than a metre off would leave it at the old end.
    const auto stopHere = [&](float speed) {
        Destination here = monster.at;
        here.place = monster.pos;
        here.place.orientation = monster.at.place.orientation;
        here.moveSpeed = speed;
        monster.at = here;
        ToAll(out, Moving(monster.id, here));
    };

    // Home, or beside it where another body stands there or its way home would pass through one, by a way that passes
    // through none; with no such way it stops where it has got to and looks again at its next step.
    const auto walkHome = [&] {
        monster.nextMove = now + kChaseStepSeconds;
        const std::vector<Room> rooms = roomsBut(nullptr);
        const std::vector<Passing> passed = bodies();
        const Way way{monster.pos, passed};
        std::optional<Place> to;
        if (clear(monster.home, rooms) && WayClear(way, monster.home, monster.body)) {
            to = monster.home;
        } else {
            const float side = std::atan2(monster.pos.x - monster.home.x, monster.pos.z - monster.home.z);
            to = PlaceAround(monster.home, side, monster.body, kRingStep, kRoam / 2, rooms, &way);
        }
        if (to) {
            go(*to, kWalk);
        } else if (Distance(monster.pos, monster.at.place) > kArrived) {
            stopHere(kWalk);
        }
    };
    // At its leash it turns from the chase at once and walks home.
    const auto giveUp = [&] {
        if (monster.target) {
            monster.target.reset();
            ToAll(out, ThreatOf(monster));
        }
        monster.homing = true;
        walkHome();
    };
    if (leashed) return giveUp();
    if (monster.homing) {
        if (Distance(monster.pos, monster.at.place) > kArrived) {
            if (wayInAPlayer()) stopHere(kWalk);
            return;
        }
        if (Distance(monster.pos, monster.home) > kRoam / 2 + kArrived) {
            if (now >= monster.nextMove) walkHome();
            return;
        }
        monster.homing = false;
        monster.nextLeg = now + kRoamSeconds;
        stand(monster.at.place.orientation);
        return;
    }

    const bool blocked = wayInAPlayer();
    if (!target) {
        if (blocked) return stopHere(kWalk);
        if (const std::optional<Room> in = intruder(nullptr)) {
            // Out of the body that stands in it, on its own side, as soon as it may take a step.
            if (now < monster.nextMove) return;
            monster.nextMove = now + kChaseStepSeconds;
            const float side = std::atan2(monster.pos.x - in->at.x, monster.pos.z - in->at.z);
            const float clearOf = monster.body + in->room + kArrived;
            const std::vector<Passing> passed = bodies();
            const Way way{monster.pos, passed};
            if (const auto to =
                    PlaceAround(in->at, side, monster.body, clearOf, clearOf + kRoam / 2, roomsBut(nullptr), &way)) {
                go(*to, kWalk);
            }
            return;
        }
        if (now < monster.nextLeg) return;
        monster.nextLeg = now + kRoamSeconds;
        const float angle = static_cast<float>(now) * 1.7f + static_cast<float>(monster.id.serial);
        const Place leg{monster.home.x + std::cos(angle) * kRoam / 2, 0, monster.home.z + std::sin(angle) * kRoam / 2,
                        0};
        if ((Distance(monster.pos, monster.home) > kRoam || static_cast<int>(now / kRoamSeconds) % 3 != 0) &&
            clear(leg, roomsBut(nullptr)) && WayClear({monster.pos, bodies()}, leg, monster.body)) {
            go(leg, kWalk);
        } else {
            stand(monster.at.place.orientation);
        }
        return;
    }
    const Place& player = *target->at;
    const float apart = Distance(player, monster.pos);
    // Too near, as when the player walks or dashes into it, too far to bite, or in another body: to the stand-off on
    // its own side of him, or as near to it round him as keeps out of every other body, so that a pack spreads round
    // him; on a ring further out within its bite when his is full. One that backs off goes on until it gets there.
    const bool backing =
        !monster.standing && apart < standOff - kArrived && Distance(monster.pos, monster.at.place) > kArrived;
    if (apart > reach || apart < monster.body + kPlayerBody + kCrowdGap || backing || intruder(target) || blocked) {
        if (now < monster.nextMove && !blocked) return;
        monster.nextMove = now + kChaseStepSeconds;
        const float side = apart > 0.01f ? std::atan2(monster.pos.x - player.x, monster.pos.z - player.z) : 0.0f;
        // Where its own side of him lies past its leash, it looks for a place on the side of its home; with no place
        // of its own round him within its leash, it waits where it is for one to come free.
        const std::vector<Room> rooms = roomsBut(target);
        const std::vector<Passing> passed = bodies();
        const Way way{monster.pos, passed};
        const auto within = [&](const std::optional<Place>& to) { return to && Distance(*to, monster.home) <= kLeash; };
        std::optional<Place> to = PlaceAround(player, side, monster.body, standOff, reach - kRingStep, rooms, &way);
        if (!within(to)) {
            const float homeSide = std::atan2(monster.home.x - player.x, monster.home.z - player.z);
            to = PlaceAround(player, homeSide, monster.body, standOff, reach - kRingStep, rooms, &way);
        }
        if (within(to)) {
            go(*to, kRun);
        } else if (blocked) {
            stopHere(kRun);
        } else {
            stand(std::atan2(player.x - monster.pos.x, player.z - monster.pos.z));
        }
        return;
    }
    stand(std::atan2(player.x - monster.pos.x, player.z - monster.pos.z));
    if (now >= monster.nextBite) Bite(monster, *target, now, out);
}

int Meadow::Followers(ObjectId player) const {
    return static_cast<int>(std::ranges::count_if(mMonsters, [&](const Monster& monster) {
        return !monster.fight.dead && monster.present && monster.target == player;
    }));
}

std::vector<Meadow::Seen> Meadow::Describe() const {
    std::vector<Seen> seen;
    for (const Monster& monster : mMonsters) {
        seen.push_back({monster.id, monster.name, monster.configId, monster.npcType, monster.fight.level,
                        monster.fight.hp, monster.fight.shieldLeft, monster.fight.dead, monster.present, monster.pos,
                        monster.target});
    }
    return seen;
}

}  // namespace devserver
