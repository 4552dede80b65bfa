// Answers the scripts' requests for paths.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class FindPathManager : public Manager<FindPathManager> {};

}  // namespace kage
