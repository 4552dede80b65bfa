/*
 * Opens typefaces from bytes or from two system paths, and wraps each opened face in a shared font
 * that owns it.
 */
#include "engine/canvas/font.h"

#include "base/log.h"
#include "engine/canvas/internal/font_face.h"

namespace kage {
namespace {

constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

Shared<Font> OpenSystemFont(const char* path) {
    if (auto face = detail::FontFace::Open(path)) return MakeShared<Font>(std::move(face));
    Log::Error("Cannot open the font {}", path);
    return nullptr;
}

}  // namespace

Font::Font(std::unique_ptr<detail::FontFace> face) : mFace(std::move(face)) {}
// Defined here because destroying the unique_ptr needs the complete FontFace, which the header
// only declares.
Font::~Font() = default;

Shared<Font> Font::FromBytes(Bytes file) {
    auto face = detail::FontFace::Open(std::move(file));
    return face ? MakeShared<Font>(std::move(face)) : nullptr;
}

Shared<Font> Font::Default() {
    // The static keeps the first call's result, even an empty one, so a missing file is neither
    // opened nor logged again.
    static const Shared<Font> font = OpenSystemFont(kDefaultFontPath);
    return font;
}

Shared<Font> Font::Fallback() {
    static const Shared<Font> font = OpenSystemFont(kFallbackFontPath);
    return font;
}

}  // namespace kage
