// The probe sphere that travels with the local player and records whether it touches an air wall.
#pragma once

#include "engine/core/component.h"

namespace kage {

class AirWalkRoleCollision : public Component {};

}  // namespace kage
