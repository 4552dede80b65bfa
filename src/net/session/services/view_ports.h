// The panels' copies of the server's containers, which a new login empties. ui/view implements it
// (ui/view/session_view_ports.h): ViewPortManager's call on the manager there is, which throws NullReference without
// one.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT ViewPortService {
public:
    virtual void ClearData() = 0;

protected:
    ~ViewPortService() = default;
};

}  // namespace kage
