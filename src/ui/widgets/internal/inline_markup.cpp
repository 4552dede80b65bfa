/*
 * Finds tags, anchors and brackets in a text and builds new texts from what lies around them. The
 * scanners give views in order from left to right, and a Remainder hands out the text between
 * them. A piece that is not understood is simply not taken, so it comes out later as literal text.
 * The Writer counts UTF-16 units as it appends, which gives sprites and links their vertex
 * indices.
 */
#include "ui/widgets/internal/inline_markup.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"

namespace kage {

namespace markup {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kWrapperStart = "<a attr='clj'>";
constexpr std::string_view kAnchorEnd = "</a>";

// Its views point into the scanned text, which must outlive them.
struct Tag {
    std::string_view whole;
    // Absent in "[#name]".
    std::optional<int> number;
    std::string_view name;
};

// Walks a text from left to right, handing out what lies between the pieces that are replaced.
class Remainder {
public:
    explicit Remainder(std::string_view text) : mText(text) {}

    // `piece` is a part of what remains, and is skipped.
    std::string_view TakeUpTo(std::string_view piece) {
        // The distance is taken between pointers, so the piece must be a view into the same
        // buffer, and pieces must come in their order in the text.
        const std::string_view before = mText.substr(0, piece.data() - mText.data());
        mText.remove_prefix(before.size() + piece.size());
        return before;
    }
    std::string_view Rest() const { return mText; }

private:
    std::string_view mText;
};

// Leaves out the tags whose number is a lone "-" or too large.
List<Tag> TagsOf(std::string_view text) {
    List<Tag> tags;
    for (size_t open = text.find('['); open != kNone; open = text.find('[', open + 1)) {
        // Skips the sign and the digits. In "[-1#Bob_0_7]" the digits start at 2 and the "#" is at
        // 3, which gives the number -1 and the name "Bob_0_7".
        const size_t hash = text.find_first_not_of("0123456789", open + (text.substr(open).starts_with("[-") ? 2 : 1));
        if (hash == kNone || text[hash] != '#') continue;
        // The search starts one character into the name, so a name is never empty: "[0#]]" has the
        // name "]".
        const size_t close = text.find(']', hash + 2);
        // No later tag could be closed either, and to go on would search the same rest again for
        // each "[".
        if (close == kNone) break;
        const std::string_view digits = text.substr(open + 1, hash - open - 1);
        const std::optional<int> number = TryParseInt(digits);
        if (number || digits.empty())
            tags.Add({text.substr(open, close + 1 - open), number, text.substr(hash + 1, close - hash - 1)});
        // Goes on after the tag, so tags never overlap. A "[" inside a name is part of it:
        // "[0#a[1#b]" is one tag.
        open = close;
    }
    return tags;
}

// The first `stop` or white space from `offset` on.
size_t EndOfWord(std::string_view text, size_t offset, char stop) {
    while (offset < text.size() && text[offset] != stop) {
        size_t next = offset;
        // Steps by whole code points, so that white space outside ASCII ends the word too.
        if (IsWhiteSpace(NextCodePoint(text, next))) break;
        offset = next;
    }
    // This is the end of the text if nothing stopped the scan, so callers must check that the stop
    // stands here.
    return offset;
}

// With their brackets.
List<std::string_view> BracketsOf(std::string_view text) {
    List<std::string_view> brackets;
    for (size_t open = text.find('['); open != kNone;) {
        // A "]" right after the "[" counts as content, so "[]" alone is no bracket, and what is
        // inside one is never empty.
        const size_t close = EndOfWord(text, open + (text.substr(open).starts_with("[]") ? 2 : 1), ']');
        if (text.substr(close).starts_with(']')) brackets.Add(text.substr(open, close + 1 - open));
        // Resumes where the word ended, so each character is scanned once. A "[" within a word
        // does not start another bracket.
        open = text.find('[', close);
    }
    return brackets;
}

std::string_view Inside(std::string_view bracket) { return bracket.substr(1, bracket.size() - 2); }

// Pieces of a damaged text could join into other characters, and so shift every index after them.
std::string Repaired(std::string_view text) { return ToUtf8(ToUtf32(text)); }

std::string Styled(const HrefInfor& style, bool inColor, const std::string& content) {
    try {
        // The pattern goes into the colour tag as an argument, so its own placeholders are left
        // for Format to fill. If Format cannot read the pattern, the content is shown without a
        // style.
        return Format(inColor ? fmt::format("<color={}>{}</color>", style.color, style.formal) : style.formal, content);
    } catch (const FormatError&) {
        return content;
    }
}

class Writer {
public:
    explicit Writer(std::string_view start = {}) { Append(start); }

    // The vertex at which the next appended character begins: 8 after "ab".
    int Vertex() const { return 4 * mLength; }

    void Append(std::string_view text) {
        mOutput.text += text;
        // A character outside the basic plane counts as two units, and so as eight vertices.
        mLength += Utf16Length(text);
    }

