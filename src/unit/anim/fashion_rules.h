// The rules that dress a model from the costume tables, as free functions over rows and text: the walk along a
// chain of part rows, the points that take a costume's colour, and which jewelry to take off and put on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Any;
class Material;
class SceneObject;
class SceneTransform;
struct FashionJewelrysItem;
struct FashionPartItem;

namespace fashion {

// The comma-separated integers of `text`; an entry that is not a number counts as 0.
List<int> SplitIds(std::string_view text);

// The plain suit that a ninja's model may wear under its costume, an object of this name below the model's root. It
// shows only while the piece it lies under is hidden: under a whole piece it would be one more skinned draw per unit
// that nobody sees. A model starts with it inactive, and whatever shows or hides costume pieces keeps it in step.
inline constexpr std::string_view kUnderSuit = "Under";
// The costume piece below the model's root that the suit lies under.
inline constexpr std::string_view kUnderSuitCover = "Body";
// Activates the suit below `model` exactly while its cover is inactive; nothing for a model without both.
void ShowUnderSuit(const Ref<SceneObject>& model);

// Visits the rows that follow `start` along its `child` links. The chain ends at a link of 0, at a row the table
// lacks, at a row of the start's `subId`, and at a row already visited, so that a loop in the table cannot hang.
void WalkPartChain(const FashionPartItem& start, const std::function<void(const FashionPartItem&)>& visit);

// Visits the point path of every part that takes the colour of costume `fashionId` on `job`'s model: each row of
// each colour part and the rows of its chain. A colour part without rows for the job ends the whole walk.
void ForEachColorPoint(int fashionId, int job, const std::function<void(const std::string&)>& visit);

// What a new jewelry text asks of the `worn` list, which it updates: the ids to put on and those to take off. The ids
// kept are listed in reverse of their worn order, then those to put on; the previews rely on that order.
struct JewelryChange {
    Shared<List<int>> putOn;
    Shared<List<int>> putOff;
};
JewelryChange DiffJewelry(std::string_view parts, Shared<List<int>>& worn);

// The renderer at `path` below the model draws `material`; nothing without the point or its skinned renderer.
void SetPointMaterial(const Ref<SceneObject>& model, std::string_view path, Shared<Material> material);

// The point below the model that jewelry of `part` hangs on for `job`; none without the model or the point's row.
Ref<SceneTransform> FindJewelryPoint(const Ref<SceneObject>& model, int job, int part);
// Hangs a jewelry model on its point at the row's offset and turn for `job`, its hierarchy on `layer`. A row without
// an entry for the job sits at the point itself.
void HangJewelry(const Ref<SceneObject>& go, const Ref<SceneTransform>& point, const FashionJewelrysItem& item, int job,
                 int layer);
// The answer to a jewelry load with the user object [path, row]: a copy of the template named after its path, handed
// on with its row. Nothing without an asset or a full user object.
void CompleteJewelryLoad(const Any& asset, const Any& user,
                         const std::function<void(Ref<SceneObject>, Shared<FashionJewelrysItem>)>& putOn);

// A copy of the template at `path`: the oldest in the pool, else one made from the template loaded at once and named
// after the path so that it goes back to the pool under it. None when the asset is missing.
Ref<SceneObject> TakeOrLoad(const std::string& path);
// The object goes back to the pool.
void GiveBack(const Ref<SceneObject>& go);
// The first object hung on `point` goes back to the pool.
void GiveBackFirstChild(const Ref<SceneTransform>& point);

}  // namespace fashion
}  // namespace kage
