// Work that ends in a later frame. Poll it, or co_await a Shared one in a Routine.
#pragma once

#include "base/annotations.h"

namespace kage {

class Request {
public:
    virtual ~Request() = default;

    PROPERTY virtual bool IsDone() const = 0;
    // From 0 to 1.
    PROPERTY virtual float Progress() const { return IsDone() ? 1 : 0; }
};

}  // namespace kage
