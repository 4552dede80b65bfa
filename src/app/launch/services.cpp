// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "app/launch/start_up.h"
#include "audio/session_sounds.h"
#include "combat/effect_counts.h"
#include "net/session/services/combat_screen.h"
#include "net/session/services/quests.h"
#include "net/session/services/scene.h"
#include "net/session/services/social.h"
#include "net/session/services/sounds.h"
#include "net/session/services/units.h"
#include "net/session/services/view_ports.h"
#include "patch/services/start_up.h"
#include "quest/session_quests.h"
#include "resources/services/effect_counts.h"
#include "scene/session_scene.h"
#include "social/session_social.h"
#include "ui/combat/session_combat_screen.h"
#include "ui/view/gui_panels.h"
#include "ui/view/session_view_ports.h"
#include "unit/registry/local_player.h"
#include "unit/registry/session_units.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<EffectCountService>::Install(LiveEffectCounts());
        Installed<StartUpService>::Install(LaunchStartUp());
        Installed<SceneService>::Install(SessionScene());
        Installed<UnitService>::Install(SessionUnits());
        Installed<SoundService>::Install(SessionSounds());
        Installed<ViewPortService>::Install(SessionViewPorts());
        Installed<SocialService>::Install(SessionSocial());
        Installed<QuestService>::Install(SessionQuests());
        Installed<CombatScreenService>::Install(SessionCombatScreen());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
