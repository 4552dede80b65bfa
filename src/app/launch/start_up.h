// The program as start-up (patch/updater.h) sees it.
#pragma once

namespace kage {

class StartUpService;

// Adds the scenes' early managers and Main.
StartUpService& LaunchStartUp();

}  // namespace kage
