// The root puts the tiers together: each interface through which a lower tier calls upwards is installed here, with its
// implementation from the tier above, as the program loads and before anything runs. Every program of the game loads
// this library, whether or not it calls it.
#include "app/core/installed.h"
#include "app/core/services/local_player.h"
#include "app/core/services/panels.h"
#include "app/core/services/scenes.h"
#include "app/launch/start_up.h"
#include "audio/audio_service.h"
#include "combat/effect_counts.h"
#include "patch/services/start_up.h"
#include "platform/services/audio.h"
#include "resources/services/effect_counts.h"
#include "scene/scene_services.h"
#include "ui/view/gui_panels.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

struct Services {
    Services() {
        Installed<LocalPlayerService>::Install(RegistryLocalPlayer());
        Installed<PanelService>::Install(GuiPanels());
        Installed<SceneService>::Install(SceneManagers());
        Installed<AudioService>::Install(GameAudio());
        Installed<EffectCountService>::Install(LiveEffectCounts());
        Installed<StartUpService>::Install(LaunchStartUp());
    }
};
const Services gServices;

}  // namespace
}  // namespace kage
