// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
#include "app/core/services/camera.h"
#include "app/core/services/game_server.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "app/core/services/plugins.h"
#include "app/core/services/quality.h"
#include "app/core/services/setting_table.h"
#include "app/core/services/status.h"
#include "app/core/services/units.h"
#include "app/launch/launch_status.h"
#include "camera/manager_camera.h"
#include "config/core/setting_table.h"
#include "net/session/session_game_server.h"
#include "platform/manager_plugins.h"
#include "scene/manager_quality.h"
#include "ui/view/gui_panels.h"
#include "unit/registry/local_player.h"
#include "unit/registry/registry_units.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<CameraService>::Install(ManagerCamera());
        Installed<GameServerService>::Install(SessionGameServer());
        Installed<PluginService>::Install(ManagerPlugins());
        Installed<QualityService>::Install(ManagerQuality());
        Installed<SettingTableService>::Install(SettingTable());
        Installed<StatusService>::Install(LaunchStatus());
        Installed<UnitsService>::Install(RegistryUnits());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
