// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
#include "app/core/services/combat_screen.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "app/core/services/quality.h"
#include "app/core/services/quests.h"
#include "audio/session_sounds.h"
#include "net/session/services/scene.h"
#include "net/session/services/social.h"
#include "net/session/services/sounds.h"
#include "net/session/services/units.h"
#include "net/session/services/view_ports.h"
#include "quest/quest_flow_npc_service.h"
#include "quest/quest_service.h"
#include "scene/quality_service.h"
#include "scene/services/quest_flow_npcs.h"
#include "scene/session_scene.h"
#include "social/guild_hostility.h"
#include "social/session_social.h"
#include "ui/combat/combat_screen_service.h"
#include "ui/view/gui_panels.h"
#include "ui/view/session_view_ports.h"
#include "unit/registry/local_player.h"
#include "unit/registry/session_units.h"
#include "unit/services/guild_hostility.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<SceneService>::Install(SessionScene());
        Installed<UnitService>::Install(SessionUnits());
        Installed<SoundService>::Install(SessionSounds());
        Installed<ViewPortService>::Install(SessionViewPorts());
        Installed<SocialService>::Install(SessionSocial());
        Installed<QuestService>::Install(QuestManagerService());
        Installed<CombatScreenService>::Install(CombatScreenPanels());
        Installed<QuestFlowNpcService>::Install(FlowNpcManagerService());
        Installed<GuildHostilityService>::Install(GuildHostileData());
        Installed<QualityService>::Install(ManagerQuality());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
