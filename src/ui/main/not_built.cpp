#include "base/not_built.h"

#include "ui/main/direct_renderer.h"

namespace kage {

bool DirectRenderer::InCamera() const {
    NOT_BUILT();
    return false;
}

bool DirectRenderer::IsBehindCollision() const {
    NOT_BUILT();
    return false;
}

float DirectRenderer::GetDistance() const {
    NOT_BUILT();
    return 1000;
}

}  // namespace kage
