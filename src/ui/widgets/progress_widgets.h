// Cooldowns, bars and counters that run by themselves, in game time.
#pragma once

#include "base/delegate.h"
#include "engine/canvas/canvas_component.h"

namespace kage {

// What a cooldown's ring and its bar share. It shows the share that is left at first, whichever way it then runs.
class CooldownDisplay : public CanvasComponent {
public:
    bool InCD = false;

protected:
    // An empty callback keeps the former one.
    void Begin(float usedTime, float totalTime, Action callback);

private:
    void OnFrame() override;
    virtual void ShowShare(float /*share*/) {}
    virtual bool Grows() const { return true; }

    float mTime = 0;
    float mTotalTime = 0;
    Action mCallBack;
};

// By the fill of the image, which grows if `front` and otherwise shrinks.
class GUIImageCD : public CooldownDisplay {
public:
    void SetCD(float usedTime, float totalTime, bool front = false, Action func = {}, bool inCD = true);

private:
    void ShowShare(float share) override;
    bool Grows() const override { return mFront; }

    bool mFront = false;
};

// By the width of the rectangle.
class GUIImageProg : public CooldownDisplay {
public:
    void SetCD(float usedTime, float totalTime, Action func = {});

private:
    void OnCreated() override { FullWidth(); }
    void ShowShare(float share) override;
    float FullWidth();

    std::optional<float> mWidth;
};

// An experience bar, whose full size is the one that it has at first.
class GUIImageSlider : public CanvasComponent {
public:
    // Changes only what counts as full.
    void SetRect(float x, float y) { mFullSize = {x, y}; }
    void SetSlider(float slider);
    // Grows, and starts again from empty at each level. A full bar takes `widthTime` milliseconds.
    void SetSliderByAnimator(int oldLevel, int newLevel, float oldSlider, float newSlider, float widthTime,
                             Action func = {});
    // Glides upwards from one anchored height to another.
    void SetSkillStarTime(float start, float end, float time);

private:
    // In full bars.
    struct Growth {
        float from, to, distance, secondsPerBar;
        float covered = 0;
    };
    struct Glide {
        float start, distance, seconds;
        float covered = 0;
    };

    void OnCreated() override { FullSize(); }
    void OnFrame() override;
    Vector2 FullSize();
    void SetHeight(float y);

    std::optional<Vector2> mFullSize;
    std::optional<Growth> mGrowth;
    std::optional<Glide> mGlide;
    Action mCallBack;
};

// Counts upwards by a step in each frame.
class UIValueChange : public Component {
public:
    void StartValue(float curValue, float aimValue, float addValue, Delegate<void(float)> func);
    void End() { mPlay = false; }

private:
    void OnFrame() override;

    bool mPlay = true;
    float mValue = 0;
    float mAimValue = 0;
    float mAddValue = 0;
    Delegate<void(float)> mFunc;
};

}  // namespace kage
