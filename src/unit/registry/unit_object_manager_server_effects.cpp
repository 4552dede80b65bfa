// Message 301: an effect named by its kind, played on units, drawn between them or shown as text over them. Each kind
// is one row of a table; a kind that is not in it does nothing.
#include <string>

#include "base/numbers.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/transport/var_list.h"
#include "ui/hud/hud_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/registry/replay_decoding.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// "ONCE_EFFECT": what a skill-effect row's mHideKillerBoss asks of the unit, and when, in seconds.
constexpr int kHideModel = 1;
constexpr int kShowModel = 2;
constexpr float kHideAfter = 0.4f;
// Shorter than the hide delay. A hide asked for at 0 is due at 0.4; a show that comes at 0.1 runs
// at 0.3, removes the waiting hide and leaves the model visible.
constexpr float kShowAfter = 0.2f;

// What one message hands to its handler. It refers to the manager and the arguments without owning
// them and lives only for the call, so a timer must capture the unit and id, not this.
struct Source {
    UnitObjectManager& units;
    const VarList& args;
    std::string_view kind;
    ObjID id;
    Ref<IUnitObject> unit;
};

using Handler = bool (*)(Source&, std::string& error);

// Keeps only the low 32 bits of the id: 4294967301 plays effect 5. A null unit is ignored, so
// callers may pass a failed lookup straight in.
void PlayOn(Ref<IUnitObject> unit, int64_t effectId) {
    if (!unit) return;
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayEffect(unit, static_cast<int>(static_cast<uint32_t>(effectId)), false, nullptr);
}

void ShowText(Ref<IUnitObject> unit, std::string_view kind, bool willAnchor) {
    const Ref<HUDManager> hud = HUDManager::Instance();
    if (!unit || !hud) return;
    // The will text hangs on the hurt point, all other texts on the head point; a unit that lacks
    // the wanted point shows it at its own transform.
    Ref<SceneTransform> anchor = willAnchor ? unit->BossHurtPoint : unit->HeadPoint;
    if (!anchor) anchor = unit->Transform();
    hud->ShowHUDEffect(UnitKinds::IsRole(*unit), anchor, std::string(kind));
}

// An effect id in text; empty reads as 0 where `emptyIsZero`.
bool EffectIdText(const std::string& text, bool emptyIsZero, int& id, std::string& error) {
    if (emptyIsZero && text.empty()) {
        id = 0;
        return true;
    }
    // The error is written only on the false path and ends up in the warning that OnEffectCreate
    // logs.
    const auto parsed = TryParseInt(text);
    if (!parsed) {
        error = "the effect id '" + text + "' is no number";
        return false;
    }
    id = *parsed;
    return true;
}

// The unit, if it is still the one of that id and alive.
Ref<IUnitObject> StillThere(Ref<IUnitObject> unit, ObjID id) {
    // The timers fire later, when the object may be destroyed or carry another id; comparing the
    // id keeps a late hide or show off the wrong unit.
    return unit && !unit->IsDestroyed && unit->Ident == id ? unit : nullptr;
}

bool Common(Source& s, std::string& error) {
    // The number given to HasItems is the highest index the handler reads. False drops the message
    // with a warning, while a unit that was not found is no error and just plays nothing.
    if (!HasItems(s.args, 4, error)) return false;
    PlayOn(s.unit, s.args.GetInt64(4));
    return true;
}

// Plays the effect and, if its config row asks for it, sets a timer that hides or shows the unit's
// model.
bool Once(Source& s, std::string& error) {
    if (!HasItems(s.args, 4, error)) return false;
    // A text that is no number reads as 0 here.
    const int effectId = GameTools::IntParse(s.args.Text(4));
    const Ref<IUnitObject> unit = s.unit;
    if (effectId > 0 && unit) PlayOn(unit, effectId);
    if (!unit) return true;
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!row || !timers) return true;
    const ObjID id = unit->Ident;
    // Built from the unit's ObjectID so that a later show message for the same unit can find and
    // remove the waiting hide.
    const std::string hideKey = unit->ObjectID + "Hide";
    if (row->mHideKillerBoss == kHideModel) {
        timers->AddOnceTimer(hideKey, kHideAfter, [unit, id] {
            if (const Ref<IUnitObject> alive = StillThere(unit, id)) alive->ShowModel(false);
        });
    } else if (row->mHideKillerBoss == kShowModel) {
        timers->AddOnceTimer(unit->ObjectID + "Show", kShowAfter, [unit, id, hideKey] {
            const Ref<IUnitObject> alive = StillThere(unit, id);
            if (!alive) return;
            // Must happen with the show; a hide still waiting would otherwise make the model
            // vanish again afterwards.
            if (const Ref<TimerManager> later = TimerManager::Instance()) later->RemoveTimer(hideKey, true);
            alive->ShowModel(true);
        });
    }
    return true;
}

// Draws one effect from the message's unit to each receiver. It works with ids alone, so it does
// not need the sending unit to be found here.
bool Line(Source& s, std::string& error) {
    LineEffectArgs line;
    if (!ReadLineEffectArgs(s.args, 4, line, error)) return false;
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return true;
    for (const ObjID& receiver : line.receivers)
        effects->PlayServerEffect(std::string(s.kind), line.effectId, s.id, receiver, 0);
    return true;
}

// Both ends come from the message, at 5 and 6, and the effect id from 7; the unit the message
// names first is not used.
bool Line4(Source& s, std::string& error) {
    if (!HasItems(s.args, 7, error)) return false;
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayServerEffect(std::string(s.kind), s.args.GetInt64(7), s.args.GetObject(5), s.args.GetObject(6), 0);
    return true;
}

