// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "quest/quest_flow_npc_service.h"
#include "quest/quest_service.h"
#include "scene/services/quest_flow_npcs.h"
#include "social/guild_hostility.h"
#include "ui/combat/combat_screen_service.h"
#include "ui/view/gui_panels.h"
#include "unit/registry/local_player.h"
#include "unit/services/combat_screen.h"
#include "unit/services/guild_hostility.h"
#include "unit/services/quests.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<QuestFlowNpcService>::Install(FlowNpcManagerService());
        Installed<QuestService>::Install(QuestManagerService());
        Installed<GuildHostilityService>::Install(GuildHostileData());
        Installed<CombatScreenService>::Install(CombatScreenPanels());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
