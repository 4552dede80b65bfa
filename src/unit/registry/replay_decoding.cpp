/*
 * Turns the argument lists of server messages into plain structs. A reader first checks with
 * HasItems that the fixed items are there, then checks a count against the remaining items, and
 * only then reads the list behind it. Effect results go through two lookups: the type picks a row,
 * and the row's layout picks the item positions, so one reader serves them all. A false return may
 * leave the output partly filled, so its content counts only after true. Scalar fields that a
 * message does not carry keep what they held.
 */
#include "unit/registry/replay_decoding.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "net/transport/var_list.h"

namespace kage {
namespace {

using B = EffectBehaviour;
using L = EffectLayout;

constexpr int kNormalHit = 0;
constexpr int kDoubleHit = 1;

// Indexed by type - 1.
constexpr EffectTypeRow kEffectTypes[kSkillEffectTypes] = {
    {B::Damage, L::SenderValue, 1, kNormalHit, false},             // 1 DecHP
    {B::WillHit, L::Sender, 0, kNormalHit, false},                 // 2 Will
    {B::Knock, L::ActionSender, 0, kNormalHit, false},             // 3 HitBack
    {B::Spurt, L::ActionFlag, 0, kNormalHit, false},               // 4 Spurt
    {B::Spurt, L::ActionFlag, 0, kNormalHit, false},               // 5 NTSpurt
    {B::Nothing, L::None, 0, kNormalHit, false},                   // 6 Drag
    {B::Knock, L::ActionSender, 0, kNormalHit, false},             // 7 HitDown
    {B::Knock, L::ActionSender, 0, kNormalHit, false},             // 8 HitFly
    {B::DoubleFly, L::ActionSender, 0, kNormalHit, false},         // 9 HitDoubleFly
    {B::Knock, L::ActionSender, 0, kNormalHit, false},             // 10 HitKneel
    {B::Nothing, L::None, 0, kNormalHit, false},                   // 11 HitBreak
    {B::Nothing, L::None, 0, kNormalHit, false},                   // 12 Hits
    {B::ValueReport, L::SenderValue, 13, kNormalHit, true},        // 13 AddHP
    {B::ValueReport, L::SenderValue, 14, kNormalHit, true},        // 14 AddHPVA
    {B::ValueReport, L::SenderValue, 15, kNormalHit, false},       // 15 AddMP
    {B::MinusValueReport, L::SenderValue, 16, kNormalHit, false},  // 16 DecMP
    {B::Parry, L::SenderValue, 17, kNormalHit, false},             // 17 Parry
    {B::Damage, L::SenderValue, 18, kDoubleHit, false},            // 18 VA
    {B::DodgeText, L::Sender, 19, kNormalHit, false},              // 19 Dodge
    {B::Nothing, L::None, 0, kNormalHit, false},                   // 20 WeakDef
    {B::Shield, L::Sender, 21, kNormalHit, false},                 // 21 Absorb
    {B::DeathAction, L::None, 0, kNormalHit, false},               // 22 Dead
    {B::Flash, L::None, 0, kNormalHit, false},                     // 23 Flash
    {B::StepState, L::None, 0, kNormalHit, false},                 // 24 SycState
    // The instant kill reports its damage as type 18, as the number styles know no 25.
    {B::InstantKill, L::SenderValue, 18, kNormalHit, false},  // 25 Seckill
    {B::WillBreak, L::RefillTime, 26, kNormalHit, false},     // 26 BreakWill
    {B::Damage, L::SenderValue, 27, kNormalHit, false},       // 27 AppendDamage
    {B::Taunt, L::None, 0, kNormalHit, false},                // 28 Sneer
    {B::ChainLine, L::Chain, 0, kNormalHit, false},           // 29 Chain
    {B::Strike, L::Strike, 0, kNormalHit, false},             // 30 Strike
    {B::HitIndex, L::HitIndex, 0, kNormalHit, false},         // 31 HitCount
};

// Where the arguments of a layout stand; 0 for one that it does not carry.
struct LayoutItems {
    // Zero can stand for absent because item 0 holds the list's own count, so no argument is ever
    // there.
    int action = 0;
    int sender = 0;
    int category = 0;
    int value = 0;
    int flag = 0;
    int effectId = 0;
    int receiver = 0;
    // The count of a strike's ids, which follow it.
    int idCount = 0;
};

constexpr LayoutItems ItemsOf(EffectLayout layout) {
    switch (layout) {
        case L::Sender:
            return {.sender = 8};
        case L::SenderValue:
            return {.sender = 8, .category = 9, .value = 10};
        case L::ActionSender:
            return {.action = 8, .sender = 9};
        case L::ActionFlag:
            return {.action = 8, .flag = 9};
        case L::RefillTime:
            return {.value = 8};
        case L::Chain:
            return {.sender = 10, .effectId = 9, .receiver = 11};
        case L::Strike:
            return {.effectId = 8, .idCount = 9};
        case L::HitIndex:
            return {.value = 9};
        case L::None:
            break;
    }
    return {};
}

// The last item that a layout reads, the type at 7 at least; a strike's ids come after.
constexpr int LastItemOf(const LayoutItems& at) {
    // For SenderValue this is 10, so the message needs 11 items; for None it is the type at 7.
    return std::max({7, at.action, at.sender, at.category, at.value, at.flag, at.effectId, at.receiver, at.idCount});
}

// A count at `index` of entries of `width` items from `first`; false for more than the message holds.
bool ReadCount(const VarList& args, int index, int first, int width, int& count, std::string& error) {
    // The caller must have checked that item `index` exists. Room is counted in whole entries:
    // with 17 items, points from item 10 and a width of 3, 7 / 3 leaves room for 2, so a count of
    // 3 fails. Dividing the room, not multiplying the count, keeps a huge count from overflowing.
    count = args.GetInt(index);
    const int room = std::max(0, args.GetCount() - first) / width;
    if (count < 0 || count > room) {
        error = "a count of " + std::to_string(count) + " at item " + std::to_string(index) + " with room for " +
                std::to_string(room);
        return false;
    }
    return true;
}

bool ReadPoint(const VarList& args, int first, Vector3& point, std::string& error) {
    // All three floats are tested before `point` is written, so a failure leaves it as it was. The
    // items must be known to exist.
    if (!FiniteFloats(args, {first, first + 1, first + 2}, error)) return false;
    point = Vector3(args.GetFloat(first), args.GetFloat(first + 1), args.GetFloat(first + 2));
    return true;
}

}  // namespace

bool HasItems(const VarList& args, int last, std::string& error) {
    if (args.GetCount() > last) return true;
    error = "it ends before item " + std::to_string(last);
    return false;
}

bool FiniteFloats(const VarList& args, std::initializer_list<int> indexes, std::string& error) {
    for (const int index : indexes) {
        // Rejects infinities as well as NaN, and stops at the first bad item, which the error
        // names. The presence of the items is the caller's to check first.
        if (!std::isfinite(args.GetFloat(index))) {
            error = "item " + std::to_string(index) + " is no number";
            return false;
        }
    }
    return true;
}

bool ReadCastTargets(const VarList& args, int kind, int first, CastTargets& out, std::string& error) {
    // Kept even for an unknown kind, which matches no case below and ends in the final return.
    // Members of other kinds are not reset, so readers must go by `kind`.
    out.kind = kind;
    int count = 0;
    switch (static_cast<CastTargetKind>(kind)) {
        case CastTargetKind::Target:
            if (!HasItems(args, first, error)) return false;
            out.target = args.GetObject(first);
            return true;
        case CastTargetKind::Position:
            return HasItems(args, first + 2, error) && ReadPoint(args, first, out.point, error);
        case CastTargetKind::MultiPosition:
            // The count stands at `first` and the points follow, three items each: with `first` at
            // 9, the second point starts at 9 + 1 + 3 = 13.
            if (!HasItems(args, first, error) || !ReadCount(args, first, first + 1, 3, count, error)) return false;
            out.points.Clear();
            for (int i = 0; i < count; ++i) {
                Vector3 point;
                if (!ReadPoint(args, first + 1 + 3 * i, point, error)) return false;
                out.points.Add(point);
            }
            return true;
        case CastTargetKind::MultiTarget:
            if (!HasItems(args, first, error) || !ReadCount(args, first, first + 1, 1, count, error)) return false;
            out.ids.Clear();
            for (int i = 0; i < count; ++i) out.ids.Add(args.GetObject(first + 1 + i));
            return true;
        case CastTargetKind::None:
            break;
    }
    return true;
}

bool ReadBeginStage(const VarList& args, BeginStage& out, std::string& error) {
    // Item 8, the skill index, is the last fixed item; the length test must run before the float
    // at 6 is read.
    if (!HasItems(args, 8, error) || !FiniteFloats(args, {6}, error)) return false;
    out.uuid = args.GetInt64(3);
    out.skillId = args.GetInt64(4);
    out.caster = args.GetObject(5);
    out.facing = args.GetFloat(6);
    out.skillIndex = args.GetInt64(8);
    return ReadCastTargets(args, args.GetInt(7), 9, out.targets, error);
}

bool ReadSkillSuccess(const VarList& args, SkillSuccess& out, std::string& error) {
    if (!HasItems(args, 5, error)) return false;
    // The uuid is the first argument here, one item earlier than in the begin stage, and the
    // target kind directly precedes its data.
    out.uuid = args.GetInt64(2);
    out.skillId = args.GetInt64(3);
    out.caster = args.GetObject(4);
    return ReadCastTargets(args, args.GetInt(5), 6, out.targets, error);
}

const EffectTypeRow* EffectTypeOf(int type) {
    // Types count from 1 and the array from 0: type 31 is element 30. The range test must precede
    // the indexing. The pointer is into a constant table, so it stays valid.
    return type >= 1 && type <= kSkillEffectTypes ? &kEffectTypes[type - 1] : nullptr;
}

bool ReadEffectStage(const VarList& args, EffectStage& out, std::string& error) {
    // The length is tested twice: up to the type, which must be read to know the layout, then up
    // to that layout's last item.
    if (!HasItems(args, 7, error)) return false;
    out.uuid = args.GetInt64(3);
    out.skillId = args.GetInt64(4);
    out.unit = args.GetObject(5);
    out.type = args.GetInt(7);
    const EffectTypeRow* row = EffectTypeOf(out.type);
    if (!row) return true;
    const LayoutItems at = ItemsOf(row->layout);
    if (!HasItems(args, LastItemOf(at), error)) return false;
    if (at.action) out.action = args.Text(at.action);
    if (at.sender) out.sender = args.GetObject(at.sender);
    if (at.category) out.category = args.GetInt(at.category);
    if (at.value) out.value = args.GetInt(at.value);
    if (at.flag) out.flag = args.GetInt(at.flag);
    if (at.effectId) out.effectId = args.GetInt64(at.effectId);
    if (at.receiver) out.receiver = args.GetObject(at.receiver);
    if (at.idCount) {
        int count = 0;
        // LastItemOf covered the count but not the ids. With 13 items and ids from 10 there is
        // room for 3.
        if (!ReadCount(args, at.idCount, at.idCount + 1, 1, count, error)) return false;
        out.ids.Clear();
        for (int i = 0; i < count; ++i) out.ids.Add(args.GetObject(at.idCount + 1 + i));
    }
    return true;
}

bool ReadLineEffectArgs(const VarList& args, int countIndex, LineEffectArgs& out, std::string& error) {
    int count = 0;
    // The effect id follows the ids, so it takes one item of the room.
    if (!HasItems(args, countIndex, error) || !ReadCount(args, countIndex, countIndex + 2, 1, count, error))
        return false;
    out.receivers.Clear();
    for (int i = 0; i < count; ++i) out.receivers.Add(args.GetObject(countIndex + 1 + i));
    // With the count at item 3 and two receivers, the ids are items 4 and 5 and the effect id is
    // item 6.
    out.effectId = args.GetInt64(countIndex + 1 + count);
    return true;
}

bool ReadDbmNames(const VarList& args, DbmNames& out, std::string& error) {
    int count = 0;
    if (!HasItems(args, 5, error) || !ReadCount(args, 5, 6, 1, count, error)) return false;
    out.skillId = args.GetInt64(4);
    out.names.Clear();
    for (int i = 0; i < count; ++i) out.names.Add(args.Text(6 + i));
    return true;
}

std::string DbmNameText(const List<std::string>& names) {
    // Names that together reach this many units are shortened.
    constexpr int kLongNames = 14;
    constexpr int kShortenedUnits = 2;
    int total = 0;
    // The sum leaves out the commas and covers all the names, so one name may be cut because
    // another is long. Names of 8 and 6 units reach 14 and come out in the form "ab..,cd.."; names
    // of 8 and 5 stay whole.
    for (const std::string& name : names) total += Utf16Length(name);
    std::string text;
    for (int i = 0; i < names.Count(); ++i) {
        const std::string& name = names[i];
        if (i > 0) text += ',';
        if (total >= kLongNames && Utf16Length(name) > kShortenedUnits) {
            size_t end = 0;
            int units = 0;
            // `end` counts bytes and `units` UTF-16 units; NextCodePoint moves `end` past one
            // whole character. A character above 0xFFFF takes 2 units, so one that follows a
            // 1-unit character brings the cut to 3 units instead of being split.
            while (units < kShortenedUnits && end < name.size()) {
                const char32_t point = NextCodePoint(name, end);
                units += point > 0xFFFF ? 2 : 1;
            }
            text.append(name, 0, end).append("..");
        } else {
            text += name;
        }
    }
    return text;
}

}  // namespace kage
