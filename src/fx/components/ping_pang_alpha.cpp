#include "fx/components/ping_pang_alpha.h"

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"

namespace kage {
namespace {

// The fades step as if at this many frames a second, whatever the real rate.
constexpr float kAssumedFrameRate = 30;

// A length of 0 or less completes its fade in one frame.
float StepOf(float duration) { return duration > 0 ? 1 / (duration * kAssumedFrameRate) : 1; }

}  // namespace

void PingPangAlpha::OnFirstFrame() {
    mGroup = GetComponent<CanvasGroup>();
    mStartTime = static_cast<float>(Time::RealNow());
}

void PingPangAlpha::OnFrame() {
    const float now = static_cast<float>(Time::RealNow());
    if (!defaultRun || !mGroup || now - mStartTime < delay) return;
    if (is_inc) {
        if (now - mInc_InterValTime < inc_interval) return;
        mGroup->SetAlpha(mGroup->Alpha() + StepOf(inc_duration));
        if (mGroup->Alpha() < 1) return;
        is_inc = false;
        mDec_InterValTime = now;
    } else {
        if (now - mDec_InterValTime < dec_interval) return;
        mGroup->SetAlpha(mGroup->Alpha() - StepOf(dec_duration));
        if (mGroup->Alpha() > 0) return;
        is_inc = true;
        mInc_InterValTime = now;
    }
}

}  // namespace kage
