// An aim driver for archers on the aim controller: places a target point at the locked unit, clamps it to 40
// degrees up or down, picks one of three bone-weight sets for the aim chain and reports the aim to the server with
// its position. Nothing in the client attaches it: whatever does sets its owner and calls OnUpdate every frame.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class ArrowAimController;
class IUnitObject;
class SceneTransform;

// On the wire, -1 means that no aim is set.
enum ArrowAIMAnimType : int {
    ArrowAIMAnimType_Front = 0,
    ArrowAIMAnimType_Up = 1,
    ArrowAIMAnimType_Down = 2,
};

// The signed elevation in degrees of `point` seen from `origin`; 0 when they coincide.
float ElevationDegrees(Vector3 origin, Vector3 point);

class ArrowAIMIKComponent : public Component {
public:
    static constexpr int kNoAim = -1;

    Ref<ArrowAimController> mAim;
    // Offset of the aim target from the owner when it is made.
    SAVED Vector3 mAIMIKAnimPos{0, 1.352f, 1.275f};
    // Height of the bow above the owner's position.
    SAVED float mAIMIKHeight = 1.35f;
    // Full width in degrees of the front sector in which it aims.
    SAVED float mAIMIKAngle = 30;
    // Weights of aim bones 0 to 3 for a level, a steep upward and a steep downward shot.
    SAVED Vector4 mAIMIKAnimWeightFront{0.1f, 0.3f, 0.4f, 0.1f};
    SAVED Vector4 mAIMIKAnimWeightUp{0.1f, 0.2f, 0.1f, 0.1f};
    SAVED Vector4 mAIMIKAnimWeightDown{0.05f, 0.05f, 0, 0.1f};
    // While set, OnUpdate does nothing.
    SAVED bool mTest = false;

    PROPERTY Ref<IUnitObject> UnitObject() const { return mUnitObject; }
    void SetUnitObject(Ref<IUnitObject> unit) { mUnitObject = unit; }
    // Made when first started, under the owner's parent; destroyed by Clear.
    PROPERTY Ref<SceneTransform> AIMTarget() const { return mAIMTarget; }
    void SetAIMTarget(Ref<SceneTransform> target) { mAIMTarget = target; }

    void OnUpdate();
    // Aims at the local player's lock target, or turns to it when it is too near or beside the sector.
    void PlayAIMIK();
    // Custom message 205: the type, the aim target's local position and the local player's facing.
    void SendAIMIK2Server(int64_t type, Vector3 vec);
    // A relayed aim: a type from -1 to 2 and the aim target's local position.
    void OnSyncPlayerIK(int type, Vector3 vec);
    // The type of the current aim, whose weight set it writes to the aim chain.
    ArrowAIMAnimType GetArrowAIMAnimType();
    float GetArrowAIMAnimYOffset();
    float GetAIMIKDegree();
    void Clear();

protected:
    void OnFirstFrame() override;

private:
    void ApplyWeights(ArrowAIMAnimType type);
    // Clears the aim and tells the server, when there was one.
    void DropAim();

    Ref<IUnitObject> mUnitObject;
    Ref<SceneTransform> mAIMTarget;
};

}  // namespace kage
