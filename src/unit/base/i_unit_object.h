// The component that every unit in a scene carries.
#pragma once

#include "app/tools/game_define.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "net/transport/obj_id.h"

namespace kage {

class AutoFightComponent;
class BuffComponent;
class FlyComponent;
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
    // True without a data object.
    PROPERTY bool IsDead() const;
    PROPERTY int64_t ConfigId() const;
    void SetConfigId(int64_t id);
    PROPERTY bool IsFindingPath() const;
    void SetIsFindingPath(bool finding);
    // Shows the model on its layer, or hides it with its head-up display.
    virtual void ShowModel(bool show);
    // Set by the teardown.
    bool IsDestroyed = false;
    GameDefine::MoveType moveType = GameDefine::MoveType::NONE;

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
    Ref<kage::FlyComponent> FlyComponent;
    Ref<kage::WeaponComponent> WeaponComponent;
};

}  // namespace kage
