// A server NPC or monster, and the base of the NPC kinds.
#pragma once

#include <string>

#include "unit/base/i_unit_object.h"

namespace kage {

class NpcObject : public IUnitObject {
public:
    // Plays the named state on the model's animator, when the model and its controller exist.
    void PlayAction(const std::string& animName);
    // Its shadow disc, or none.
    Ref<SceneObject> CircleShadow;
};

}  // namespace kage
