// The combat screen.
#pragma once

#include "ui/view/i_view.h"

namespace kage {

class JoyStickPanel : public IView {
public:
    // From a press of the fast-run button until the stick is next pressed or released.
    static inline bool sPressedFastRunBtn = false;

    void OnDisConnectBuffClear();
};

}  // namespace kage
