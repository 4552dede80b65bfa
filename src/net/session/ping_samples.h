// The last round trips to the server that the time sync measured, in milliseconds, which GameTools shows.
#pragma once

namespace kage::ping_samples {

// Longer trips count as the longest; only the last ten are kept.
void Add(int milliseconds);
// The newest, or a nominal figure before the first.
int Last();
// Of those kept, or 0 before the first.
int Mean();

}  // namespace kage::ping_samples
