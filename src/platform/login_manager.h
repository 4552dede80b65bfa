// Signs the player in to the account service.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class LoginManager : public Manager<LoginManager> {};

}  // namespace kage
