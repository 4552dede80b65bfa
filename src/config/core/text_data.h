// The localised texts.
#pragma once

#include <string>
#include <string_view>

namespace kage {

class TextData {
public:
    // A missing id comes back unchanged.
    static std::string GetText(std::string_view id);
    static std::string GetSystemText(std::string_view id);
};

}  // namespace kage
