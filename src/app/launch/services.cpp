// What the root still installs as the program loads: what start-up needs of the root (the managers that it adds
// early, and Main), and the interfaces whose calls work without any manager there (statics of components, and the
// combat screen found through the panel manager), which so have no provider to install them. Every other interface is
// installed by its provider (engine/core/installed.h).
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
