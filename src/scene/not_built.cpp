#include "base/not_built.h"

#include "scene/quality_manager.h"

namespace kage {

void QualityManager::SetDeviceQuality() { NOT_BUILT(); }

void QualityManager::SetDeviceQuality(std::string_view) { NOT_BUILT(); }

void QualityManager::SetRenderPrec() { NOT_BUILT(); }

void QualityManager::TestDeviceQuality() { NOT_BUILT(); }

}  // namespace kage
