/*
 * Weak definitions: the linker prefers an ordinary definition of the same function over these.
 */
#include "base/not_built.h"

#include "engine/animation/animator_controller.h"

namespace kage {

[[gnu::weak]] int AnimatorParameter::NameHash() const {
    NOT_BUILT();
    return 0;
}

[[gnu::weak]] List<std::string> AnimatorController::Problems() const {
    NOT_BUILT();
    return {};
}

}  // namespace kage
