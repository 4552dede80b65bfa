// The component that every unit in a scene carries.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "net/transport/obj_id.h"

namespace kage {

class GameSceneObj;

class IUnitObject : public Component {
public:
    void RotationXZ(float x, float z);

    PROPERTY Vector3 Position() const;

    // Its object on the server.
    Shared<GameSceneObj> DataObject;
    ObjID Ident;
    int Level = 0;
};

}  // namespace kage
