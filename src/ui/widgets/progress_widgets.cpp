/*
 * Advances cooldowns, bars and a counter from their OnFrame methods: a setter stores the start,
 * the end and a callback, and each frame moves on and shows or reports the new value. The two
 * cooldowns share one clock and differ in how they show a share, by image fill or by width. Bars
 * scale a remembered full size, because showing a value overwrites the rectangle's own.
 */
#include "ui/widgets/progress_widgets.h"

#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {

void CooldownDisplay::Begin(float usedTime, float totalTime, Action callback) {
    mTime = usedTime;
    mTotalTime = totalTime;
    ShowShare(totalTime > 0 ? (totalTime - usedTime) / totalTime : 0);
    if (callback) mCallBack = std::move(callback);
}

void CooldownDisplay::OnFrame() {
    if (!InCD) return;
    mTime += Time::Delta();
    InCD = mTime < mTotalTime;
    // With 2 of 8 seconds used, a growing display shows 0.25 and a shrinking one 0.75. The last
    // frame uses exactly 1, since mTime may have run past the total.
    const float elapsed = InCD ? mTime / mTotalTime : 1;
    ShowShare(Grows() ? elapsed : 1 - elapsed);
    if (InCD) return;
    // Reset before the call, so that a cooldown begun inside the callback keeps its start time.
    mTime = 0;
    mCallBack();
}

void GUIImageCD::SetCD(float usedTime, float totalTime, bool front, Action func, bool inCD) {
    InCD = inCD;
    mFront = front;
    Begin(usedTime, totalTime, std::move(func));
}

void GUIImageCD::ShowShare(float share) {
    if (const Ref<Image> image = GetComponent<Image>()) image->SetFillAmount(share);
}

void GUIImageProg::SetCD(float usedTime, float totalTime, Action func) {
    InCD = true;
    Begin(usedTime, totalTime, std::move(func));
}

float GUIImageProg::FullWidth() {
    if (!mWidth) mWidth = Rectangle()->SizeDelta().x;
    return *mWidth;
}

void GUIImageProg::ShowShare(float share) {
    Rectangle()->SetSizeDelta({share * FullWidth(), Rectangle()->SizeDelta().y});
}

Vector2 GUIImageSlider::FullSize() {
    if (!mFullSize) mFullSize = Rectangle()->SizeDelta();
    return *mFullSize;
}

void GUIImageSlider::SetSlider(float slider) { Rectangle()->SetSizeDelta(Vector2::Scale(FullSize(), {slider, 1})); }

void GUIImageSlider::SetSliderByAnimator(int oldLevel, int newLevel, float oldSlider, float newSlider, float widthTime,
                                         Action func) {
    // From level 3 at 0.8 to level 5 at 0.3 takes 2 wraps, a distance of 2 + 0.3 - 0.8 = 1.5 bars.
    // A lower value at the same level counts as one wrap, which keeps the distance from being
    // negative for values between 0 and 1.
    const int wraps = std::max(newLevel - oldLevel, newSlider < oldSlider ? 1 : 0);
    mGrowth = Growth{oldSlider, newSlider, wraps + newSlider - oldSlider, widthTime / 1000};
    mCallBack = std::move(func);
    SetSlider(oldSlider);
}

void GUIImageSlider::SetSkillStarTime(float start, float end, float time) {
    mGlide = Glide{start, end - start, time};
    SetHeight(start);
}

void GUIImageSlider::SetHeight(float y) { Rectangle()->SetAnchoredPosition({Rectangle()->AnchoredPosition().x, y}); }

void GUIImageSlider::OnFrame() {
    if (mGlide) {
        // A time of zero covers the whole distance in one frame instead of dividing by it.
        mGlide->covered += mGlide->distance * (mGlide->seconds > 0 ? Time::Delta() / mGlide->seconds : 1);
        SetHeight(mGlide->start + mGlide->covered);
        if (mGlide->covered >= mGlide->distance) mGlide.reset();
    }
    if (!mGrowth) return;
    mGrowth->covered += Time::Delta() / mGrowth->secondsPerBar;
    if (mGrowth->covered < mGrowth->distance) return SetSlider(Math::Repeat(mGrowth->from + mGrowth->covered, 1));
    // Set directly, because Repeat would turn a full bar, 1, into an empty one.
    SetSlider(mGrowth->to);
    mGrowth.reset();
    mCallBack();
}

void UIValueChange::StartValue(float curValue, float aimValue, float addValue, Delegate<void(float)> func) {
    mValue = curValue;
    mAimValue = aimValue;
    mAddValue = addValue;
    mFunc = std::move(func);
    mPlay = true;
}

void UIValueChange::OnFrame() {
    if (!mPlay) return;
    mValue = std::min(mValue + mAddValue, mAimValue);
    mPlay = mValue < mAimValue;
    mFunc(mValue);
}

}  // namespace kage
