// The rows that say how a skill plays: the skill, its steps with their parameters, its hit shapes and its aim ranges.
// A member that no column fills keeps its default. A list column stays text (...Str) until its getter is first called,
// which empties the text; every caller then gets the same list, and only reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "config/core/rows.h"

namespace kage {

enum SkillType : int { SkillType_1 = 1, SkillType_2, SkillType_3, SkillType_4, SkillType_5, SkillType_6 };

enum SkillFuncType : int { SkillFuncType_Normal = 1, SkillFuncType_Specail2 = 2 };

enum SkillConsumeType : int {
    SkillConsumeType_Unknown = 0,
    SkillConsumeType_HP = 1,
    SkillConsumeType_MP = 2,
    SkillConsumeType_ANG = 3,
    SkillConsumeType_ENG = 4,
    SkillConsumeType_CUS = 5,
    SkillConsumeType_AP = 9,
    SkillConsumeType_Max = 10,
};

enum SkillRangeType : int {
    SkillRangeType_Unknown = -1,
    SkillRangeType_Single = 0,
    SkillRangeType_CircleTarget = 1,
    SkillRangeType_CircleHit = 2,
    SkillRangeType_Sector = 3,
    SkillRangeType_CircleForward = 4,
    SkillRangeType_CircleGround = 5,
    SkillRangeType_CircleBall = 6,
    SkillRangeType_EnemyForward = 7,
    SkillRangeType_EnemyBack = 8,
    SkillRangeType_MyForward = 9,
    SkillRangeType_Rect = 10,
    SkillRangeType_Max = 10,
};

struct SkillInfo {
    // Null for an empty column.
    Shared<List<std::string>> GetRangeIds();
    Shared<List<std::string>> GetWarningEffect();
    // Never null.
    Shared<List<int>> GetSkillBeHurtEffect();
    // What a cast consumes (each a SkillConsumeType) and, at the same positions, how much.
    PROPERTY Shared<List<int>> mConsumeType();
    PROPERTY Shared<List<std::string>> mConsumeValue();

    int64_t mSkillId = 0;
    uint8_t mTargetType = 0;
    int64_t mCoolDownType = 0;
    SkillType mSkillType{};
    SkillFuncType mSkillFuncType{};
    bool mTurn2Target = false;
    std::string mSkillAction;
    int mSkillActionParam = 0;
    // One of SkillStepType.
    std::string mSkillStepType;
    std::string mSubParam;
    std::array<int, 5> mSkillSteps{};
    uint8_t mAttackStep = 0;
    std::string mRangeIdStr;
    Shared<List<std::string>> mRangeIds;
    uint8_t mUIClick = 0;
    float mNormalizedTime = 0;
    uint8_t mControlState = 0;
    // In seconds.
    float mCoolDownTime = 0;
    std::string mCoolDownStr;
    bool mInAllCD = false;
    bool mCreateAllCD = false;
    std::string mSkillBeHurtEffectStr;
    Shared<List<int>> mSkillBeHurtEffect;
    int mSkillFlashEffect = 0;
    float mAutoFightDistance = 0;
    bool mShowSpecial = false;
    std::string mWarningEffectStr;
    Shared<List<std::string>> mWarningEffect;
    int mWarningType = 0;
    bool mIsWarningPath = false;
    // In seconds.
    float mPrepareTime = 0;
    bool mIgnoreControl = false;
    std::string mConsumeTypeStr;
    Shared<List<int>> mConsumeTypeList;
    std::string mConsumeValueStr;
    Shared<List<std::string>> mConsumeValueList;
    std::string mNameIconPath;
    std::string mNameIconPath2;
    uint8_t mNameIconType = 0;
    uint8_t mReleaseLockFrame = 0;
    float mReleaseRange = -1;
    // The text id of the banner that announces the skill, and the seconds it stays.
    std::string DBM;
    float DBMTime = 0;
    bool mReleaseTurnRound = false;
    bool mHasEnergy = false;
    bool mIsParabolaAOE = false;
    bool mSkillCancel = false;
    bool mSkillCancelTotally = false;
    bool mIsAttackRelease = false;
    std::string mUIEffect;
    int mAttackType = 0;
    int mAutoFightWait = 30;
};

struct SkillStepInfo {
    // The hits, counted from 0, that cause a hit-stop.
    Shared<List<int>> GetActionPointHurtIndexList();
    Shared<List<std::string>> GetBuffLayerEffectList();

    int mSkillStep = 0;
    int mSkillStepParamId = 0;
    // A sound id, or "time,id;time,id".
    std::string mSkillSound;
    std::string mSkillAction;
    int mSkillActionParam = 0;
    // Ids of SkillEffectInfo; 0 is none.
    int mSkillEffect = 0;
    int mSkillEffect1 = 0;
    int mSkillEffect2 = 0;
    // The hit-stop of an action point.
    float mActionDelay = 0;
    float mActionStop = 0;
    float mActionStopContinue = 0;
    float mActionSendDelay = 0;
    std::string mActionPointHurtIndexStr;
    Shared<List<int>> mActionPointHurtIndexList;
    // The effect at each position of a multi-position step; null if the table gives none.
    Shared<Map<int, int>> mGenEffectDic;
    Shared<Map<int, int>> mGenEffect1Dic;
    Shared<Map<int, int>> mGenEffect2Dic;
    std::string mBuffLayerEffectStr;
    Shared<List<std::string>> mBuffLayerEffectList;
};

// The texts are as the table has them: each kind of step parses those that it uses.
struct SkillStepParamInfo {
    int Id = 0;
    int Type = 0;
    float Forward = 0;
    std::string BlurTime;
    float ExuteTime = 0;
    float NextStepTime = 0;
    std::string ShakeCamera;
    std::string RangeParam;
    std::string HurtParams;
    std::string mSendTime;
    float mFlySpeed = 0;
    float mFlyHeight = 0;
    float mRotateX = 0;
    std::string mHurtRange;
    std::string mEmit;
    bool mIsFollow = false;
    // -1 when the table gives none.
    float mActionSpeedRatio = 0;
};

// The area that a hit check tests. What the parameters mean depends on the shape.
struct SkillRangeInfo {
    int mRangeId = 0;
    SkillRangeType mHitType{};
    std::string HitShapeParam1;
    std::string HitShapeParam2;
    std::string HitShapeParam3;
};

// The ranges that the joystick aims a skill within.
struct SkillStickRangeData {
    int64_t ID = 0;
    float Range = 0;
    float CustomRange = 0;
    float SmallRange = 0;
    int Type = 0;
};

// Small records of the skill code and the scripts, which no file fills.

struct SkillBeHurtEffect {
    int mEffectId = 0;
    float mRandMin = 0;
    float mRandMax = 0;
};

struct SkillConsumeInfo {
    SkillConsumeType mType = SkillConsumeType_Unknown;
};

// One switch of a step's blur schedule: on or off, at a time in seconds after the step began.
struct CameraBlurInfo {
    bool mStart = false;
    float mTime = 0;
};

struct NpcSkillPak {
    int64_t ID = 0;
    int Num = 0;
    int64_t NormalSkill = 0;
    std::string RandomSkillLib;
};

struct SkillItem {
    int64_t itemID = 0;
    int num = 0;
};

}  // namespace kage
