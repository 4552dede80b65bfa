// The arithmetic of the combat screen's gauges and medicine cooldowns, as free functions over values.
#pragma once

#include <cstdint>
#include <optional>

namespace kage::gauges {

// The anger gauge reads full at this share of the maximum; the anger button still waits for all of it.
inline constexpr float kAngerFullShare = 0.98f;
// The server clock in milliseconds, folded as the cooldown widgets count it.
inline constexpr int64_t kFoldMs = 10'000'000;

// The anger fill, 0 when the maximum and its bonus leave nothing to fill against; the image clamps it to 0..1.
float AngerFill(int ang, int maxAng, int maxAngAdd);
// exp / need, with a need below 1 replaced by exp + 1 (written back).
float ExperienceShare(int64_t exp, int64_t& need);
// The share in whole per cent, cut toward zero.
int ExperiencePercent(float share);

// A medicine cooldown in the widgets' folded seconds: at most the item's own length is shown, its fill measured
// against the record's full length.
struct MedicineCooldown {
    float current;
    float finish;
    float length;
};
// Nothing when it has already ended.
std::optional<MedicineCooldown> MedicineCooldownOf(int64_t nowMs, int64_t endMs, int64_t fullMs, int64_t itemMs);

}  // namespace kage::gauges
