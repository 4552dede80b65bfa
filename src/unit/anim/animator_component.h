// The animation driver of one unit: it plays named actions on the model's animator and answers which state the unit is
// in.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class AnimatorComponent : public Component {
public:
    Ref<IUnitObject> UnitObject;

    // Restarts the state with `replay` when it is current already.
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    void ToHandstand();

    // False without an active animator and controller.
    PROPERTY bool isIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isRunStop() const;
    PROPERTY bool isPatrol() const;
    PROPERTY bool isBorn() const;
    PROPERTY bool isAttack();
    PROPERTY bool isRunAttack() const;
    PROPERTY bool isSkill() const;
    PROPERTY bool isRoll() const;
    PROPERTY bool isDash() const;
    PROPERTY bool isCarryWalk() const;
    PROPERTY bool isEmbraceWalk() const;
};

}  // namespace kage
