// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "app/core/services/quality.h"
#include "net/session/services/guild_feuds.h"
#include "net/session/services/scenes.h"
#include "net/session/services/unit_messages.h"
#include "net/transport/services/chat_history.h"
#include "scene/quality_service.h"
#include "scene/session_scenes.h"
#include "social/chat_history_service.h"
#include "social/guild_feud_service.h"
#include "ui/view/gui_panels.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_messages.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<QualityService>::Install(ManagerQuality());
        Installed<SceneService>::Install(SessionScenes());
        Installed<UnitMessageService>::Install(RegistryUnitMessages());
        Installed<GuildFeudService>::Install(KeptGuildFeuds());
        Installed<ChatHistoryService>::Install(KeptChatHistory());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
