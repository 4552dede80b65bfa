/*
 * Lets start-up add two managers and Main to an object without knowing their types, through one
 * stateless adder made at first use. Main's creation step reads PlayerPrefsManager, which must
 * exist before AddMain.
 */
#include "app/launch/start_up.h"

#include "app/launch/main.h"
#include "engine/core/scene_object.h"
#include "patch/services/start_up.h"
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

}  // namespace

StartUpService& LaunchStartUp() {
    static ProgramStartUp startUp;
    return startUp;
}

}  // namespace kage
