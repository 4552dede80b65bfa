// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/services/combat_screen.h"
#include "app/core/services/panels.h"
#include "app/core/services/quests.h"
#include "app/launch/start_up.h"
#include "combat/effect_counts.h"
#include "engine/core/installed.h"
#include "patch/services/start_up.h"
#include "quest/quest_service.h"
#include "resources/services/effect_counts.h"
#include "ui/combat/combat_screen_service.h"
#include "ui/view/gui_panels.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<PanelService>::InstallForGood(&GuiPanels());
        Installed<EffectCountService>::InstallForGood(&LiveEffectCounts());
        Installed<StartUpService>::InstallForGood(&LaunchStartUp());
        Installed<QuestService>::InstallForGood(&QuestManagerService());
        Installed<CombatScreenService>::InstallForGood(&CombatScreenPanels());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
