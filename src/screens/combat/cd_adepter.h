// The cooldown shown over one button of the combat screen: a fill that drains toward empty and the whole seconds
// left as digits. The combat screen keeps one per skill id for its whole life and moves it between the button that
// holds the skill and a hidden parking rectangle; the two medicine buttons use it under fixed ids.
#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/ref.h"
#include "engine/core/component.h"

namespace kage {

class CustomImageNumber;
class Image;
class JoyStickPanel;
class RectTransform;

class CDAdepter {
public:
    // Finds "CDImage1", "CDImage2" and "CDNum" directly under the root, and hides the digits.
    CDAdepter(Ref<JoyStickPanel> joy, Ref<RectTransform> rect, int64_t skillId);

    // Times in seconds; only end - current matters, and full is the fill's denominator.
    void SetCD(float current, float end, float full);
    void ResetCDImage();
    // The panel's per-frame call while the widget counts.
    void OnUpdate();
    void UpdateCD();
    // Parks the widget without a callback, leaving the clock as it is.
    void StopCD();
    // Zeroes the clock, hides the count and raises OnCoolCDEnd, counting or not.
    void ClearCD();
    void Recovery();
    void SetParent(Ref<RectTransform> parent);
    Ref<RectTransform> Root() const { return mRect; }

    // What the digits show with that many seconds left: the last second reads 1.
    static int WholeSecondsLeft(float left);

    bool InCD() const { return mInCD; }
    int64_t SkillId() const { return mSkillId; }
    int SkillIndex() const { return mSkillIndex; }
    float CurrentTime() const { return currentTime; }
    float EndTime() const { return endTime; }

    // Raised with the skill id when a count ends or is cleared.
    using CoolCDEnd = Delegate<void(int64_t)>;
    CoolCDEnd OnCoolCDEnd;

private:
    void Hide(Ref<Image> image);
    void EndCount();
    // Whether the skill is still that of some slot.
    bool StillOnASlot() const;

    Ref<JoyStickPanel> mJoy;
    Ref<RectTransform> mRect;
    Ref<Image> mCDImage1;
    Ref<Image> mCDImage2;
    // One of the two; none until the first start.
    Ref<Image> mImageObj;
    Ref<CustomImageNumber> mImageNum;
    float currentTime = 0;
    float endTime = 0;
    float cdAllTime = 0;
    bool mInCD = false;
    int64_t mSkillId = 0;
    int mSkillIndex = -1;
};

// Fills an image from empty to full over a time of the real clock, then calls back once. Its owner steps it.
class CDFillAmount {
public:
    void Init(Ref<Image> image, Action callBack);
    // Seconds.
    void Play(float totalTime, float leftTime);
    // The fill stays where it is.
    void Stop() { mPlaying = false; }
    void OnUpdate();
    bool Playing() const { return mPlaying; }

private:
    Ref<Image> mImage;
    float mTotalTime = 0;
    float mLeftTime = 0;
    bool mPlaying = false;
    Action mCallBack;
};

// On an effect object of an interface template: hides the object two seconds of real time after each showing.
class CDEffectTimer : public Component {
public:
    static constexpr float kLifetime = 2;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    double mEndTime = 0;
};

}  // namespace kage
