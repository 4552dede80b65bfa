// Any chat text is composed without a failure, and its sprites and links point into the text that comes out.
// Links: ui/widgets/internal/inline_markup.cpp
#include "base/text.h"
#include "fuzzer.h"
#include "ui/widgets/internal/inline_markup.h"

namespace kage {

namespace {

// Runs arbitrary text through the markup functions with a tiny catalogue, so that sprites, links
// and styles can turn up without game data. Fuzz composes the text in two ways, and CheckIndices
// holds the positions in each result against the composed text, counting four vertices to a UTF-16
// unit. The remaining calls have only to return, except StepEmoji, whose result is compared.
class SmallCatalogue : public markup::Catalogue {
    const SpriteInforGroup* FindGroup(int atlas, std::string_view tag) const override {
        return atlas == 0 && tag.starts_with('e') ? &mGroup : nullptr;
    }
    const HrefInfor* FindStyle(int number, std::string_view type) const override {
        // The length of the type picks the style: an empty type gives the first, two characters
        // the third, longer ones none.
        return number == -1 && type.size() < mStyles.size() ? &mStyles[type.size()] : nullptr;
    }

    SpriteInforGroup mGroup;
    std::array<HrefInfor, 3> mStyles{{{"", "{", ""}, {"", "[{0}]", "red"}, {"", "[#e]{0}", ""}}};
};

void CheckIndices(const markup::Output& output) {
    const std::u16string units = ToUtf16(output.text);
    // Vertex 40 means unit 10, where the placeholder has to begin. A start past the end makes
    // compare throw.
    for (const markup::Output::Sprite& sprite : output.sprites)
        Check(units.compare(sprite.vertex / 4, 5, u"<quad") == 0, "a sprite is at its placeholder");
    int previousEnd = 0;
    for (const HrefInfo& link : output.links) {
        Check(previousEnd <= link.startIndex && link.startIndex <= link.endIndex, "links are in order");
        previousEnd = link.endIndex;
    }
    Check(previousEnd <= 4 * std::ssize(units), "links end inside the text");
}

}  // namespace

void Fuzz(ByteView input) {
    static const SmallCatalogue catalogue;
    const std::string_view text = AsText(input);
    const markup::Output output = markup::ComposeTags(markup::Indent(2, 24), text, catalogue);
    CheckIndices(output);
    CheckIndices(markup::ComposeAnchors("", text));

    markup::ForMeasuring(text, catalogue);
    markup::Simplify(text, catalogue, "face");
    markup::LinksOf(text);
    List<int> used;
    markup::RestoreLinks(text, output.links, used);
    const std::string stepped = markup::StepEmoji(text, [](std::string_view) { return 12; });
    Check(Contains(text, "emoji_") || stepped == text, "only emoji are stepped");
}

}  // namespace kage
