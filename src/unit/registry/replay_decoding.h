// The server's unit messages (skill stages, skill success, server effects and the small unit messages) decoded from
// their argument lists into plain values, with no scene. Item 0 of a list is its count and item 1 the message id; the
// arguments start at item 2. A decoder fails, naming the fault in `error`, when the message is shorter than its
// layout, when a count asks for more items than the message holds, or when a float is not a finite number; the
// caller logs the fault and drops the message.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "net/transport/obj_id.h"

namespace kage {

class VarList;

// The first argument of a custom message.
constexpr int kFirstArgument = 2;

// GameDefine.SKILL_STAGE_TARGET_TYPE.
enum class CastTargetKind : int { None = 0, Target = 1, Position = 2, MultiPosition = 3, MultiTarget = 4 };

// What a cast aims at; only the members of its kind are filled.
struct CastTargets {
    int kind = 0;
    ObjID target;
    Vector3 point;
    List<Vector3> points;
    List<ObjID> ids;
};

// Reads the targets of `kind` from item `first`: one id, one point, or a count and that many points or ids. Any
// other kind reads nothing and succeeds.
bool ReadCastTargets(const VarList& args, int kind, int first, CastTargets& out, std::string& error);

// Message 701, stage 1 (and the NPC warning, which reads the same layout).
struct BeginStage {
    int64_t uuid = 0;
    int64_t skillId = 0;
    ObjID caster;
    // Radians about the vertical axis.
    float facing = 0;
    int64_t skillIndex = 0;
    CastTargets targets;
};
bool ReadBeginStage(const VarList& args, BeginStage& out, std::string& error);

// Message 702.
struct SkillSuccess {
    int64_t uuid = 0;
    int64_t skillId = 0;
    ObjID caster;
    CastTargets targets;
};
bool ReadSkillSuccess(const VarList& args, SkillSuccess& out, std::string& error);

// ---- Message 701, stage 4: one result of a cast on one unit

// GameDefine.SKILL_EFFECT_TYPE runs from 1 to this; 0 and the values above do nothing.
constexpr int kSkillEffectTypes = 31;

// What a result does to the unit; several types share one.
enum class EffectBehaviour : uint8_t {
    Nothing,
    Damage,
    Parry,
    InstantKill,
    WillHit,
    Knock,
    Spurt,
    DoubleFly,
    ValueReport,
    MinusValueReport,
    DodgeText,
    Shield,
    DeathAction,
    Flash,
    StepState,
    WillBreak,
    Taunt,
    ChainLine,
    Strike,
    HitIndex,
};

// Which arguments follow the type, from item 8.
enum class EffectLayout : uint8_t {
    None,
    // An id at 8.
    Sender,
    // An id at 8, an int category at 9 and an int value at 10.
    SenderValue,
    // An action name at 8 and the sender's id at 9.
    ActionSender,
    // An action name at 8 and an int flag at 9.
    ActionFlag,
    // An int refill time in milliseconds at 8.
    RefillTime,
    // An int64 effect id at 9, the sender's id at 10, the receiver's at 11.
    Chain,
    // An int64 effect id at 8, a count at 9 and that many ids from 10.
    Strike,
    // An int hit index at 9.
    HitIndex,
};

struct EffectTypeRow {
    EffectBehaviour behaviour = EffectBehaviour::Nothing;
    EffectLayout layout = EffectLayout::None;
    // The report type that the damage number carries, 0 for none.
    int reportType = 0;
    // The hit type of the hurt reaction (ClientConstDefine::HitType).
    int hitType = 0;
    // Value reports of 0 are not shown.
    bool skipZero = false;
};

// The row of an effect type; null outside 1 to 31.
const EffectTypeRow* EffectTypeOf(int type);

struct EffectStage {
    int64_t uuid = 0;
    int64_t skillId = 0;
    ObjID unit;
    int type = 0;
    ObjID sender;
    int category = 0;
    int value = 0;
    std::string action;
    int flag = 0;
    int64_t effectId = 0;
    ObjID receiver;
    List<ObjID> ids;
};
// The head, and the arguments of the type's layout; an unknown type reads only the head.
bool ReadEffectStage(const VarList& args, EffectStage& out, std::string& error);

// ---- Message 301

// A count n at `countIndex` followed by n ids, then an int64 effect id.
struct LineEffectArgs {
    List<ObjID> receivers;
    int64_t effectId = 0;
};
bool ReadLineEffectArgs(const VarList& args, int countIndex, LineEffectArgs& out, std::string& error);

// "DBM_NAME_EFFECT": a skill id, a count and that many names.
struct DbmNames {
    int64_t skillId = 0;
    List<std::string> names;
};
bool ReadDbmNames(const VarList& args, DbmNames& out, std::string& error);

// The names joined with ","; when their lengths together reach 14 UTF-16 units, each name of 3 or more units is cut
// to its first 2, on a character boundary, followed by "..".
std::string DbmNameText(const List<std::string>& names);

// Whether the message holds items up to `last`.
bool HasItems(const VarList& args, int last, std::string& error);
// Whether each float named is a finite number.
bool FiniteFloats(const VarList& args, std::initializer_list<int> indexes, std::string& error);

}  // namespace kage
