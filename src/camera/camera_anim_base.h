// The base of the camera animations that code drives frame by frame, such as the role-birth glide.
#pragma once

#include "base/annotations.h"
#include "base/any.h"

namespace kage {

class CameraAnimBase {
public:
    virtual ~CameraAnimBase() = default;

    // Between Play and Stop.
    PROPERTY bool Running() const { return m_bInAnimation; }

    virtual void InitAnimData(const Any& /*data*/) {}
    virtual void Play() { m_bInAnimation = true; }
    virtual void Stop() { m_bInAnimation = false; }
    virtual void CheckAnimation() {}
    // Once a frame, from the camera manager's late update, in place of following.
    virtual void Tick() {}

    bool m_bInAnimation = false;
};

}  // namespace kage
