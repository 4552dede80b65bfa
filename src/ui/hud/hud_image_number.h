// A floating combat number: its digit images and the animations that carry it off.
#pragma once

#include "engine/core/component.h"

namespace kage {

class HUDImageNumber : public Component {};

}  // namespace kage
