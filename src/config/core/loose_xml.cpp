/*
 * Parses lenient XML in one pass, cutting pieces off the front of the text. ParseLooseXml tells
 * markup apart by its first characters and keeps a stack of open elements, whose top receives text
 * and children. The helpers share the convention that a missing end mark means the rest of the
 * text, so unfinished input ends the loop instead of failing.
 */
#include "config/core/loose_xml.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"

namespace kage {
namespace {

// Counts open elements without the document: the 64th level is accepted and the 65th throws.
constexpr size_t kMaxDepth = 64;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kNameEnds = " \t\r\n=/>";

// Each of these takes something off the front of `rest`.

bool Skip(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

// A length of npos, from a search that found nothing, takes all that is left. Removing the size of
// the piece, not `length`, keeps that within bounds.
std::string_view Take(std::string_view& rest, size_t length) {
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(taken.size());
    return taken;
}

void SkipBlanks(std::string_view& rest) { Take(rest, rest.find_first_not_of(kBlanks)); }
std::string_view TakeName(std::string_view& rest) { return Take(rest, rest.find_first_of(kNameEnds)); }

// What comes before `end`, which is taken too.
std::string_view TakeThrough(std::string_view& rest, std::string_view end) {
    const std::string_view taken = Take(rest, rest.find(end));
    Skip(rest, end);
    return taken;
}

// The rest of an opening tag. Says whether the element stays open.
bool TakeTag(std::string_view& rest, XmlElement& element) {
    element.name = TakeName(rest);
    while (!rest.empty() && !Skip(rest, ">")) {
        if (Skip(rest, "/>")) return false;
        const std::string_view name = TakeName(rest);
        if (name.empty()) {
            // The name is empty because a blank or a stray sign comes first. Dropping one
            // character guarantees that the loop moves on.
            rest.remove_prefix(1);
            continue;
        }
        SkipBlanks(rest);
        // In <a b=1 c=\"2\"> the value of b has no quote, so the next round takes the 1 for a
        // name, finds no equals sign and drops it. Only c is kept.
        if (!Skip(rest, "=")) continue;
        SkipBlanks(rest);
        if (rest.starts_with('"') || rest.starts_with('\'')) {
            const std::string_view quote = Take(rest, 1);
            // Runs to the same kind of quote, so the value may contain the other kind, or a >
            // sign.
            element.SetAttribute(name, std::string(TakeThrough(rest, quote)));
        }
    }
    return true;
}

}  // namespace

XmlElement ParseLooseXml(std::string_view text) {
    XmlElement document;
    // Only the innermost element gains children, so these stay valid.
    std::vector<XmlElement*> open{&document};
    while (!text.empty()) {
        // The longer openings must be tested before the plain <, which would match them too.
        if (Skip(text, "<?")) {
            TakeThrough(text, "?>");
        } else if (Skip(text, "<!--")) {
            TakeThrough(text, "-->");
        } else if (Skip(text, "<![CDATA[")) {
            open.back()->text += TakeThrough(text, "]]>");
        } else if (Skip(text, "</")) {
            if (open.size() == 1) throw FormatError("a closing tag has no open element");
            // The name is not compared: in <a><b></a> the closing tag ends b, and a stays open.
            TakeThrough(text, ">");
            open.pop_back();
        } else if (Skip(text, "<")) {
            if (open.size() > kMaxDepth) throw FormatError("elements are nested too deep");
            XmlElement& element = open.back()->AddChild("");
            if (TakeTag(text, element)) open.push_back(&element);
        } else {
            // The text does not start with < here, so at least one character is taken.
            open.back()->text += Take(text, text.find('<'));
        }
    }
    return document;
}

}  // namespace kage
