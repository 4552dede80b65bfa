// Flickers a set of interface images: every few frames they all get a new random alpha.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class Image;

class AlphaWave : public Component {
public:
    SAVED List<Ref<Image>> images;
    Color color{1, 1, 1, 1};
    // Frames between changes; 0 or less never changes.
    SAVED int frame = 5;
    int curFrame = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kage
