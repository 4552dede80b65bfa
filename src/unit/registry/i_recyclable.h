// A component of a ground drop whose object the drop cache reuses: it is disabled rather than destroyed, and started
// again when its object comes back.
#pragma once

#include "base/annotations.h"

namespace kage {

class IRecyclable {
public:
    virtual ~IRecyclable() = default;

    // Back to the pool instead of being destroyed.
    PROPERTY virtual bool UseRecycle() const = 0;
    virtual void SetUseRecycle(bool recycle) = 0;
    // Starts again after reuse.
    virtual void ReStart() = 0;
};

}  // namespace kage
