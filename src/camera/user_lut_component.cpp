#include "camera/box_rain.h"
#include "camera/image_effect_behaviour.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "scene/day_night.h"

namespace kage {
namespace {

// The crossfade into and out of the rainy day lookup, in units a second: 2/3 s each way.
constexpr float kRainFadeRate = 1.5f;

float NightBlend() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    return dayNight && dayNight->Enabled() ? dayNight->blend : 0;
}

}  // namespace

bool UserLutComponent::active() const {
    if (!model || !model->enabled() || !context || context->interrupted()) return false;
    const Shared<Texture>& day = model->settings().lutDay;
    return day && day->Width() == kLutWidth && day->Height() == kLutHeight;
}

void UserLutComponent::Prepare(Material& uber, bool useDayNight) {
    const UserLutModel::Settings& luts = model->settings();
    uber.EnableKeyword(keyword);
    if (useDayNight) {
        if (luts.lutNight) {
            const float blend = NightBlend();
            if (blend == 1) {
                uber.EnableKeyword(keywordNight);
            } else if (blend != 0) {
                uber.EnableKeyword(keywordBlend);
            }
            uber.SetTexture("_UserLutNight", luts.lutNight);
            uber.SetFloat("_UserLutBlend", blend);
        }
        const Ref<BoxRain> rain = BoxRain::Instance();
        if (luts.lutDayRain && rain && rain->Enabled()) {
            const float blend = NightBlend();
            if (blend == 0) {
                uber.EnableKeyword(keywordDayRain);
            } else if (blend != 1) {
                uber.EnableKeyword(keywordDayRainBlend);
            }
            uber.SetFloat("_UserLutBlend", blend);
            uber.SetTexture("_UserLutDayRain", luts.lutDayRain);
            dayBlendToDayRain = std::clamp(dayBlendToDayRain + Time::Delta() * kRainFadeRate, 0.0f, 1.0f);
        } else {
            dayBlendToDayRain = std::clamp(dayBlendToDayRain - Time::Delta() * kRainFadeRate, 0.0f, 1.0f);
        }
        if (luts.lutDayRain && dayBlendToDayRain > 0 && dayBlendToDayRain < 1) {
            uber.SetFloat("_UserLutDayBlendToDayRain", dayBlendToDayRain);
            uber.EnableKeyword(keywordDayBlendToDayRain);
        }
    }
    uber.SetTexture("_UserLutDay", luts.lutDay);
}

}  // namespace kage
