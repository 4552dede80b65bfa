// The activity side panels that the left panel of the main screen hosts under its current-activity tab. Each name is
// the name of its panel; the left panel's storage handler acts only for these.
#pragma once

#include <array>
#include <string_view>

#include "base/annotations.h"

namespace kage {

// Holds only compile-time constants and a static check, so no instance is needed. The views point
// at string literals, which live as long as the program, so a copy of one never dangles. A new
// name takes two edits, its own constant and an entry in `kAll`; with the constant alone,
// `IsKnown` still answers false for it.
struct StorageActName {
    static constexpr std::string_view KillStarPanel = "KillStarPanel";
    static constexpr std::string_view QueltoBattlePanel = "QueltoBattlePanel";
    static constexpr std::string_view ConvoyTipPanel = "ConvoyTipPanel";
    static constexpr std::string_view GuildPVXCombatInfoPanel = "GuildPVXCombatInfoPanel";
    static constexpr std::string_view GuildPartyPanel = "GuildPartyPanel";
    static constexpr std::string_view ShinobidoSportPanel = "ShinobidoSportPanel";
    static constexpr std::string_view WorldBossDamageRankPanel = "WorldBossDamageRankPanel";
    static constexpr std::string_view PracticingMagicSportPanel = "PracticingMagicSportPanel";
    static constexpr std::string_view ChumpDamagePanel = "ChumpDamagePanel";
    static constexpr std::string_view TeamPVPSportPanel = "TeamPVPSportPanel";
    static constexpr std::string_view JailScenePanel = "JailScenePanel";
    static constexpr std::string_view TeamCompetitionPanel = "TeamCompetitionPanel";
    static constexpr std::string_view HamahuodeiPanel = "HamahuodeiPanel";
    static constexpr std::string_view BaseAreaMainPanel = "BaseAreaMainPanel";
    static constexpr std::string_view PracticePartnerSportPanel = "PracticePartnerSportPanel";

    // The size must grow with the list: a sixteenth entry under 15 does not compile, while a size
    // of 16 with fifteen entries leaves an empty view at the end, and `IsKnown` would then accept
    // an empty name.
    NO_SCRIPT static constexpr std::array<std::string_view, 15> kAll = {
        KillStarPanel,    QueltoBattlePanel,   ConvoyTipPanel,           GuildPVXCombatInfoPanel,
        GuildPartyPanel,  ShinobidoSportPanel, WorldBossDamageRankPanel, PracticingMagicSportPanel,
        ChumpDamagePanel, TeamPVPSportPanel,   JailScenePanel,           TeamCompetitionPanel,
        HamahuodeiPanel,  BaseAreaMainPanel,   PracticePartnerSportPanel};
    // Matches the whole name, case included: "JailScenePanel" is known, "JailScene" and an empty
    // name are not.
    static bool IsKnown(std::string_view name);
};

}  // namespace kage
