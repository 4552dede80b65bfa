// A stat as its bar shows it: the current value and the total that the bar fills against, read from a replicated
// object. Every bar and number of HP or MP reads it through here, so that all of them agree on what a missing total
// means.
#pragma once

#include <cstdint>

#include "base/annotations.h"

namespace kage {

class GameObj;

struct NO_SCRIPT StatValue {
    int64_t current = 0;
    // The sum as the server sent it, 0 while it has sent none.
    int64_t total = 0;

    // A total of 0 (not sent yet, or never sent for this kind of unit) is shown and divided as 1, so a bar fills by
    // the current value alone and nothing divides by zero.
    int64_t ShownTotal() const { return total == 0 ? 1 : total; }
    // A gauge that needs a real total (a plate's bar, the near-death share) reads nothing without one.
    bool HasTotal() const { return total > 0; }
    // The bar's fill, not clamped: an image clamps it itself.
    double Fill() const { return static_cast<double>(current) / static_cast<double>(ShownTotal()); }
};

// "Hp" over "MaxHp" + "MaxHpAdd"; "Mp" over "MaxMp" + "MaxMpAdd". The server sends these as 32- or 64-bit integers,
// and either width reads without an error.
StatValue HpOf(const GameObj& data);
StatValue MpOf(const GameObj& data);

}  // namespace kage
