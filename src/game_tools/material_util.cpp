/*
 * Writes the rim and day-night properties of character materials, testing first that the material
 * has them. The rim is drawn by a shader keyword as well as by its values, so changes of intensity
 * or colour end in UpdateRimKeyword, which decides from what the material now holds. Code that
 * sets those two properties directly must call it too.
 */
#include "game_tools/material_util.h"

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace kage {
namespace {

constexpr std::string_view kNoDayNight = "_RoleDisableDayNight";
constexpr std::string_view kIntensity = "_RimIntensity";
constexpr std::string_view kPower = "_RimPower";
constexpr std::string_view kColor = "_RimColor";
constexpr std::string_view kRimKeyword = "CEL_SHADING_RIM";

// The material is tested before the property, so an empty slot in a renderer's list is passed
// over.
bool Has(const Shared<Material>& material, std::string_view property) {
    return material && material->HasProperty(property);
}

}  // namespace

void MaterialUtil::SetRoleAsModelViewer(Ref<SceneObject> go) {
    if (!go) return;
    for (const Ref<Renderer> renderer : go->GetComponentsInChildren<Renderer>()) {
        for (const Shared<Material>& material : renderer->OwnMaterials()) {
            if (Has(material, kNoDayNight)) material->SetFloat(kNoDayNight, 1);
        }
    }
}

void MaterialUtil::SetRimIntensity(Shared<Material> material, float rimIntensity) {
    if (!Has(material, kIntensity)) return;
    material->SetFloat(kIntensity, rimIntensity);
    UpdateRimKeyword(material);
}

// Leaves the keyword alone, since power plays no part in whether it is on.
void MaterialUtil::SetRimPower(Shared<Material> material, float rimPower) {
    if (Has(material, kPower)) material->SetFloat(kPower, rimPower);
}

void MaterialUtil::SetRimColor(Shared<Material> material, Color rimColor) {
    if (!Has(material, kColor)) return;
    material->SetColor(kColor, rimColor);
    UpdateRimKeyword(material);
}

// Sets the values before one keyword update, which therefore never judges a new intensity against
// an old colour.
void MaterialUtil::SetRim(Shared<Material> material, float rimIntensity, float rimPower, Color rimColor) {
    if (Has(material, kIntensity)) material->SetFloat(kIntensity, rimIntensity);
    if (Has(material, kColor)) material->SetColor(kColor, rimColor);
    SetRimPower(material, rimPower);
    UpdateRimKeyword(material);
}

void MaterialUtil::UpdateRimKeyword(Shared<Material> material) {
    if (!material) return;
    // Zero intensity turns the keyword off whatever the colour. At intensity 2 a black rim is off
    // and a red one on.
    if (Math::Approximately(material->GetFloat(kIntensity), 0)) return material->DisableKeyword(kRimKeyword);
    // Without a colour to judge by, the keyword stays as it was.
    if (!material->HasProperty(kColor)) return;
    if (material->GetColor(kColor) == Color::Black()) {
        material->DisableKeyword(kRimKeyword);
    } else {
        material->EnableKeyword(kRimKeyword);
    }
}

}  // namespace kage
