// The parameter text of the camera animations and how long they last.
#pragma once

#include <optional>
#include <string_view>

#include "base/numbers.h"
#include "base/text.h"

namespace kage {

struct CameraAnimParam {
    int id = 0;
    int frames = 0;
};

// "id,frames"; a text without a comma is none, and a part that is not a number reads as 0.
inline std::optional<CameraAnimParam> ParseCameraAnimParam(std::string_view param) {
    if (param.find(',') == std::string_view::npos) return std::nullopt;
    const List<std::string> parts = Split(param, ',');
    return CameraAnimParam{IntOr(Trim(parts[0])), parts.Count() > 1 ? IntOr(Trim(parts[1])) : 0};
}

// Frames are counted at the target frame rate, and at 30 a second when the engine sets none (0 or less).
inline float CameraAnimSeconds(int frames, int targetFrameRate) {
    constexpr int kFramesWithoutCap = 30;
    return static_cast<float>(frames) / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : kFramesWithoutCap);
}

}  // namespace kage
