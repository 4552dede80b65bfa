#include "social/internal/chat_text.h"

#include <vector>

#include "base/any.h"
#include "base/text.h"
#include "config/core/text_data.h"
#include "config/core/text_rewriting.h"
#include "net/transport/var_list.h"

namespace kage::chat_text {

namespace {

// Marks a text that was cut.
constexpr std::string_view kCutMark = "\u2026";
// A UTF-8 character takes at most this many bytes for each of its UTF-16 units.
constexpr size_t kMostBytesPerUnit = 3;

}  // namespace

std::string Wire(const VarList& list, int index) {
    const std::string_view raw = list.Text(index);
    // Bytes beyond what the longest text could take are never decoded.
    std::string text = DecodeUtf8(AsBytes(raw.substr(0, kLongestText * kMostBytesPerUnit + kMostBytesPerUnit)));
    if (Utf16Length(text) <= kLongestText) return text;
    // The cut falls before a character, never between the two units of one, and leaves a unit for the mark.
    size_t end = 0;
    for (int units = 0; end < text.size();) {
        size_t next = end;
        units += NextCodePoint(text, next) > 0xFFFF ? 2 : 1;
        if (units > kLongestText - 1) break;
        end = next;
    }
    text.resize(end);
    return text + std::string(kCutMark);
}

std::string PieceAfter(std::string_view text, char mark) {
    const size_t first = text.find(mark);
    if (first == text.npos) return "";
    const std::string_view rest = text.substr(first + 1);
    return std::string(rest.substr(0, rest.find(mark)));
}

std::string Fill(std::string_view format, const List<std::string>& arguments) {
    return FillLine(WithRichMarkup(std::string(format)), arguments);
}

std::string FillLine(std::string_view format, const List<std::string>& arguments) {
    std::vector<Any> values;
    for (const std::string& argument : arguments) values.emplace_back(argument);
    return FormatList(format, values);
}

std::string SystemLine(int channel, std::string_view text) {
    return "[2#channel" + std::to_string(channel) + "]" + std::string(text);
}

}  // namespace kage::chat_text
