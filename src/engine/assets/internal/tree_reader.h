// Builds the dormant trees that template and scene files describe.
#pragma once

#include "base/list.h"
#include "base/ref.h"

namespace kage {
class AssetImport;
class SceneObject;
}  // namespace kage

namespace kage::detail {

// Both throw Error, naming the object, and then leave nothing behind.
void ReadTemplate(AssetImport& import);
List<Ref<SceneObject>> ReadScene(AssetImport& import);

}  // namespace kage::detail
