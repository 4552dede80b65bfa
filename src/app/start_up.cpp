// What start-up (patch/updater.h) adds of the tiers above its own, chosen here at the root: the scenes' early managers
// and Main. It is installed as the program loads.
#include "app/main.h"
#include "engine/core/installed.h"
#include "engine/core/scene_object.h"
#include "patch/start_up_service.h"
#include "scene/movie_player_manager.h"
#include "scene/quality_manager.h"

namespace kage {
namespace {

class ProgramStartUp final : public StartUpService {
public:
    void AddMoviePlayerManager(SceneObject& launch) override { launch.AddComponent<MoviePlayerManager>(); }
    void AddQualityManager(SceneObject& launch) override { launch.AddComponent<QualityManager>(); }
    void AddMain(SceneObject& launch) override { launch.AddComponent<Main>(); }
};

const bool gInstalled = [] {
    static ProgramStartUp startUp;
    Installed<StartUpService>::InstallForGood(&startUp);
    return true;
}();

}  // namespace
}  // namespace kage
