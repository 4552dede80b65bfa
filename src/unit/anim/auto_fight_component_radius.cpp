/*
 * Looks up how far auto-battle searches for enemies in a scene mode, from a setting parsed on
 * demand into one map that all components share.
 */
#include "app/tools/game_tools.h"
#include "base/map.h"
#include "base/text.h"
#include "config/core/game_data.h"
#include "unit/anim/auto_fight_component.h"

namespace kage {
namespace {

constexpr float kDefaultRadius = 15;

// "mode,radius;mode,radius…" of the setting; empty until a non-empty setting has been read.
Map<int, float>& Radii() {
    static Map<int, float> radii;
    return radii;
}

}  // namespace

float AutoFightComponent::GetSearchRadius(int sceneMode) {
    Map<int, float>& radii = Radii();
    if (radii.IsEmpty()) {
        const std::string setting = GameData::GetGameData("AutoFightSearchRange").value_or("");
        for (const std::string& entry : Split(setting, ';')) {
            const List<std::string> parts = Split(entry, ',');
            // With "1,20;3", mode 1 gets 20, the entry "3" is dropped for want of a radius, and
            // mode 3 falls back to 15.
            if (parts.Count() < 2) continue;
            radii.Set(GameTools::IntParse(parts[0]), GameTools::FloatParse(parts[1]));
        }
    }
    return radii.Get(sceneMode, kDefaultRadius);
}

float AutoFightComponent::GetSearchRadiusByEnum(int sceneMode) { return GetSearchRadius(sceneMode); }

}  // namespace kage
