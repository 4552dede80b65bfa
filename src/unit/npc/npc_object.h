// A server NPC or monster, and the base of the NPC kinds.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class NpcObject : public IUnitObject {
public:
    // Its shadow disc, or none.
    Ref<SceneObject> CircleShadow;
};

}  // namespace kage
