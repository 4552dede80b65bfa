/*
 * Gives a set of camera effect methods bodies that consist of NOT_BUILT() alone, so what a call
 * does is decided there and not by these lines. Parameters are unnamed because no body reads them.
 * Each signature must match its class declaration exactly, or the definition will not compile.
 */
#include "base/not_built.h"

#include "camera/box_rain.h"
#include "camera/camera_manager.h"
#include "camera/cel_shading_light.h"
#include "camera/curve_fog.h"
#include "camera/quelto_water.h"
#include "camera/shadow_occlusion.h"
#include "camera/shadow_occlusion_dynamic.h"

namespace kage {

void CelShadingLight::RegisterActiveLight(Ref<CelShadingLight>) { NOT_BUILT(); }
void CelShadingLight::UnregisterActiveLight(Ref<CelShadingLight>) { NOT_BUILT(); }

void BoxRain::SetPaizPanelLock(int) { NOT_BUILT(); }

void ShadowOcclusion::Destroy() { NOT_BUILT(); }

void ShadowOcclusionDynamic::SetNightLightsVisible(bool) { NOT_BUILT(); }

void QueltoWater::SetRefractionNeedUpdate() { NOT_BUILT(); }

void QueltoWater::SetReflectionNeedUpdate() { NOT_BUILT(); }

void CurveFog::UpdateDayNightGNDC(const Gradient&, float) { NOT_BUILT(); }

void CurveFog::UpdateDayNightData(float, int, int, float) { NOT_BUILT(); }

void CurveFog::CloseDayNight() { NOT_BUILT(); }

void ShadowOcclusion::SetShadowOcclusionMaterial(Ref<SceneObject>) { NOT_BUILT(); }

void ShadowOcclusion::UndoShadowOcclusionMaterial(Ref<IUnitObject>) { NOT_BUILT(); }

}  // namespace kage
