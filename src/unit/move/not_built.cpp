#include "base/not_built.h"

#include "unit/move/jump_pointer_renderer.h"

namespace kage {

float JumpPointerRenderer::GetDistance() const {
    NOT_BUILT();
    return 0;
}

}  // namespace kage
