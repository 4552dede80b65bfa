// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/services/camera.h"
#include "app/core/services/combat_screen.h"
#include "app/core/services/game_server.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "app/core/services/plugins.h"
#include "app/core/services/quality.h"
#include "app/core/services/quests.h"
#include "app/core/services/setting_table.h"
#include "app/core/services/status.h"
#include "app/core/services/units.h"
#include "app/launch/launch_status.h"
#include "app/launch/start_up.h"
#include "audio/session_sounds.h"
#include "camera/manager_camera.h"
#include "combat/effect_counts.h"
#include "config/core/setting_table.h"
#include "engine/core/installed.h"
#include "net/session/services/scene.h"
#include "net/session/services/social.h"
#include "net/session/services/sounds.h"
#include "net/session/services/view_ports.h"
#include "net/session/session_game_server.h"
#include "patch/services/start_up.h"
#include "platform/manager_plugins.h"
#include "quest/quest_flow_npc_service.h"
#include "quest/quest_service.h"
#include "resources/services/effect_counts.h"
#include "scene/manager_quality.h"
#include "scene/services/quest_flow_npcs.h"
#include "scene/session_scene.h"
#include "social/guild_hostility.h"
#include "social/session_social.h"
#include "ui/combat/combat_screen_service.h"
#include "ui/view/gui_panels.h"
#include "ui/view/session_view_ports.h"
#include "unit/registry/local_player.h"
#include "unit/registry/registry_units.h"
#include "unit/services/guild_hostility.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::InstallForGood(&RegistryLocalPlayer());
        Installed<PanelService>::InstallForGood(&GuiPanels());
        Installed<EffectCountService>::InstallForGood(&LiveEffectCounts());
        Installed<StartUpService>::InstallForGood(&LaunchStartUp());
        Installed<SceneService>::InstallForGood(&SessionScene());
        Installed<SoundService>::InstallForGood(&SessionSounds());
        Installed<ViewPortService>::InstallForGood(&SessionViewPorts());
        Installed<SocialService>::InstallForGood(&SessionSocial());
        Installed<QuestService>::InstallForGood(&QuestManagerService());
        Installed<CombatScreenService>::InstallForGood(&CombatScreenPanels());
        Installed<QuestFlowNpcService>::InstallForGood(&FlowNpcManagerService());
        Installed<GuildHostilityService>::InstallForGood(&GuildHostileData());
        Installed<CameraService>::InstallForGood(&ManagerCamera());
        Installed<GameServerService>::InstallForGood(&SessionGameServer());
        Installed<PluginService>::InstallForGood(&ManagerPlugins());
        Installed<QualityService>::InstallForGood(&ManagerQuality());
        Installed<SettingTableService>::InstallForGood(&SettingTable());
        Installed<StatusService>::InstallForGood(&LaunchStatus());
        Installed<UnitService>::InstallForGood(&RegistryUnits());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
