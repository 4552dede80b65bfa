// The component that every unit in a scene carries.
#pragma once

#include <string>

#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "net/transport/obj_id.h"

namespace kage {

class AnimatorComponent;
class AutoFightComponent;
class BuffComponent;
class FSMComponent;
class LinkNpcManager;
class LiveComponent;
class SkillComponent;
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
    Ref<kage::AnimatorComponent> AnimatorComponent;
    Ref<kage::FSMComponent> FSMComponent;
    Ref<kage::SkillComponent> SkillComponent;
    Ref<kage::LiveComponent> LiveComponent;

    std::string ModelId;
    bool ChangeResource = false;
    bool mIsArrow = false;
    bool IsBoss = false;
    bool IsRole = false;
    float MoveSpeed = 0;
    bool IsTransfer = false;
    bool mIsCarrier = false;
    bool mPutEmbraceing = false;
    bool mEmbraceIng = false;
    Ref<SceneTransform> HeadPoint;
    Vector3 HeadPointLocalPos;

    PROPERTY bool IsDead() const;
    PROPERTY int64_t ConfigId() const;
    PROPERTY std::string Script() const;
    PROPERTY bool IsFindingPath() const;
    bool CantMove();
    void StopAutoMove(bool stop, bool callPathEnd);
    Shared<LinkNpcManager> GetTargetLinkObj(ObjID ident);
    void EndEmbrace();
    void EmbranceActionCallBack();
    void PlayBEmbraceMoceStatus(bool move);
    virtual void UpdateShadowCircleScale();
};

}  // namespace kage
