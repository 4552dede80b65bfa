// The registry in which game code finds the on-screen controls and their axes.
#pragma once

#include "ui/widgets/touch_control.h"

namespace kage {

class TouchJoystick;

// The controls that are enabled. Of two with one name, the later counts.
class TouchInput {
public:
    static constexpr std::string_view kMoveHorizontal = "HorizontalJoystick";
    static constexpr std::string_view kMoveVertical = "VerticalJoystick";

    // By the name of its object.
    static Ref<TouchControl> GetControl(std::string_view name);
    // 0 if no control has that axis.
    static float GetAxis(std::string_view name);
    // The stick that has the axis kMoveHorizontal; failing that, the last one.
    PROPERTY static Ref<TouchJoystick> MainJoystick();

private:
    friend class TouchControl;

    static Ref<TouchControl> OwnerOfAxis(std::string_view name);

    static inline List<Ref<TouchControl>> sControls;
};

}  // namespace kage
