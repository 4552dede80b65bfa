// The weapon points in a model's hands, as the units' weapon component and the creation model's both keep them: the
// numbered points below a hand, and which of them shows.
#pragma once

#include <functional>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"

namespace kage {

class SceneTransform;

namespace weapon_points {

// Visits the points "<prefix>1" up to "<prefix><count>" below `hand`, where count is the hand's number of children;
// a number that is missing is skipped.
void ForEachNumbered(const Ref<SceneTransform>& hand, std::string_view prefix,
                     const std::function<void(const Ref<SceneTransform>& point, int number)>& visit);

// Shows the point named `name` and hides every other one that shows, calling `hiding` on each just before.
void ShowOnly(const List<Ref<SceneTransform>>& points, std::string_view name,
              const std::function<void(const Ref<SceneTransform>&)>& hiding = {});
// Hides every point that shows, calling `hiding` on each just before.
void HideAll(const List<Ref<SceneTransform>>& points,
             const std::function<void(const Ref<SceneTransform>&)>& hiding = {});

}  // namespace weapon_points
}  // namespace kage
