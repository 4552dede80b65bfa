// The 32 layers by which cameras and ray casts pick objects.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace kage {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kGround = 9;
    static constexpr int kBuild = 14;
    static constexpr int kPlayer = 10;
    static constexpr int kNpc = 12;
    static constexpr int kEffect = 19;
    static constexpr int kInvisible = 20;
    // The mask of every layer.
    static constexpr int kEverything = -1;

    // The layer of that name, or -1.
    static int Find(std::string_view name);
    // Empty for a layer without a name.
    static std::string Name(int layer);
    // A bit for each layer named; unknown names add none.
    static int Mask(const List<std::string>& names);
    static bool IsInMask(int layer, int mask) { return layer >= 0 && layer < kCount && (mask >> layer & 1) != 0; }
};

}  // namespace kage
