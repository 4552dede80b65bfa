#include "devserver/fight_messages.h"

#include <cmath>

namespace devserver {
namespace {

constexpr int kRecordTable = 103;
constexpr int kRecordAddRow = 116;
constexpr int kRecordRemoveRow = 117;
constexpr int kRecordGrid = 118;
constexpr int kRecordClear = 119;
// The owner of a record: a scene object.
constexpr int kSceneObjectRecord = 0;

struct RecordShape {
    const char* name;
    std::vector<PropType> columns;
};

const std::vector<RecordShape>& Records() {
    using enum PropType;
    static const std::vector<RecordShape> records{
        {"buff_rec", {Int64, Int64, Object, Int64, Int64, Int, Word, Float}},
        {"damage_absorb_rec", {Int64, Int}},
        {"cool_down_rec", {Int64, Int64, Int64, Int64}},
        // A bench's: the seat's number from 1, and who sits on it.
        {"sit_down_rec", {Int, Object}},
        // A player's, a row for each member of its team, itself included: guid, name, sex, level, power, online,
        // scene, job, VIP level, main scene, offline time, followed guid, skill genre, clothing, group, weapon, real
        // sex, quest in group.
        {"team_rec",
         {Int64, Text, Int, Int, Int, Int, Int, Int, Int, Int, Int64, Int64, Int, Text, Int, Text, Int, Int}},
        // A player's own: a row for each skill genre and trick, its key, the skills of its four buttons, and whether
        // an anger skill is equipped.
        {"SkillColumnRecord", {Int, Int64, Int64, Int64, Int64, Int64}},
        // A player's quests (devserver/quests.h): those it may accept, with their loop; those it holds, with their
        // state, flag, criterion in hand, next talk, loop, and the scene and place of a given target; and the
        // criterion in hand of each quest in progress, with its state, progress, total, quest, team state and key.
        {"QuestAcceptRecord", {Int64, Int64}},
        {"QuestRecord", {Int64, Byte, Byte, Int64, Int64, Int64, Int, Float, Float, Float}},
        {"QuestCriteriaRecord", {Int64, Byte, Word, Word, Int64, Int, Text}},
        // A ninja's attachments: the equipment row of each (tables/equipment.xml) and the id that it is known by.
        {"attach_rec", {Int64, Int64}},
        // A player's own purse: a row for each currency by its number (copper first), with the currency, what came in
        // of it today, and the amount held, the column that the client's purse and its currency check read.
        {"capital_rec", {Int, Int64, Int64}},
        // A player's own: a row for each request that another player put to it and that it has not answered: the
        // asker's guid, name, job, level, sex and sword, the kind of request, when it was put (seconds of the wall
        // clock) and its target.
        {"BeRequestRecord", {Int64, Text, Int, Int, Int, Int, Int, Int64, Text}},
    };
    return records;
}

void WriteCell(Writer& writer, PropType type, const Cell& cell) {
    switch (type) {
        case PropType::Byte:
            writer.U8(static_cast<int>(cell.Number()));
            return;
        case PropType::Word:
            writer.I16(static_cast<int>(cell.Number()));
            return;
        case PropType::Int:
            writer.I32(static_cast<int32_t>(cell.Number()));
            return;
        case PropType::Int64:
            writer.I64(cell.code == ArgCode::Float || cell.code == ArgCode::Double ? static_cast<int64_t>(cell.real)
                                                                                   : cell.integer);
            return;
        case PropType::Float:
            writer.F32(static_cast<float>(cell.Number()));
            return;
        case PropType::Double:
            writer.F64(cell.Number());
            return;
        case PropType::Text:
            writer.Text(cell.text);
            return;
        case PropType::Object:
            writer.Object(cell.object);
            return;
    }
}

Writer RecordHead(int id, ObjectId owner, RecordId record) {
    Writer writer(id);
    writer.U8(kSceneObjectRecord).Object(owner).I16(static_cast<int>(record));
    return writer;
}

void AddTargets(std::vector<Arg>& args, const CastTargets& targets) {
    args.push_back(Arg::Int(static_cast<int>(targets.kind)));
    switch (targets.kind) {
        case TargetKind::None:
            return;
        case TargetKind::Unit:
            args.push_back(Arg::Object(targets.unit));
            return;
        case TargetKind::Point:
            for (const float value : {targets.point.x, targets.point.y, targets.point.z})
                args.push_back(Arg::Float(value));
            return;
        case TargetKind::Points:
            args.push_back(Arg::Int(static_cast<int>(targets.points.size())));
            for (const Point3& point : targets.points) {
                for (const float value : {point.x, point.y, point.z}) args.push_back(Arg::Float(value));
            }
            return;
        case TargetKind::Units:
            args.push_back(Arg::Int(static_cast<int>(targets.units.size())));
            for (const ObjectId unit : targets.units) args.push_back(Arg::Object(unit));
            return;
    }
}

// The values of a client message after its custom id, each of the code that the layout wants.
class Values {
public:
    explicit Values(const std::vector<Arg>& args) : mArgs(args) {}
    size_t Count() const { return mArgs.size() - 1; }
    bool Is(size_t index, ArgCode code) const { return index + 1 < mArgs.size() && mArgs[index + 1].code == code; }
    // A float that is a number: NaN and the infinities fail the message.
    std::optional<float> Real(size_t index) const {
        if (!Is(index, ArgCode::Float) || !std::isfinite(mArgs[index + 1].real)) return std::nullopt;
        return static_cast<float>(mArgs[index + 1].real);
    }
    std::optional<int64_t> Whole(size_t index) const {
        if (!Is(index, ArgCode::Int64)) return std::nullopt;
        return mArgs[index + 1].integer;
    }
    std::optional<ObjectId> Object(size_t index) const {
        if (!Is(index, ArgCode::Object)) return std::nullopt;
        return mArgs[index + 1].object;
    }
    std::optional<Point3> Point(size_t first) const {
        const auto x = Real(first), y = Real(first + 1), z = Real(first + 2);
        if (!x || !y || !z) return std::nullopt;
        return Point3{*x, *y, *z};
    }

private:
    const std::vector<Arg>& mArgs;
};

}  // namespace

Bytes SkillBegin(const CastBegin& begin) {
    std::vector<Arg> args{Arg::Int(custom::kSkillAction), Arg::Int(kStageBegin),     Arg::Int64(begin.uuid),
                          Arg::Int64(begin.skill),        Arg::Object(begin.caster), Arg::Float(begin.facing)};
    // The target kind comes before the cast index, its targets after.
    std::vector<Arg> targets;
    AddTargets(targets, begin.targets);
    args.push_back(targets.front());
    args.push_back(Arg::Int64(begin.skillIndex));
    args.insert(args.end(), targets.begin() + 1, targets.end());
    return Custom(args);
}

Bytes SkillEffect(const CastEffect& effect) {
    std::vector<Arg> args{Arg::Int(custom::kSkillAction), Arg::Int(kStageEffect),   Arg::Int64(effect.uuid),
                          Arg::Int64(effect.skill),       Arg::Object(effect.unit), Arg::Int(0),
                          Arg::Int(effect.type)};
    if (effect.type != kEffectDead) {
        args.insert(args.end(), {Arg::Object(effect.sender), Arg::Int(effect.category), Arg::Int(effect.amount)});
    }
    return Custom(args);
}

Bytes SkillSuccess(int64_t uuid, int64_t skill, ObjectId caster, const CastTargets& targets) {
    std::vector<Arg> args{Arg::Int(custom::kSkillSuccess), Arg::Int64(uuid), Arg::Int64(skill), Arg::Object(caster)};
    AddTargets(args, targets);
    return Custom(args);
}

Bytes InterruptSkill(ObjectId caster) { return Custom({Arg::Int(custom::kInterruptSkill), Arg::Object(caster)}); }

Bytes ItemDrop(ObjectId dropper, int32_t pieces, const std::vector<DropEntry>& entries) {
    std::vector<Arg> args{Arg::Int(custom::kItemDrop), Arg::Object(dropper), Arg::Int(pieces),
                          Arg::Int(static_cast<int32_t>(entries.size()))};
    for (const DropEntry& entry : entries) {
        args.push_back(Arg::Int64(entry.item));
        args.push_back(Arg::Int64(entry.amount));
        args.push_back(Arg::Int(entry.bind));
    }
    return Custom(args);
}

Bytes SyncAim(ObjectId unit, float aim, float facing) {
    return Custom({Arg::Int(custom::kSyncIK), Arg::Object(unit), Arg::Float(aim), Arg::Float(facing)});
}

Bytes ThreatList(ObjectId monster, const std::vector<Threat>& entries) {
    // The third value is not read; it counts the entries.
    std::vector<Arg> args{Arg::Int(custom::kThreat), Arg::Object(monster), Arg::Int(static_cast<int>(entries.size()))};
    for (const Threat& entry : entries) {
        args.insert(args.end(), {Arg::Object(entry.player), Arg::Int64(entry.threat), Arg::Int(entry.priority)});
    }
    return Custom(args);
}

Bytes RecordTable() {
    Writer writer(kRecordTable);
    writer.I16(static_cast<int>(Records().size()));
    for (const RecordShape& record : Records()) {
        writer.Name(record.name).I16(static_cast<int>(record.columns.size()));
        for (const PropType type : record.columns) writer.U8(static_cast<int>(type));
    }
    return writer.bytes;
}

Bytes RecordAddRow(ObjectId owner, RecordId record, int row, const std::vector<Cell>& cells) {
    return RecordAddRows(owner, record, row, {cells});
}

Bytes RecordAddRows(ObjectId owner, RecordId record, int row, const std::vector<std::vector<Cell>>& rows) {
    Writer writer = RecordHead(kRecordAddRow, owner, record);
    writer.I16(row).I16(static_cast<int>(rows.size()));
    const std::vector<PropType>& columns = Records()[static_cast<size_t>(record)].columns;
    for (const std::vector<Cell>& cells : rows) {
        for (size_t column = 0; column < columns.size(); ++column) {
            WriteCell(writer, columns[column], column < cells.size() ? cells[column] : Cell{});
        }
    }
    return writer.bytes;
}

Bytes RecordRemoveRow(ObjectId owner, RecordId record, int row) {
    return RecordHead(kRecordRemoveRow, owner, record).I16(row).bytes;
}

Bytes RecordSetCell(ObjectId owner, RecordId record, int row, int column, const Cell& cell) {
    Writer writer = RecordHead(kRecordGrid, owner, record);
    writer.I16(1).I16(row).U8(column);
    WriteCell(writer, Records()[static_cast<size_t>(record)].columns.at(static_cast<size_t>(column)), cell);
    return writer.bytes;
}

Bytes RecordClear(ObjectId owner, RecordId record) { return RecordHead(kRecordClear, owner, record).bytes; }

std::vector<std::vector<Cell>> CapitalRows(int64_t copper) {
    // Copper, silver, gold and jade, as the client numbers its currencies.
    constexpr int kCurrencies = 4;
    std::vector<std::vector<Cell>> rows;
    for (int currency = 0; currency < kCurrencies; ++currency) {
        rows.push_back({Arg::Int(currency), Arg::Int64(0), Arg::Int64(currency == kCopperRow ? copper : 0)});
    }
    return rows;
}

std::vector<Cell> BuffRow(int64_t buffId, int64_t instance, ObjectId caster, int64_t startMs, int64_t endMs, int layers,
                          float value) {
    return {Cell::Int64(buffId), Cell::Int64(instance), Cell::Object(caster), Cell::Int64(startMs),
            Cell::Int64(endMs),  Cell::Int(0),          Cell::Int(layers),    Cell::Float(value)};
}

std::vector<Cell> ShieldRow(int64_t instance, int32_t absorb) { return {Cell::Int64(instance), Cell::Int(absorb)}; }

std::vector<Cell> CoolDownRow(int64_t type, int64_t skill, int64_t endMs, int64_t totalMs) {
    return {Cell::Int64(type), Cell::Int64(skill), Cell::Int64(endMs), Cell::Int64(totalMs)};
}

std::vector<Cell> SkillColumnRow(int job) {
    constexpr int kFirstGenre = 10;
    // The area skill, the flying blade, the lunge and the leap, after the job's hundred.
    constexpr int64_t kButtons[] = {11, 12, 15, 16};
    std::vector<Cell> row{Cell::Int(kFirstGenre)};
    for (const int64_t button : kButtons) row.push_back(Cell::Int64(20000 + job * 100 + button));
    row.push_back(Cell::Int64(0));
    return row;
}

std::optional<Cast> ReadCast(const std::vector<Arg>& args) {
    const Values values(args);
    if (values.Count() != 9 && values.Count() != 10) return std::nullopt;
    Cast cast;
    const auto skill = values.Whole(0);
    const auto from = values.Point(1);
    const auto facing = values.Real(4);
    const auto aim = values.Point(5);
    const auto target = values.Object(8);
    if (!skill || !from || !facing || !aim || !target) return std::nullopt;
    cast = {*skill, *from, *facing, *aim, *target, std::nullopt};
    if (values.Count() == 10) {
        cast.sender = values.Object(9);
        if (!cast.sender) return std::nullopt;
    }
    return cast;
}

std::optional<HitReport> ReadHitReport(const std::vector<Arg>& args) {
    const Values values(args);
    const auto skill = values.Whole(0);
    const auto hit = values.Object(1);
    const auto index = values.Whole(2);
    const auto facing = values.Real(3);
    const auto at = values.Point(4);
    if (values.Count() != 7 || !skill || !hit || !index || !facing || !at) return std::nullopt;
    return HitReport{*skill, *hit, *index, *facing, *at};
}

std::optional<StepSync> ReadStepSync(const std::vector<Arg>& args) {
    const Values values(args);
    const auto skill = values.Whole(0);
    const auto index = values.Whole(1);
    if (values.Count() != 2 || !skill || !index) return std::nullopt;
    return StepSync{*skill, *index};
}

std::optional<int64_t> ReadCastIndex(const std::vector<Arg>& args) {
    const Values values(args);
    if (values.Count() != 1) return std::nullopt;
    return values.Whole(0);
}

std::optional<Aim> ReadAim(const std::vector<Arg>& args) {
    const Values values(args);
    if (values.Count() == 2) {
        const auto value = values.Real(0);
        const auto facing = values.Real(1);
        if (!value || !facing) return std::nullopt;
        return Aim{.value = *value, .facing = *facing};
    }
    const auto kind = values.Whole(0);
    const auto point = values.Point(1);
    const auto facing = values.Real(4);
    if (values.Count() != 5 || !kind || !point || !facing) return std::nullopt;
    return Aim{.kind = *kind, .point = *point, .facing = *facing};
}

std::optional<PickUp> ReadPickUp(const std::vector<Arg>& args) {
    const Values values(args);
    const auto item = values.Whole(0), amount = values.Whole(1);
    if (values.Count() != 2 || !item || !amount) return std::nullopt;
    return PickUp{*item, *amount};
}

std::optional<ObjectId> ReadThreatAsk(const std::vector<Arg>& args) {
    const Values values(args);
    if (values.Count() != 1) return std::nullopt;
    return values.Object(0);
}

}  // namespace devserver
