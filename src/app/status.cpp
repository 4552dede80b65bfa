/*
 * Counts frames over a window of at least updateInterval real seconds, then turns the count into a
 * rate and, while the status switch is on, writes it to the label beside it.
 */
#include "app/status.h"

#include "base/numbers.h"
#include "common/global_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"

namespace kage {

void Status::OnFirstFrame() {
    mLastInterval = Time::RealNow();
    // This frame's OnFrame follows with no time gone by.
    mFrames = -1;
    ShowStatus(GlobalData::isStatus());
}

void Status::ShowStatus(bool show) {
    if (const Ref<TextLabel> label = GetComponent<TextLabel>()) label->SetEnabled(show);
}

void Status::OnFrame() {
    ++mFrames;
    const double now = Time::RealNow();
    if (now <= mLastInterval + updateInterval) return;

    mFPS = static_cast<float>(mFrames / (now - mLastInterval));
    mFrames = 0;
    mLastInterval = now;
    if (const Ref<TextLabel> label = GetComponent<TextLabel>(); label && GlobalData::isStatus()) {
        // The floor keeps a rate of zero from dividing by zero; 50 frames a second give 20.0ms.
        const float milliseconds = 1000 / std::max(mFPS, 0.00001f);
        label->SetText(fmt::format("{}ms {}FPS", FormatNumber(milliseconds, "F1"), FormatNumber(mFPS, "F2")));
    }
}

}  // namespace kage
