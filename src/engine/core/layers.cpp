/*
 * Translates between layer numbers and names by searching one fixed table from the top. Numbers
 * without a row, such as 3, have no name, and Mask turns names into bits through the same search
 * as Find.
 */
#include "engine/core/layers.h"

namespace kage {
namespace {

struct NamedLayer {
    std::string_view name;
    int layer;
};

constexpr NamedLayer kNamedLayers[] = {
    {"Default", Layers::kDefault},
    {"IgnoreRaycast", Layers::kIgnoreRaycast},
    {"Water", Layers::kWater},
    {"UI", Layers::kUI},
    {"AirWall", 8},
    {"Ground", Layers::kGround},
    {"Player", Layers::kPlayer},
    {"Monster", 11},
    {"NPC", Layers::kNpc},
    {"HUD", 13},
    {"Build", Layers::kBuild},
    {"Preview", 15},
    {"Plant", 16},
    {"ModelView", 17},
    {"PreviewUI", 18},
    {"Effect", Layers::kEffect},
    {"InVisible", Layers::kInvisible},
    {"NpcContent", 22},
    {"AirWallCollision", 23},
    {"Talk", 24},
    {"CGNpc", 25},
};

}  // namespace

int Layers::Find(std::string_view name) {
    for (const NamedLayer& named : kNamedLayers) {
        if (named.name == name) return named.layer;
    }
    return -1;
}

std::string Layers::Name(int layer) {
    for (const NamedLayer& named : kNamedLayers) {
        if (named.layer == layer) return std::string(named.name);
    }
    return {};
}

int Layers::Mask(const List<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names) {
        // Each layer sets the bit of its own number: Water and UI give 1 << 4 | 1 << 5 = 16 + 32 =
        // 48. The test keeps the -1 of an unknown name out of the shift, where a negative count is
        // undefined.
        if (const int layer = Find(name); layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace kage
