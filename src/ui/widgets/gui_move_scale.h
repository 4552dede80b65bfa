// Pans its element with one finger and zooms it with two, wherever on the screen they are.
#pragma once

#include "engine/core/component.h"

namespace kage {

class GUIMoveScale : public Component {
private:
    void OnFrame() override;

    // Between the two fingers, while there are two.
    std::optional<float> lastDistance;
};

}  // namespace kage
