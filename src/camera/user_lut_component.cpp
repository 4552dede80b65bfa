/*
 * Sets up an uber material to grade the picture by lookup strips: day, and on request night and
 * rainy day, picked or mixed by keywords. Each strip is handed over twice, as it is and as a finer
 * version that Fine builds through Spread and keeps in a cache. Prepare reads the model and its
 * day strip unchecked, so it may run only after active() has said yes. The rain crossfade is
 * carried from call to call and moves by frame time, so a second call in one frame would double
 * its speed.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "camera/box_rain.h"
#include "camera/image_effect_behaviour.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "scene/day_night.h"

namespace kage {
namespace {

// The crossfade into and out of the rainy day lookup, in units a second: 2/3 s each way.
constexpr float kRainFadeRate = 1.5f;

// From 0, full day, to 1, full night; with no DayNight, or one switched off, it stays day.
float NightBlend() {
    const Ref<DayNight> dayNight = DayNight::Instance();
    return dayNight && dayNight->Enabled() ? dayNight->blend : 0;
}

// The strip's 32 slices of 32 x 32, spread over 256 slices, one for each level of blue, laid out 16 by 16. A strip of
// another size or format is read as if stretched over 1024 x 32.
void Spread(const Texture& strip, Texture& fine) {
    constexpr int kSlice = 32, kSlices = 32, kAcross = UserLutComponent::kFineSide / kSlice;
    // Size and format must both match before the bytes are indexed directly, four to a texel;
    // anything else goes through GetPixel.
    const bool exact = strip.Width() == UserLutComponent::kLutWidth && strip.Height() == UserLutComponent::kLutHeight &&
                       strip.Format() == PixelFormat::Rgba8;
    const ByteView from = strip.Pixels();
    const auto texel = [&](int x, int y) -> std::array<float, 4> {
        if (exact) {
            const uint8_t* bytes = &from[(y * UserLutComponent::kLutWidth + x) * 4];
            return {static_cast<float>(bytes[0]), static_cast<float>(bytes[1]), static_cast<float>(bytes[2]),
                    static_cast<float>(bytes[3])};
        }
        // Nearest texel by whole-number scaling: in a strip of 256 x 16, x = 1023 reads column 255
        // and y = 31 reads row 15, so the last texel is reached but not passed.
        const Color color = strip.GetPixel(x * strip.Width() / UserLutComponent::kLutWidth,
                                           y * strip.Height() / UserLutComponent::kLutHeight);
        return {color.r * 255, color.g * 255, color.b * 255, color.a * 255};
    };
    const std::span<uint8_t> to = fine.EditPixels();
    for (int level = 0; level < UserLutComponent::kFineLevels; ++level) {
        // Level 100 falls at 100 * 31 / 255 = 12.16, so it mixes slice 12 with 16% of slice 13 and
        // lands in column 4, row 6 of the grid, at pixel (128, 192). Level 255 falls on slice 31
        // itself, where upper is held back so as not to read past the strip.
        const float slice = static_cast<float>(level) * (kSlices - 1) / (UserLutComponent::kFineLevels - 1);
        const int lower = static_cast<int>(slice), upper = std::min(lower + 1, kSlices - 1);
        const float share = slice - static_cast<float>(lower);
        const int cellX = level % kAcross * kSlice, cellY = level / kAcross * kSlice;
        for (int green = 0; green < kSlice; ++green) {
            for (int red = 0; red < kSlice; ++red) {
                const std::array<float, 4> a = texel(lower * kSlice + red, green);
                const std::array<float, 4> b = texel(upper * kSlice + red, green);
                uint8_t* out = &to[((cellY + green) * UserLutComponent::kFineSide + cellX + red) * 4];
                for (int channel = 0; channel < 4; ++channel) {
                    // Rounded rather than cut off: 10 and 14 at a share of 0.4 give 11.6, stored
                    // as 12.
                    out[channel] = static_cast<uint8_t>(
                        std::clamp(std::lround(a[channel] + (b[channel] - a[channel]) * share), 0L, 255L));
                }
            }
        }
    }
}

}  // namespace

const Shared<Texture>& UserLutComponent::Fine(FineLut& cache, const Shared<Texture>& lut) {
    const ByteView pixels = lut->Pixels();
    // The bytes are compared as well as the texture, so a strip edited in place is spread again.
    if (cache.fine && cache.source == lut && std::ranges::equal(cache.pixels, pixels)) return cache.fine;
    cache.source = lut;
    cache.pixels.assign(pixels.begin(), pixels.end());
    if (!cache.fine) {
        cache.fine = MakeShared<Texture>(kFineSide, kFineSide);
        cache.fine->wrap = TextureWrap::Clamp;
        cache.fine->name = "FineUserLut";
    }
    Spread(*lut, *cache.fine);
    return cache.fine;
}

bool UserLutComponent::active() const {
    if (!model || !model->enabled() || !context || context->interrupted()) return false;
    const Shared<Texture>& day = model->settings().lutDay;
    // Only the day strip must have the exact size; night and rain strips of other sizes are
    // resampled by Spread.
    return day && day->Width() == kLutWidth && day->Height() == kLutHeight;
}

// Keywords are only switched on here, so one left from an earlier call stays on unless the caller
// clears it.
void UserLutComponent::Prepare(Material& uber, bool useDayNight) {
    const UserLutModel::Settings& luts = model->settings();
    uber.EnableKeyword(keyword);
    if (useDayNight) {
        if (luts.lutNight) {
            const float blend = NightBlend();
            // At exactly 1 the night strip is used alone, between the ends it is mixed with day,
            // and at 0 neither keyword is set.
            if (blend == 1) {
                uber.EnableKeyword(keywordNight);
            } else if (blend != 0) {
                uber.EnableKeyword(keywordBlend);
            }
            uber.SetTexture("_UserLutNight", luts.lutNight);
            uber.SetTexture("_UserLutNightFine", Fine(mFineNight, luts.lutNight));
            uber.SetFloat("_UserLutBlend", blend);
        }
        const Ref<BoxRain> rain = BoxRain::Instance();
        if (luts.lutDayRain && rain && rain->RainEnabled()) {
            const float blend = NightBlend();
            if (blend == 0) {
                uber.EnableKeyword(keywordDayRain);
            } else if (blend != 1) {
                uber.EnableKeyword(keywordDayRainBlend);
            }
            // Set again because the night block above is skipped when there is no night strip.
            uber.SetFloat("_UserLutBlend", blend);
            uber.SetTexture("_UserLutDayRain", luts.lutDayRain);
            uber.SetTexture("_UserLutDayRainFine", Fine(mFineDayRain, luts.lutDayRain));
            dayBlendToDayRain = std::clamp(dayBlendToDayRain + Time::Delta() * kRainFadeRate, 0.0f, 1.0f);
        } else {
            dayBlendToDayRain = std::clamp(dayBlendToDayRain - Time::Delta() * kRainFadeRate, 0.0f, 1.0f);
        }
        // Once the rain stops, the branch that hands over the fine rain strip no longer runs, so
        // it is set here for the fade back to day. At 0 and 1 there is nothing to mix.
        if (luts.lutDayRain && dayBlendToDayRain > 0 && dayBlendToDayRain < 1) {
            uber.SetTexture("_UserLutDayRainFine", Fine(mFineDayRain, luts.lutDayRain));
            uber.SetFloat("_UserLutDayBlendToDayRain", dayBlendToDayRain);
            uber.EnableKeyword(keywordDayBlendToDayRain);
        }
    }
    uber.SetTexture("_UserLutDay", luts.lutDay);
    uber.SetTexture("_UserLutDayFine", Fine(mFineDay, luts.lutDay));
}

}  // namespace kage
