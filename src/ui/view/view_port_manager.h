// Keeps the item records of the server's views for the panels.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class ViewPortManager : public Manager<ViewPortManager> {
public:
    void ClearData();
};

}  // namespace kage