// Reads the same argument layout as Line and removes one effect per receiver.
bool DestroyLine(Source& s, std::string& error) {
    LineEffectArgs line;
    if (!ReadLineEffectArgs(s.args, 4, line, error)) return false;
    LogManager::LogFight("DESTORY_LINE_EFFECT:count:", line.receivers.Count(), " effectId:", line.effectId);
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return true;
    for (const ObjID& receiver : line.receivers)
        effects->RemoveServerEffect(std::string(s.kind), line.effectId, s.id, receiver);
    return true;
}

// Two units are involved: the effect plays on the one named at index 4, the action at index 6 on
// the one the message is about. An empty action leaves the animation alone.
bool Trap(Source& s, std::string& error) {
    int effectId = 0;
    if (!HasItems(s.args, 6, error) || !EffectIdText(s.args.Text(5), true, effectId, error)) return false;
    PlayOn(s.units.FindUnitObject(s.args.GetObject(4)), effectId);
    const std::string& action = s.args.Text(6);
    if (!action.empty() && s.unit && s.unit->AnimatorComponent)
        s.unit->AnimatorComponent->ForcePlayAction(action, true, false, 0);
    return true;
}

bool Blood(Source& s, std::string& error) {
    int effectId = 0;
    // Unlike for a trap, an empty effect id counts as an error here and drops the message.
    if (!HasItems(s.args, 5, error) || !EffectIdText(s.args.Text(5), false, effectId, error)) return false;
    PlayOn(s.units.FindUnitObject(s.args.GetObject(4)), effectId);
    return true;
}

bool Will(Source& s, std::string& /*error*/) {
    if (!s.unit) return true;
    // The looping effect is switched off before the text is shown.
    s.unit->SetWillLoopEffect(false);
    ShowText(s.unit, s.kind, true);
    return true;
}

bool Born(Source& s, std::string& error) {
    // A value that is not finite drops the message before it can reach the jump.
    if (!HasItems(s.args, 7, error) || !FiniteFloats(s.args, {4, 5, 6, 7}, error)) return false;
    if (s.unit && s.unit->AnimatorComponent) {
        s.unit->AnimatorComponent->BornJump(s.args.GetFloat(4), s.args.GetFloat(5), s.args.GetFloat(6),
                                            s.args.GetFloat(7));
    }
    return true;
}

// The kind's own name is what the HUD receives; TextKind takes the name from the message instead.
bool Text(Source& s, std::string& /*error*/) {
    ShowText(s.unit, s.kind, false);
    return true;
}

bool TextKind(Source& s, std::string& error) {
    if (!HasItems(s.args, 4, error)) return false;
    ShowText(s.unit, s.args.Text(4), false);
    return true;
}

bool Seal(Source& s, std::string& error) {
    if (!HasItems(s.args, 4, error)) return false;
    // For a unit that is not the role the seal value is ignored without a warning.
    if (s.unit && UnitKinds::IsRole(*s.unit)) s.unit->OnBossSealChange(s.args.GetInt(4));
    return true;
}

bool DbmName(Source& s, std::string& error) {
    DbmNames names;
    if (!ReadDbmNames(s.args, names, error)) return false;
    // Names and counts share one outlet, OnServerDBM: here the names as one text, in DbmCount a
    // number such as 3 as "3".
    s.units.OnServerDBM(names.skillId, DbmNameText(names.names));
    return true;
}

bool DbmCount(Source& s, std::string& error) {
    if (!HasItems(s.args, 5, error)) return false;
    s.units.OnServerDBM(s.args.GetInt64(4), std::to_string(s.args.GetInt(5)));
    return true;
}

// The spellings are the server's, "DESTORY" among them.
constexpr std::pair<std::string_view, Handler> kKinds[] = {
    {"COMMON_EFFECT", Common},
    {"ONCE_EFFECT", Once},
    {"LINE_EFFECT", Line},
    {"LINE_EFFECT1", Line},
    {"LINE_EFFECT3", Line},
    {"LINE_EFFECT4", Line4},
    {"DESTORY_LINE_EFFECT", DestroyLine},
    {"TRAP_EFFECT", Trap},
    {"SBLOOD_EFFECT", Blood},
    {"RBLOOD_EFFECT", Blood},
    {"WILL_EFFECT", Will},
    {"BORN_EFFECT", Born},
    {"IMMUNE_EFFECT", Text},
    {"RESISTBACK_EFFECT", Text},
    {"SEAL_EFFECT", Seal},
    {"TEXT_EFFECT", TextKind},
    {"DBM_NAME_EFFECT", DbmName},
    {"DBM_COUNT_EFFECT", DbmCount},
};

}  // namespace

// Looks the kind up in the table, finds the unit and runs the handler, which checks its own
// arguments. A new kind needs a handler and a table row, nothing here.
void UnitObjectManager::OnEffectCreate(const VarList& args) {
    const std::string& kind = args.Text(3);
    for (const auto& [name, handler] : kKinds) {
        if (name != kind) continue;
        const ObjID id = args.GetObject(kFirstArgument);
        Ref<IUnitObject> unit = FindUnitObject(id);
        // A second way to find the unit when the first fails. It may still be null, and each
        // handler has to cope with that.
        if (!unit) unit = FindUnitObjectByIdent(id);
        Source source{*this, args, name, id, unit};
        std::string error;
        if (!handler(source, error)) LogManager::LogWarning("dropped message 301 ", name, ": ", error);
        return;
    }
}

void UnitObjectManager::EffectComplete(Ref<SceneObject> /*go*/) {}

}  // namespace kage
