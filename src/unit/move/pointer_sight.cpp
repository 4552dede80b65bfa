/*
 * Builds the layer mask from a name list constructed once, on first use.
 */
#include "unit/move/pointer_sight.h"

#include "engine/core/layers.h"

namespace kage {

int SightBlockingMask() {
    static const List<std::string> names{"Default", "Ground", "Build"};
    return Layers::Mask(names);
}

}  // namespace kage
