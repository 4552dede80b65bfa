// How the player is told that the disk of a store lacks room for the rest of a download, at start-up and in the
// background alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kage {

// Rounded up to the hundredth that the player is shown, so that a small need is not told as none.
float NeededMegabytes(int64_t neededBytes);

// The start-up strings' words for it, with the store's folder and the megabytes in their placeholders; empty where
// the strings, of an older content, lack them.
std::string NoRoomWords(std::string_view folder, float neededMegabytes);

}  // namespace kage
