// The short glide of the camera into place behind the player on entering a big-world scene.
#pragma once

#include "camera/camera_anim_base.h"

namespace kage {

class RoleBornAnimation : public CameraAnimBase {
public:
    // `data` is the camera manager.
    void InitAnimData(const Any& data) override;
    void Play() override;
    void Stop() override;
    void CheckAnimation() override;
    void Tick() override;
};

}  // namespace kage
