// Dresses a model that is not a unit.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"

namespace kage {

class SceneObject;

class FashionAvatarUtil {
public:
    void PreloadData(std::string_view modelID, int fashionID, std::string_view fashionParts,
                     std::string_view jewelryParts, int job, std::string_view layer);
    std::string GetModelLoadPath() const;
    std::string GetModelLoadPath(std::string_view modleId, int fashionID) const;
    void SetModel(Ref<SceneObject> model);
    void LoadFashion();
};

}  // namespace kage
