// The sample's templates as the packer makes them, without packing the world: for tests that draw or tap one panel.
#pragma once

#include <initializer_list>
#include <string_view>

#include "base/ref.h"

namespace kage {

class SceneObject;

// The template at `path` of the sample's assets ("Prefab/UI/LoginRolePanel.prefab"), expanded with the sample's
// builders beside the assets it `uses` (textures, sounds), all from one bundle made in memory. Nothing when it does not
// load; the bundle logs why. The template is dormant: instantiate it.
Ref<SceneObject> SampleTemplate(std::string_view path, std::initializer_list<std::string_view> uses = {});

}  // namespace kage
