// The rows that say how a skill looks and sounds. A member that no column fills keeps its default.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "common/game_define.h"

namespace kage {

struct SkillEffectInfo {
    int mSkillEffectId = 0;
    std::string mSkillEffectPath;
    Vector3 mEffectOffset;
    GameDefine::ModelPoint mModelPoint{};
    // Whether it follows its owner's position, and then also its rotation.
    bool mBandPosition = false;
    bool mBandRotation = false;
    // Whether it counts against the budget of live skill effects.
    bool mIsSkill = false;
    // In seconds.
    float mEffectTime = 3;
    // Shown only on the local player, during a camera animation.
    bool mIsCameraSkill = false;
    int mHideKillerBoss = 0;
    int mSpecialDeal = 0;
};

// The movement that an action carries: mDistance, spread over mFrame frames.
struct SkillActionInfo {
    int mId = 0;
    std::string mActionName;
    float mDistance = 0;
    float mStartTime = 0;
    float mEndTime = 0;
    int16_t mFrame = 0;
    uint8_t mDynamic = 0;
    float mForwardSpeed = 0.3f;
    bool mMoveOrient = false;
};

struct CameraShakeInfo {
    int mId = 0;
    int mNumofShakes = 0;
    Vector3 mShakeAmount;
    Vector3 mRotationAmount;
    float mDistance = 0;
    float mSpeed = 0;
    float mDecay = 0;
    float mGuiShakeModifier = 0;
    bool mMultiplyByTimeScale = false;
    bool mPingpong = false;
    std::string mRadioBlur;
    std::string mDesc;
};

struct SkillCameraAnimation {
    int mModelId = 0;
    std::string mAction;
    std::string CameraAnimation;
    std::string AnimationClipName;
    std::string mCameraChildName;
    bool mFollowParent = false;
    float mSpeed = 0;
    int mFov = 0;
    int mRotate = 0;
};

struct SkillSoundInfo {
    int mSoundId = 0;
    int mSkillSoundId = 0;
    std::string mSkillSoundPath;
    float mVolume = 0;
    int mGroup = 0;
    bool mIsSkillSound = true;
    std::string mSoundbankName;
    std::string mSoundEvent;
    int mNextSoundId = 0;
    // The file of the external source.
    std::string mSoundName;
    float mSoundTime = 0;
    bool mScope = false;
    // Whether the event plays an external source.
    bool mExternalStatus = false;
    std::string mExternalName;
    // Whether that source depends on the role's job.
    bool mUserRoleJob = false;
    std::string mJobExternalNames;
};

}  // namespace kage
