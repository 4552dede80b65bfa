// The component that every unit in a scene carries.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "net/transport/obj_id.h"

namespace kage {

class AutoFightComponent;
class BuffComponent;
class WeaponComponent;
class GameSceneObj;

class IUnitObject : public Component {
public:
    void RotationXZ(float x, float z);

    // Another player.
    PROPERTY bool IsPlayer() const;
    // The local player is its master.
    PROPERTY bool MasterRole() const;
    PROPERTY Vector3 Position() const;
    // The server "Script".
    PROPERTY std::string Script() const;
    // The server "ConfigID".
    PROPERTY int64_t ConfigId() const;
    // The world position of its head point; the origin when it has none.
    Vector3 GetHeadPosition();

    // Its object on the server.
    Shared<GameSceneObj> DataObject;
    ObjID Ident;
    int Level = 0;

    void OnRoleTitleChange(Shared<GameSceneObj> sceneObj);
    std::string Name;
    int64_t RGuid = 0;
    int Job = 0;
    int Sex = 0;
    Ref<SceneObject> ModelObject;
    Ref<SceneTransform> LookAtPoint;
    Ref<kage::AutoFightComponent> AutoFightComponent;
    Ref<kage::BuffComponent> BuffComponent;
    Ref<kage::WeaponComponent> WeaponComponent;
};

}  // namespace kage
