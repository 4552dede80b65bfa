// Handles the custom messages that belong to no other manager.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ServerCustomMsgManager : public Manager<ServerCustomMsgManager> {};

}  // namespace kage
