#include "fx/components/alpha_wave.h"

#include "engine/canvas/image.h"
#include "engine/core/random.h"

namespace kage {

void AlphaWave::OnFirstFrame() {
    if (images.IsEmpty()) return;
    color = {1, 1, 1, 1};
    curFrame = 0;
}

void AlphaWave::OnFrame() {
    ++curFrame;
    // A frame count of 0 or less would divide by zero; it never changes the alpha.
    if (frame <= 0 || curFrame % frame != 0) return;
    color.a = Random::Value();
    for (const Ref<Image>& image : images) {
        if (image) image->SetColor(color);
    }
}

}  // namespace kage
