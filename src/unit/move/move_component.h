// Moves a unit: paths, jumps and falls, and the server's motion.
#pragma once

#include "base/delegate.h"
#include "engine/core/component.h"

namespace kage {

class CharacterController;
class IUnitObject;

class MoveComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // Metres a second.
    float mSpeed = 1;
    // Raised by each straight move, and with false when the move is cleared; the unit base points it at MoveState.
    Event<void(bool bPlayMove)> moveListener;
    // None until the mover is initialised.
    Ref<kage::CharacterController> CharacterCtrl;

    void Initialize();
    void UpdateMove();
    void Clear();
    // In the air in a jump.
    bool mIsFly = false;
};

}  // namespace kage
