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
constexpr std::string_view kBadgeOpening = "[2#channel";
// Where a badge's sprite tag ("channelN") starts, after its atlas number.
constexpr size_t kBadgeTagAt = std::string_view("[2#").size();
constexpr std::string_view kBadgeWordPrefix = "LT_Channel_Badge_";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

std::string WordBadges(std::string_view line, const std::function<bool(std::string_view tag)>& hasSprite) {
    std::string worded;
    size_t from = 0;
    for (size_t at = line.find(kBadgeOpening); at != line.npos; at = line.find(kBadgeOpening, at + 1)) {
        size_t end = at + kBadgeOpening.size();
        while (end < line.size() && IsDigit(line[end])) ++end;
        if (end == at + kBadgeOpening.size() || end == line.size() || line[end] != ']') continue;
        const std::string channel(line.substr(at + kBadgeOpening.size(), end - at - kBadgeOpening.size()));
        if (hasSprite && hasSprite(line.substr(at + kBadgeTagAt, end - at - kBadgeTagAt))) {
            at = end;
            continue;
        }
        const std::string id = std::string(kBadgeWordPrefix) + channel;
        worded.append(line.substr(from, at - from));
        worded += "[" + (IsTableText(id) ? TextData::GetText(id) : channel) + "] ";
        from = end + 1;
        at = end;
    }
    return worded.append(line.substr(from));
}

}  // namespace kage::chat_text
