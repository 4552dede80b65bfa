// The component that every unit in a scene carries.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class GameObj;

class IUnitObject : public Component {
public:
    PROPERTY Vector3 Position() const;

    // Its object on the server.
    Shared<GameObj> DataObject;
};

}  // namespace kage
