#include "social/internal/chat_text.h"

#include <vector>

#include "base/any.h"
#include "base/text.h"
#include "config/core/text_rewriting.h"
#include "net/transport/var_list.h"

namespace kage::chat_text {

std::string Wire(const VarList& list, int index) { return DecodeUtf8(AsBytes(list.Text(index))); }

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
