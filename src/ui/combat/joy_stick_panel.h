// The combat screen.
#pragma once

#include "ui/view/i_view.h"

namespace kage {

class JoyStickPanel : public IView {
public:
    void OnDisConnectBuffClear();
};

}  // namespace kage
