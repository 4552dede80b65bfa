// The frame-rate meter and its label.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class Status : public Manager<Status> {
public:
    void ShowStatus(bool show);
};

}  // namespace kage
