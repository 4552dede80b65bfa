// What the small plates share: filling table formats with names that may come from the server, and the size of an
// icon by the camera's distance.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kage::hud_plate {

// Each "{n}" of `format` becomes the n-th value, literally: the values are never read as formats themselves, so a
// name holding braces shows as it is. A placeholder without a value is left in place.
inline std::string FillFormat(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (format[k] < '0' || format[k] > '9') digits = false;
                    index = index * 10 + static_cast<size_t>(format[k] - '0');
                }
                if (digits && index < values.size()) {
                    out += values.begin()[index];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

// 1 near the owner, down to 0.5 far away; a scene that sets no icon distance (0 or less) keeps icons whole.
inline float IconScale(float distance, float iconDistance) {
    if (iconDistance <= 0) return 1;
    return std::clamp(1 - (distance / iconDistance - 0.1f), 0.5f, 1.0f);
}

}  // namespace kage::hud_plate
