// What bundles know of image files: each is a texture, with the sprite of all of it as a part.
#pragma once

#include <string_view>

namespace kage::detail {

inline constexpr std::string_view kImageExtensions[] = {".png", ".jpg"};
inline constexpr std::string_view kSpritePart = "sprite";

}  // namespace kage::detail
