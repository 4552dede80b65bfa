// The program as start-up (patch/updater.h) sees it.
#pragma once

namespace kage {

class StartUpService;

// Adds the scenes' early managers and Main, and asks the quality manager there is at each call.
StartUpService& LaunchStartUp();

}  // namespace kage
