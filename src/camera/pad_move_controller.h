// Turns the camera while a finger drags on the touch pad of its object.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class TouchPad;

class PadMoveController : public Component {
public:
    void OnPadMoveStart();
    void OnPadMoveEnd();
    void OnMove(Vector2 delta);

    Ref<TouchPad> mPad;
    // A touch that started on the pad is down.
    bool mPadMove = false;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace kage
