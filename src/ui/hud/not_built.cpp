#include "base/not_built.h"

#include "ui/hud/hud_manager.h"

namespace kage {

void HUDManager::CleanCache() { NOT_BUILT(); }

void HUDManager::OnDestroy() { NOT_BUILT(); }

void HUDManager::LoadHUDTemplates(Action callback) {
    NOT_BUILT();
    callback();
}

void HUDManager::PreloadHUD() { NOT_BUILT(); }

void HUDManager::CameraCullLayer(std::string_view, bool) { NOT_BUILT(); }

}  // namespace kage
