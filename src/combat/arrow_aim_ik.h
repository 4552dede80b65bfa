// Sits on archer model templates beside the aim controller and, on the animation events of the bow clips, moves the
// controller's aim target to the pose position of each shooting direction.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class ArrowAimController;

class ArrowAIMIK : public Component {
public:
    Ref<ArrowAimController> Aim;

    // Local positions of the aim target, set per template.
    SAVED Vector3 AIMIKAnimPosIdle{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkForward{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkRightFront{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkRightward{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkRightRear{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkBackward{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkLeftRear{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkLeftward{0, 1.352f, 1.275f};
    SAVED Vector3 AIMIKAnimPosAtkLeftFront{0, 1.352f, 1.275f};

    // The bow clips' event, named after the pose; a name it does not know changes nothing.
    void AIMIKEvent(std::string param);

protected:
    void OnFirstFrame() override;
};

}  // namespace kage
