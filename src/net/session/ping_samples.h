// The round trips of this engine's connections to the game server, in milliseconds: the last few, oldest first.
#pragma once

namespace kage {

// Keeps a sample, at most 2000, and forgets the oldest beyond ten.
void AddPingSample(int milliseconds);
// 50 before any sample.
int LastPingMs();
// 0 before any sample.
int MeanPingMs();

}  // namespace kage
