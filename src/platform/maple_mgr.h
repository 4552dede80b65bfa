// Pulls the server list after a sign-in.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class MapleMgr : public Manager<MapleMgr> {};

}  // namespace kage
