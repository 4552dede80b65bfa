// What the mini map's topic files share: the player, the scene, and showing by activity or by scale.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Component;
class GameObj;
class RoleObject;
class SceneObject;

namespace mini_map {

// The whole map, which a tap on the mini map opens, and to which it hands the bell event that it shows.
inline constexpr std::string_view kWholeMap = "MapPanel";

// The server's object of the current scene, or none.
Shared<GameObj> CurrentScene();
int SceneProperty(std::string_view name);
void Raise(uint16_t event);
void Tip(std::string text);
void SetShown(const Ref<SceneObject>& object, bool shown);
void SetShownC(const Ref<Component>& component, bool shown);
bool IsShown(const Ref<SceneObject>& object);
bool IsShownC(const Ref<Component>& component);
void SetScaleShown(const Ref<Component>& component, bool shown);

}  // namespace mini_map
}  // namespace kage
