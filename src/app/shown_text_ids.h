// Finds the labels on the screen that show a text id instead of a text, for runs that check what a player sees.
#pragma once

#include <string>
#include <string_view>

namespace kage {

// Whether `shown` is an id that a text look-up answered with itself, or the id of a row of a text table, shown in
// place of the row's text.
bool IsTextId(std::string_view shown);

// "path: text" for each visible label that shows a text id, one a line; empty when there is none.
std::string LabelsShowingTextIds();

}  // namespace kage
