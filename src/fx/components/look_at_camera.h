// Keeps an object pointing the way the game camera points, one frame behind it.
#pragma once

#include "engine/core/component.h"

namespace kage {

class LookAtCamera : public Component {
public:
    Ref<SceneTransform> mTransform;
    // The camera found in the previous frame.
    Ref<SceneTransform> mCurrCamera;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kage
