// Text helpers of the chat receive side. Text from the server or from players is never used as a format: only table
// templates are filled, and the pieces put into them are taken as they are.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/list.h"

namespace kage {

class VarList;

namespace chat_text {

// The most UTF-16 units of one text of a chat message that the client keeps and lays out: far more than a player
// types (the chat window takes 80), and as much as one line may cost the box, its lists and the chat window.
inline constexpr int kLongestText = 1000;

// The string at `index`, with malformed UTF-8 shown as U+FFFD; empty past the end or for another kind. A longer text
// than kLongestText is cut to one unit less and ends in an ellipsis.
std::string Wire(const VarList& list, int index);
// Whether the text table itself holds the id, so that its text is a template of ours.
bool IsTableText(std::string_view id);
bool IsSystemTableText(std::string_view id);
// The piece after the first `mark`, up to the next one.
std::string PieceAfter(std::string_view text, char mark);
// Fills a template by position; the arguments are not parsed.
std::string Fill(std::string_view format, const List<std::string>& arguments);
// One of our own line templates, whose square brackets are markup of the rich text and stay as they are.
std::string FillLine(std::string_view format, const List<std::string>& arguments);
// "[2#channel{0}]{1}" without reading the text as a format.
std::string SystemLine(int channel, std::string_view text);
// The line as the chat box's row writes it: each channel badge "[2#channel{0}]" whose sprite `hasSprite` does not
// know (it is given "channel{0}") becomes its word in brackets and a blank, the text of "LT_Channel_Badge_{0}" (the
// channel's number when the table has none). A badge with a sprite stays, to show as the sprite.
std::string WordBadges(std::string_view line, const std::function<bool(std::string_view tag)>& hasSprite);

}  // namespace chat_text
}  // namespace kage
