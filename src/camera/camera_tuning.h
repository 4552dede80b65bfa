// The rates, offsets and distances by which the camera moves, mostly copied from the camera table's row of the mode.
#pragma once

#include <array>
#include <cstdint>

#include "base/map.h"
#include "base/math.h"

namespace kage {

struct NO_SCRIPT CameraTuning {
    // Only z is used: the signed distance along the view per unit of zoom; negative stands behind the followed point.
    Vector3 mCameraOffset{0, 5, -8};
    // Eased every frame toward the rate of the rotate mode.
    float mCameraRotateSpeed = 3;
    // Set by each change of action.
    float mCameraZoomSpeed = 2;
    // Kept for the scripts; the camera does not use it.
    static constexpr float CameraHorOffset = 20;
    // Turns the followed point's forward when the destination rotation is built.
    Quaternion mFollowAngleOffset = Quaternion::Euler(0, 20, 0);
    Quaternion mNoneAngleOffset;
    // Put back into mFollowAngleOffset on every change of action.
    Quaternion mOffsetAngle = Quaternion::Euler(0, 20, 0);
    // The dressing room looks from the front.
    Quaternion mFashionAngle = Quaternion::Euler(0, 180, 0);
    Quaternion mUpSideDownQuat = Quaternion::Euler(0, 0, 180);
    // The roll applied while the player hangs.
    Quaternion mCurrUsSideDownQuat;
    // The default pitch, in degrees.
    float mCameraAngle = 12;
    float mResetCameraRotateSpeed = 5;
    float mBossZoomInSpeed = 1.5f;
    float mIntoFightZoomInSpeed = 1;
    float mFollowHeaderZoomInSpeed = 0.5f;
    float mTaskZoomInSpeed = 0.5f;
    float mIntoNormalZoomSpeed = 1;
    // Copied from the row; nothing reads it.
    float mSwitchCameraModeSpeed = 4;
    // The glide rate while an obstacle pulls the camera in.
    float mCollisionMoveSpeed = 2;
    // Degrees per second.
    float mSmartRotateSpeed = 100;
    float mManuRotateSpeed = 5;
    float mAutoRotateSpeed = 1.5f;
    // The auto rate kept while looking from the left raises it.
    float mPreAutoRotateSpeed = 1.5f;
    // Copied from the row; nothing reads it.
    Vector2 mMouseRotateAdd{20, 20};
    // Degrees of yaw and pitch per unit of the camera pad's axes.
    Vector2 mPointRotateAdd{10, 10};
    // Pointer travel, in pixels, below which a drag does not turn the camera.
    float mRotatePixelLimit = 0;
    // Seconds after a touch rotation before auto-follow may resume.
    uint8_t mRecoveryForwardTime = 5;
    // The extra zoom distance of the current scene mode.
    float mCopySceneCameraDistanceAdd = 0;
    // By scene mode; filled once per run from "SceneCameraLimitAdd".
    Map<uint8_t, float> mCopySceneCameraConfigAdd;
    // The distance band of the linear catch-up, from "CameraFollowDistance"; (0, 0) until it is read.
    Vector2 mQuickMoveDistance;
    // The steps of the side-flip zoom, and the next one.
    std::array<float, 4> zoom{0.7f, 0.7f, 0.7f, 0.7f};
    int currIndex = 0;
    // The roll with which rotations are built; it stays 0.
    float mUpSideDownValue = 0;
};

}  // namespace kage
