// A typeface. Characters that it lacks come from the default face, and failing that from the CJK one.
#pragma once

#include <memory>
#include <string>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/shared.h"

namespace kage {

namespace detail {
class FontFace;
}

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class Font {
public:
    NO_SCRIPT explicit Font(std::unique_ptr<detail::FontFace> face);
    Font(const Font&) = delete;
    ~Font();

    // From a TrueType or OpenType file; nothing if it is not one.
    static Shared<Font> FromBytes(Bytes file);
    // What a label without a font uses. Nothing, after one error, on a machine without the system fonts.
    static Shared<Font> Default();
    static Shared<Font> Fallback();

    NO_SCRIPT detail::FontFace& Face() const { return *mFace; }

private:
    std::unique_ptr<detail::FontFace> mFace;
};

}  // namespace kage
