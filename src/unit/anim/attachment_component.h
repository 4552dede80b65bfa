// The objects attached to a unit's model.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class AttachmentComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
};

}  // namespace kage
