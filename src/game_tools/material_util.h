// The rim light of a character's materials. A missing material, or a property that it lacks, is passed over.
#pragma once

#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Material;
class SceneObject;

class MaterialUtil {
public:
    // Keeps day and night off a model in a preview.
    static void SetRoleAsModelViewer(Ref<SceneObject> go);

    static void SetRimIntensity(Shared<Material> material, float rimIntensity);
    static void SetRimPower(Shared<Material> material, float rimPower);
    static void SetRimColor(Shared<Material> material, Color rimColor);
    static void SetRim(Shared<Material> material, float rimIntensity, float rimPower, Color rimColor);
    // Draws with the rim's shader variant only while the rim can be seen.
    static void UpdateRimKeyword(Shared<Material> material);
};

}  // namespace kage