    void AppendSprite(const Tag& tag, const SpriteInforGroup& group) {
        SpriteTagInfo info;
        info._ID = tag.number.value_or(0);
        info._Tag = tag.name;
        info._Size = {group.size * group.width, group.size * group.height};
        info._UV = group.listSpriteInfor.Get(0).uv;
        info._Offect = {group.offect.x, group.offect.y, 0};
        // Must come before the placeholder is appended, so that the index is that of the
        // placeholder's first quad.
        mOutput.sprites.Add({Vertex(), std::move(info)});
        Append(fmt::format("<quad size={} width={} height={}/>", FloatText(group.size), FloatText(group.width),
                           FloatText(group.height)));
    }

    // Looks for sprites only, so the words of a link cannot open another link.
    void AppendWithSprites(std::string_view text, const Catalogue& catalogue) {
        Remainder remainder(text);
        for (const Tag& tag : TagsOf(text)) {
            const SpriteInforGroup* group = catalogue.FindGroup(tag.number.value_or(0), tag.name);
            if (!group) continue;
            Append(remainder.TakeUpTo(tag.whole));
            AppendSprite(tag, *group);
        }
        Append(remainder.Rest());
    }

    // To be called once the link's words are appended, since the link ends at the present vertex,
    // which is itself outside it.
    void EndLink(int start, std::string type, std::string content, std::string param) {
        mOutput.links.Add({start, Vertex(), std::move(type), std::move(content), std::move(param), {}});
    }

