/*
 * Turns an NPC's script name and type number into decisions: whether it counts as combat or
 * service, which plate it gets, and whether its will bar or a chapter door shows. The script lists
 * are fixed arrays searched from the front and matched by exact, case-sensitive text, so an
 * unknown script is in none of them. ChoosePlate only fills in a description and leaves the
 * building of the plate to its caller. No function here keeps state, so they can be called in any
 * order.
 */
#include "unit/npc/npc_rules.h"

#include <algorithm>
#include <array>

namespace kage {
namespace {

constexpr std::array<std::string_view, 16> kCombatAtCreation = {
    "NormalNpc",        "SkillNpc",     "GuideNpc",   "SummonNpc",        "NinjaArenaNpc", "GroupPKNpc",
    "GroupPKNormalNpc", "EventNpc",     "ConvoyNpc",  "BonfireAffectNpc", "Mounts",        "WorldWarMounts",
    "WorldWarCannon",   "WorldWarFlag", "SpecialNpc", "GroupNpc",
};

// Holds all scripts of kCombatAtCreation except WorldWarFlag, which stands in kService, and adds
// seven more such as PatrolNpc and TrapNpc. The size is written out by hand: too small does not
// compile, too large leaves empty entries that an empty script name would match.
constexpr std::array<std::string_view, 22> kCombatAtModel = {
    "NormalNpc",         "SkillNpc",         "GuideNpc",  "SummonNpc",      "NinjaArenaNpc",
    "GroupPKNpc",        "GroupPKNormalNpc", "PatrolNpc", "EventNpc",       "MapNpc",
    "BonfireAffectNpc",  "ConvoyNpc",        "Mounts",    "WorldWarMounts", "WorldWarCannon",
    "WorldWarBattleNpc", "TrapNpc",          "ShadowNpc", "SpecialNpc",     "GroupNpc",
    "CondottiereNpc",    "QuestFlowNpc",
};

constexpr std::array<std::string_view, 11> kService = {
    "FunctionNpc",       "GatherNpc", "DoorNpc",      "QuestionNpc", "TowerSceneDoor", "BrisolaTrialNpc",
    "HoldingWeddingNpc", "SmokeNpc",  "ItemDropsNpc", "GeneralNpc",  "WorldWarFlag",
};

constexpr std::array<std::string_view, 4> kWorldWar = {"WorldWarBattleNpc", "Mounts", "WorldWarMounts",
                                                       "WorldWarCannon"};

template <size_t N>
bool In(const std::array<std::string_view, N>& list, std::string_view script) {
    return std::find(list.begin(), list.end(), script) != list.end();
}

// Types whose player-like plates also take the hp bindings.
bool InBarTypes(int type) {
    constexpr int kTypes[] = {1, 2, 3, 6, 7, 12, 13, 14, 15, 30};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// Searches only the original text, so a replacement that itself contains `from` is not expanded
// again. `from` must not be empty, or the search would never advance. With "a{0}b" and "Bo" it
// appends "a" and "Bo", moves start to 4 and finishes with the tail "b"; without a match the tail
// is the whole text.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    size_t start = 0;
    for (size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        result.append(text.substr(start, found - start)).append(to);
    }
    return result.append(text.substr(start));
}

}  // namespace

bool NpcRules::IsCombatAtCreation(std::string_view script) { return In(kCombatAtCreation, script); }
bool NpcRules::IsCombatAtModel(std::string_view script) { return In(kCombatAtModel, script); }
bool NpcRules::IsService(std::string_view script) { return In(kService, script); }
bool NpcRules::IsWorldWar(std::string_view script) { return In(kWorldWar, script); }

// The limit on maxWill overrides the type: a type 3 boss with 99998 shows the bar, with 99999 it
// does not.
bool NpcRules::ShowsWill(int npcType, std::string_view script, int maxWill) {
    return (IsStrong(npcType) || script == "NinjaArenaNpc") && maxWill <= 99998;
}

// The order of the branches is part of the rule. Type 8 wins over every script, and CondottiereNpc
// wins over the remaining types. A SummonNpc of type 6, 12, 13 or 17 takes the plate of its type,
// because its own branches come later. A combination that no branch names keeps Maker::None.
NpcRules::Plate NpcRules::ChoosePlate(std::string_view script, int t, bool sameSide, int guideType, bool bossHud) {
    using H = HUDManager;
    Plate p;
    const auto npc = [&](int quality, bool bars) {
        p.maker = Maker::Npc, p.kind = H::NPC, p.quality = quality, p.hpBindings = bars;
    };
    const auto player = [&](H::HUDType kind, bool bars) {
        p.maker = Maker::Player, p.kind = kind, p.hpBindings = bars;
    };
    const auto normal = [&](H::HUDType kind) { p.maker = Maker::Normal, p.kind = kind, p.hpBindings = true; };

    if (t == 8) {
        p.maker = Maker::Default;
    } else if (script == "CondottiereNpc") {
        player(H::TEAM_PLAYER, InBarTypes(t));
    } else if (t == 6) {
        player(H::ENEMY_PLAYER, true);
    } else if (t == 12) {
        npc(0, true);
        p.emptyName = true;
    } else if (t == 13) {
        npc(2, true);
        p.namedByConfig = true;
    } else if (t == 17) {
        npc(3, false);
        p.namedByConfig = true;
    } else if (script == "SummonNpc" && t == 10) {
        npc(sameSide ? 2 : 3, false);
    } else if (script == "SummonNpc") {
        player(sameSide ? H::TEAM_PLAYER : H::ENEMY_PLAYER, InBarTypes(t));
    } else if (t == 1) {
        p.enemyType = 1;
        normal(H::MONSTER);
    } else if (t == 2 || t == 3 || t == 7 || t == 15) {
        // EnemyType and plate kind change together: 3 goes with BOSSHUD, 2 with BOSS.
        p.enemyType = bossHud ? 3 : 2;
        normal(bossHud ? H::BOSSHUD : H::BOSS);
    } else if (t == 5) {
        p.maker = Maker::Default;
        p.emptyName = true;
    } else if (t == 9) {
        npc(guideType != 0 ? 3 : 2, false);
    } else if (t == 14) {
        // Asks for the hp bindings alone; the maker stays None, so no plate is described.
        p.hpBindings = true;
    } else if (t == 30) {
        player(guideType != 0 ? H::ENEMY_PLAYER : H::TEAM_PLAYER, true);
    }
    return p;
}

std::string NpcRules::MirrorName(std::string_view name, std::string_view playerName) {
    return ReplaceAll(name, "{0}", playerName);
}

std::string NpcRules::FillPlayerName(std::string_view text, std::string_view playerName) {
    return ReplaceAll(text, "{Name}", playerName);
}

// Simple ids alone hide the door at any level, while a list with a hard id hides it only below
// openLevel. So 70201000 alone hides it, 70201000 with 70201001 hides it at level 30 of 40 but not
// at 40, and an empty list leaves it shown.
bool NpcRules::HidesChapterDoor(const List<int64_t>& chapterIds, int level, int openLevel) {
    const bool simple = chapterIds.FindIndex([](int64_t id) { return id <= kLastSimpleChapter; }) >= 0;
    const bool hard = chapterIds.FindIndex([](int64_t id) { return id > kLastSimpleChapter; }) >= 0;
    return (simple && !hard) || (hard && level < openLevel);
}

}  // namespace kage
