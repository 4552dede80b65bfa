// The markup of chat and other rich text, as functions over texts. "[0#smile]" is a sprite of atlas 0, and
// "[-1#content_type_param]" a link. Any player writes these texts, so whatever cannot be read is literal text, and
// every scan takes linear time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "ui/widgets/rich_text_data.h"

namespace kage {

namespace markup {

// What tags can refer to. Each gives null for what it does not know.
class Catalogue {
public:
    virtual const SpriteInforGroup* FindGroup(int /*atlas*/, std::string_view /*tag*/) const { return nullptr; }
    virtual const HrefInfor* FindStyle(int /*number*/, std::string_view /*type*/) const { return nullptr; }
};

// A text ready for layout. Indices are of vertices: four for each UTF-16 unit.
struct Output {
    struct Sprite {
        int vertex = 0;
        SpriteTagInfo info;
    };

    std::string text;
    List<Sprite> sprites;
    List<HrefInfo> links;
};

// A blank in front of a text, `indent` times as wide as the font is high; nothing unless that is positive.
std::string Indent(float indent, int fontSize);

// Replaces sprite tags by placeholders, and links by their styled content.
Output ComposeTags(std::string_view indent, std::string_view text, const Catalogue& catalogue);
// Replaces each "<a href=target>words</a>" by its words.
Output ComposeAnchors(std::string_view indent, std::string_view text);
// Not quite the text that is shown, but the one that the sizes of chat bubbles are tuned to.
std::string ForMeasuring(std::string_view text, const Catalogue& catalogue);

// Moves each "emoji_<id>_<frame>" on by a frame. `frameCount` is asked with "emoji_<id>".
std::string StepEmoji(std::string_view text, const std::function<int(std::string_view)>& frameCount);

// With indices in UTF-16 units. A tag that omits its number, type or parameter has that of the tag before it.
List<HrefInfo> LinksOf(std::string_view text);
// Links become "[content]", and the sprites that the catalogue knows "[spriteName]".
std::string Simplify(std::string_view text, const Catalogue& catalogue, std::string_view spriteName);
// What stands in each pair of square brackets that holds no blank.
List<std::string> Bracketed(std::string_view text);
// Drops the blanks and turns each "[content]" back into the tag of one of `links`, whose index joins `used`.
std::string RestoreLinks(std::string_view text, const List<HrefInfo>& links, List<int>& used);
// Takes off the wrapper that RestoreLinks adds.
std::string Unwrap(std::string_view text);

}  // namespace markup

}  // namespace kage
