// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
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
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<EffectCountService>::Install(LiveEffectCounts());
        Installed<StartUpService>::Install(LaunchStartUp());
        Installed<SceneService>::Install(SessionScene());
        Installed<SoundService>::Install(SessionSounds());
        Installed<ViewPortService>::Install(SessionViewPorts());
        Installed<SocialService>::Install(SessionSocial());
        Installed<QuestService>::Install(QuestManagerService());
        Installed<CombatScreenService>::Install(CombatScreenPanels());
        Installed<QuestFlowNpcService>::Install(FlowNpcManagerService());
        Installed<GuildHostilityService>::Install(GuildHostileData());
        Installed<CameraService>::Install(ManagerCamera());
        Installed<GameServerService>::Install(SessionGameServer());
        Installed<PluginService>::Install(ManagerPlugins());
        Installed<QualityService>::Install(ManagerQuality());
        Installed<SettingTableService>::Install(SettingTable());
        Installed<StatusService>::Install(LaunchStatus());
        Installed<UnitService>::Install(RegistryUnits());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
