// The server lists and the state of each server.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ServerStatusManager : public Manager<ServerStatusManager> {};

}  // namespace kage
