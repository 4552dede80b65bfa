// Builds and keeps the units' models.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class VisualObjectManager : public Manager<VisualObjectManager> {};

}  // namespace kage
