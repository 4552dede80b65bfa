// Boots the real client in this process, on a manual clock and with no window.
#pragma once

#include <string_view>

#include "support/engine/engine_test.h"
#include "support/game/resource_files.h"

namespace kage {

// The least that a client starts from: the scenes Splash, Updater and Start, the start-up strings and tables, and an
// entry script that does nothing. A file added afterwards replaces the one of its name.
void AddStartUpContent(const ResourceFiles& files);

class ClientTest : public EngineTest {
protected:
    ClientTest();
    ~ClientTest() override;

    // As the program does; the client then wants a server at LaunchSettings::configRoot.
    void BootFromSplash();
    // Skips the splash, the remote configuration and the patch. Every manager exists, and Main has had no frame yet.
    void BootToMain();

    // Below the update screen's root.
    static Ref<SceneObject> ScreenPart(std::string_view path);
    // Calls the element's click handler.
    static void Click(Ref<SceneObject> element);

    // Add to it before booting.
    ResourceFiles mFiles{mFolder.Path()};
};

}  // namespace kage
