// Where the following camera is, where it wants to be, and the flags of its easing.
#pragma once

#include "base/math.h"

namespace kage {

// The rate at which the current rotation eases toward the desired one.
enum CameraRotateMode : int {
    CameraRotateMode_Auto,
    CameraRotateMode_Reset,
    CameraRotateMode_Manul,
};

// The side from which the camera looks at the player while it follows.
enum LookAtSide : int {
    // Chosen from where the camera stands.
    LookAtAuto,
    LookAtFromBack,
    LookAtFromLeft,
    LookAtFromRight,
};

struct NO_SCRIPT CameraFollowState {
    // The current, smoothed rotation.
    Quaternion mCameraQuaternion;
    // What mCameraQuaternion eases toward. All four zero means none yet.
    Quaternion mDesertRotate{0, 0, 0, 0};
    // The target zoom factor.
    float mLengthcoefficient = 1;
    // The target zoom factor under manual zoom.
    float mDesertZoom = 0;
    // The smoothed zoom factor by which the camera is placed.
    float tempScale = 0;
    // The zoom is easing back after an obstacle.
    bool tween = false;
    // The zoom factor that the last obstacle forced.
    float tempCollisionScale = 0;
    // Degrees of pitch by which the camera stands higher over the player than its rotation puts it, where a wall
    // would bring it so near him that his body filled the picture; 0 when it stands where its rotation puts it.
    float mRisePitch = 0;
    // The rise at which the camera stands now, easing toward mRisePitch as the swing does toward its goal, and how
    // fast it climbs, in degrees a second.
    float mRiseShown = 0;
    float mRiseSpeed = 0;
    // Degrees of yaw by which the camera stands swung round the player along a wall at his back, where no rise leaves
    // it far enough off him to show him; it looks at him from there. 0 where it stands where its rotation puts it.
    float mSwingYaw = 0;
    // The swing that the wall asks for, toward which mSwingYaw eases, and how fast it turns now, in degrees a second.
    float mSwingGoal = 0;
    float mSwingSpeed = 0;
    // Metres across the view, to the right, by which a camera turned by hand stands beside him along a wall that
    // would bring it so near him that his body filled the picture: it looks over his shoulder, the way it was turned,
    // from there (mShoulderGoal, toward which mShoulder eases, and how fast it moves, in metres a second).
    float mShoulder = 0;
    float mShoulderGoal = 0;
    float mShoulderSpeed = 0;
    // Metres straight up by which the lens stands over that point beside him, its rotation as it was, where the wall
    // behind it leaves it too near for his head and his plate to show level with him (mShoulderLiftGoal, toward which
    // mShoulderLift eases, and how fast it moves, in metres a second).
    float mShoulderLift = 0;
    float mShoulderLiftGoal = 0;
    float mShoulderLiftSpeed = 0;
    // What the last search for a place over his shoulder found (the move, how far off him, the lift), and from where
    // he stood, with which turn, distance and goal: while none of these moves it finds the same, so it is not searched
    // again each frame as he stands, up to fifty places, each probed as the follow probes its own.
    Vector3 mShoulderSoughtAt;
    Quaternion mShoulderSoughtTurn;
    float mShoulderSoughtScale = -1;
    float mShoulderSoughtGoal = 0;
    float mShoulderSoughtSwing = 0;
    float mShoulderSoughtOff = 0;
    float mShoulderSoughtLift = 0;
    bool mShoulderSoughtHeadOnly = false;
    // How far, in metres across the view, the lens stands beside where the follow put it, off a wall or a post beside
    // it; it looks along its rotation as it would from there, at a point shifted as far. Zero in the other modes.
    Vector3 mLensShift;
    // The player turned the camera by hand and has not walked since: the turn stands, and a wall brings the lens
    // nearer or higher, never round him. When he last turned it, by the clock of the frames.
    bool mTurnedByHand = false;
    double mTurnedByHandAt = 0;
    // Once he stands, a lens that a wall brought within a body's length of his face turns once to look the way he
    // faces; set until he walks again.
    bool mTurnedToHisFacing = false;
    // Seconds for which the player's unit has stood still, counted by the follow steps; 0 while it moves.
    float mStoodSeconds = Math::kInfinity;
    // Whether the lens stood nearer the followed point than the follow lets anything bring it, the frame before.
    bool mLensInHim = false;
    // Whether it stands clear of him over him or over his shoulder this frame only because it stood in him.
    bool mClearOfHimHeld = false;
    // Auto-follow; the script property mSmooth.
    bool bmooth = false;
    bool mIsInCollision = false;
    bool mIsAutoRotate = true;
    // Counts follow steps so that the auto-rotation check runs every fourth.
    int delayExecute = 0;
    // A change of mode glides the camera to its new place.
    bool mIsSwitchCameraMode = false;
    bool mSmartRotateFlag = false;
    bool mSmartRotateLeft = false;
    // The glide rate, and the velocity of its damped spring.
    float mCurrentMoveSpeed = 2.5f;
    Vector3 mTempVelocity;
    bool mInAutoMode = false;
    // A reset rotation is under way; and whether the last reset turned the camera to the heading nearest behind the
    // player that a wall at his back leaves clear of him, which the side turn would take back to the wall: set until
    // he walks or turns the camera.
    bool mInRestCamera = false;
    bool mResetTurnsOffWall = false;
    // The side turn that a turn under way behind him took, while he stood, for the other one's place stood nearer him
    // (TakeOpenerSide): an action change gives it no side turn back over it until he walks.
    bool mSideTakenStanding = false;
    CameraRotateMode mRotateMode = CameraRotateMode_Manul;
    // Where the player's unit stood at the last follow step; zero before the first.
    Vector3 mLastPosition;
    // The side flip during auto-path is done.
    bool mIsInTransAngle = false;
    bool mAutoFindPathing = false;
    // Kept for the scripts; the camera does not read it.
    bool mLockCamera = true;
    // The camera looks at the followed point after each follow step.
    bool mbLookAtTarget = true;
    bool mUseHang = false;
    // Keep the rotation until the camera has arrived.
    bool mLockRotation = false;
    LookAtSide mLookSide = LookAtAuto;
    // Catch up linearly after a relocation.
    bool mLinerToTarget = false;
    // The time, in seconds of game time, when auto-follow may resume after a touch.
    float mNextToAutoModeTime = 0;
    // Auto-follow resumed on a walk without the side turn, which comes back when the walk ends.
    bool mWalkWithoutSideTurn = false;
    // The per-frame camera work is suspended.
    bool InActAnimation = false;
    // The fight-end shot is held.
    bool FightOver = false;
    // The fight-end orbit: the angle still to turn (nothing sets it above 0), its step, axis and centre.
    float mRotAngle = 0;
    float mDistance = 2.5f;
    Vector3 mAxis;
    float mRotSpeed = 5;
    Vector3 mRotTargetPos;
    // The dressing-room camera is still turning into place.
    bool mInFashionMode = false;
    // How the camera looked as the dressing room opened, which its close gives back. All four zero means none.
    Quaternion mRotationBeforeFashion{0, 0, 0, 0};
    // Where the follow had the lens, and how it looked, as a talk's focus took the camera, which the focus's end gives
    // back for the follow to go on from; kept while the first is set.
    bool mLensKeptForFocus = false;
    Vector3 mLensBeforeFocus;
    Quaternion mLensTurnBeforeFocus;
};

}  // namespace kage