    Output Finish(std::string_view rest) {
        Append(rest);
        return std::move(mOutput);
    }

private:
    Output mOutput;
    int mLength = 0;
};

}  // namespace

std::string Indent(float indent, int fontSize) {
    // LinkLabel hides the quad at vertex 0 on the same condition, so the two must change together.
    return indent > 0 ? fmt::format("<quad size={} width={} />", fontSize, FloatText(indent)) : "";
}

// A negative number makes a link, even without a style, and any other a sprite. Without a style,
// "Hi [-1#Bob_0_7]!" becomes "Hi Bob!" with a link of type "0" and parameter "7" from vertex 12 to
// 24.
Output ComposeTags(std::string_view indent, std::string_view raw, const Catalogue& catalogue) {
    // A named copy, because the tags and the remainder are views into it.
    const std::string text = Repaired(raw);
    Writer writer(indent);
    Remainder remainder(text);
    for (const Tag& tag : TagsOf(text)) {
        const int number = tag.number.value_or(0);
        if (number < 0) {
            writer.Append(remainder.TakeUpTo(tag.whole));
            // A name is never empty, so there is always a first part. Type and parameter may be
            // missing.
            const List<std::string> parts = Split(tag.name, '_');
            // Two blanks stand for the "_" that a name cannot hold here.
            const std::string content = Replace(parts[0], "  ", "_");
            const std::string type = parts.Get(1).empty() ? "0" : parts[1];
            const int start = writer.Vertex();
            if (const HrefInfor* style = catalogue.FindStyle(number, type)) {
                writer.AppendWithSprites(Styled(*style, !style->color.empty(), content), catalogue);
            } else {
                writer.Append(content);
            }
            writer.EndLink(start, type, content, parts.Get(2));
        } else if (const SpriteInforGroup* group = catalogue.FindGroup(number, tag.name)) {
            writer.Append(remainder.TakeUpTo(tag.whole));
            writer.AppendSprite(tag, *group);
        }
    }
    return writer.Finish(remainder.Rest());
}

Output ComposeAnchors(std::string_view indent, std::string_view raw) {
    constexpr std::string_view kAnchorStart = "<a href=";
    const std::string repaired = Repaired(raw);
    const std::string_view text = repaired;
    Writer writer(indent);
    Remainder remainder(text);
    for (size_t open = text.find(kAnchorStart); open != kNone; open = text.find(kAnchorStart, open + 1)) {
        const size_t target = open + kAnchorStart.size();
        const size_t targetEnd = EndOfWord(text, target, '>');
        // A target that is empty, or broken by white space before its ">", leaves the anchor as
        // literal text.
        if (targetEnd == target || !text.substr(targetEnd).starts_with('>')) continue;
        const size_t close = text.find(kAnchorEnd, targetEnd);
        if (close == kNone) break;

        writer.Append(remainder.TakeUpTo(text.substr(open, close + kAnchorEnd.size() - open)));
        const std::string words(text.substr(targetEnd + 1, close - targetEnd - 1));
        const int start = writer.Vertex();
        writer.Append(words);
        // The words are the content and the target the parameter: "<a href=x>go</a>" shows "go"
        // and reports "x".
        writer.EndLink(start, "URL", words, std::string(text.substr(target, targetEnd - target)));
        open = close;
    }
    return writer.Finish(remainder.Rest());
}

// Differs from ComposeTags on purpose of size: a missing type is not read as "0", double blanks
// stay, a style always gets its colour tag, and the placeholder has no height. Making the two
// alike would change the measured sizes.
std::string ForMeasuring(std::string_view text, const Catalogue& catalogue) {
    Writer writer;
    Remainder remainder(text);
    for (const Tag& tag : TagsOf(text)) {
        const int number = tag.number.value_or(0);
        if (number < 0) {
            writer.Append(remainder.TakeUpTo(tag.whole));
            const List<std::string> parts = Split(tag.name, '_');
            if (const HrefInfor* style = catalogue.FindStyle(number, parts.Get(1))) {
                writer.AppendWithSprites(Styled(*style, true, parts[0]), catalogue);
            } else {
                writer.Append(parts[0]);
            }
        } else if (const SpriteInforGroup* group = catalogue.FindGroup(number, tag.name)) {
            writer.Append(remainder.TakeUpTo(tag.whole));
            writer.Append(fmt::format("<quad size={} width={} />", FloatText(group->size), FloatText(group->width)));
        }
    }
    return writer.Finish(remainder.Rest()).text;
}

std::string StepEmoji(std::string_view text, const std::function<int(std::string_view)>& frameCount) {
    std::string stepped;
    Remainder remainder(text);
    for (const Tag& tag : TagsOf(text)) {
        if (!Contains(tag.name, "emoji_")) continue;
        // The name holds "emoji_", so there are at least two parts.
        const List<std::string> parts = Split(tag.name, '_');
        const int frame = IntOr(parts.Get(2));
        // With four frames, "emoji_3_02" becomes "emoji_3_03", and "emoji_3_04" goes back to
        // "emoji_3_01". A count of -1, for an unknown atlas, also gives frame 1.
        const int next = frame >= 0 && frame < frameCount("emoji_" + parts[1]) ? frame + 1 : 1;
        // The atlases name frame 10 "010".
        stepped += fmt::format("{}{}_{}_0{}", remainder.TakeUpTo(tag.name), parts[0], parts[1], next);
    }
    return stepped += remainder.Rest();
}

List<HrefInfo> LinksOf(std::string_view text) {
    List<HrefInfo> links;
    Remainder remainder(text);
    // Lives across the loop, so that a tag can inherit what it omits. In "a[-1#Bob_0_7]b[#Al]" the
    // links span 1 to 13 and 14 to 19, and the second has type "0" and parameter "7" too.
    HrefInfo link;
    int number = 0;
    for (const Tag& tag : TagsOf(text)) {
        // Sprite tags set the number as well, so a tag without one that follows a sprite is no
        // link.
        number = tag.number.value_or(number);
        if (number >= 0) continue;
        const List<std::string> parts = Split(tag.name, '_');
        link.startIndex = link.endIndex + Utf16Length(remainder.TakeUpTo(tag.whole));
        link.endIndex = link.startIndex + Utf16Length(tag.whole);
        link.content = parts[0];
        link.type = parts.Get(1, link.type);
        link.param = parts.Get(2, link.param);
        links.Add(link);
    }
    return links;
}

std::string Simplify(std::string_view text, const Catalogue& catalogue, std::string_view spriteName) {
    std::string simple;
    Remainder remainder(text);
    int number = 0;
    for (const Tag& tag : TagsOf(text)) {
        number = tag.number.value_or(number);
        if (number >= 0 && !catalogue.FindGroup(number, tag.name)) continue;
        // "[-1#Bob_0_7]" becomes "[Bob]".
        simple += fmt::format("{}[{}]", remainder.TakeUpTo(tag.whole),
                              number < 0 ? tag.name.substr(0, tag.name.find('_')) : spriteName);
    }
    return simple += remainder.Rest();
}

List<std::string> Bracketed(std::string_view text) {
    List<std::string> words;
    for (const std::string_view bracket : BracketsOf(text)) words.Add(std::string(Inside(bracket)));
    return words;
}

std::string RestoreLinks(std::string_view typed, const List<HrefInfo>& links, List<int>& used) {
    // An empty name matches no bracket, so it also marks a link as spent.
    List<std::string> names;
    // The typed text loses its blanks below, so the names must lose theirs to match.
    for (const HrefInfo& link : links) names.Add(Replace(link.content, " ", ""));

    const std::string text = Replace(typed, " ", "");
    std::string restored(kWrapperStart);
    Remainder remainder(text);
    for (const std::string_view bracket : BracketsOf(text)) {
        const int index = names.IndexOf(std::string(Inside(bracket)));
        if (index < 0) continue;
        // Each link serves one bracket. Links of the same name are used up in order, and a further
        // bracket of that name stays literal.
        names[index].clear();
        used.Add(index);
        const HrefInfo& link = links[index];
        // Writes the content with its own blanks: "hi [Bob]" becomes "hi[-1#Bob_0_7] " inside the
        // wrapper.
        restored += fmt::format("{}[-1#{}_{}_{}] ", remainder.TakeUpTo(bracket), link.content, link.type, link.param);
    }
    // The wrapper is added even if no bracket matched.
    return restored.append(remainder.Rest()).append(kAnchorEnd);
}

std::string Unwrap(std::string_view text) { return Replace(Replace(text, kWrapperStart, ""), kAnchorEnd, ""); }

}  // namespace markup

}  // namespace kage
