// What the own status view reads of units and scenes, shared by its topic files.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/any.h"
#include "base/ref.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;
class SceneObject;

namespace main_panel {

// The scene of the opening story, where the view shows a fixed fighting capacity and the story's head icon.
constexpr std::string_view kGuideScene = "10610000";
constexpr std::string_view kAutoGatherTimer = "AutoGatherTimer";

Ref<IUnitObject> Player();
Ref<IUnitObject> FindUnit(ObjID id);
bool InGuideScene();
// A server property of the unit, 0 without its object.
int64_t Property(const IUnitObject& unit, std::string_view name);
void SetShown(const Ref<SceneObject>& object, bool shown);
bool IsShown(const Ref<SceneObject>& object);

}  // namespace main_panel
}  // namespace kage
