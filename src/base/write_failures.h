// How many writes of files have failed in this process, on any thread: the game tells the player by it that what it
// stores is not being kept.
#pragma once

#include <cstdint>

namespace kage {

// Grows with each failure that WriteFile, AppendToFile or MoveFile logs.
uint64_t WriteFailureCount();
// Of those, the ones that found the device or the user's quota full.
uint64_t NoRoomWriteFailureCount();

}  // namespace kage
