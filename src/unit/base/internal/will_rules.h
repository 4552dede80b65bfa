// The arithmetic of the will gauge, over plain values.
#pragma once

namespace kage {

// The NPC types whose will bar refills (GameDefine.NORMAL_NPC_TYPE).
constexpr int kNpcTypeBoss = 3;
constexpr int kNpcTypeNormalBoss = 7;
constexpr int kNpcTypeWorldBoss = 15;
// The refill is paced at this rate when the engine has no target frame rate, as the engine's own default.
constexpr int kWillDefaultFps = 30;

// current / max, or 0 for a gauge without a maximum, which the bars would otherwise draw from NaN.
float WillRate(float current, float max);
// The will added per frame so that an empty gauge of `max` refills in `addTime` milliseconds at `targetFps`.
float WillFrameAdd(int max, int addTime, int targetFps);
// Whether an NPC of that type refills its will on its tick.
bool WillRefills(int npcType);

}  // namespace kage
