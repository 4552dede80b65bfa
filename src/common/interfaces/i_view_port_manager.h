// The panels' copies of the server's containers, for the session, which empties them at a new login:
// ViewPortManager (ui/view/view_port_manager.h) implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IViewPortManager {
public:
    virtual void ClearData() = 0;

protected:
    ~IViewPortManager() = default;
};

}  // namespace kage
