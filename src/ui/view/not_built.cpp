#include "base/not_built.h"

#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/ui_capital_data.h"
#include "ui/view/ui_panel_data.h"
#include "ui/view/view_port_manager.h"

namespace kage {

std::string UIPanelData::GetUIPanelName(uint16_t) {
    NOT_BUILT();
    return {};
}

Ref<IView> GUIManager::GetView(std::string_view) const {
    NOT_BUILT();
    return nullptr;
}

void GUIManager::CreateView(std::string_view, bool) { NOT_BUILT(); }

void GUIManager::ShowViewPosition(std::string_view, bool) { NOT_BUILT(); }

void GUIManager::DestroyView(std::string_view) { NOT_BUILT(); }

void GUIManager::DestroyView(uint16_t) { NOT_BUILT(); }

void GUIManager::DestroyAllView() { NOT_BUILT(); }

void GUIManager::ClearDelayShowViews() { NOT_BUILT(); }

void GUIManager::OnUpdate() { NOT_BUILT(); }

void GUIManager::SetParent(Ref<SceneTransform>) { NOT_BUILT(); }

void UIPanelData::Init() { NOT_BUILT(); }

bool UIPanelData::UIDatarLoaded() {
    NOT_BUILT();
    return true;
}

void UICapitalData::Init() { NOT_BUILT(); }

bool UICapitalData::UIDatarLoaded() {
    NOT_BUILT();
    return true;
}

void IView::SetUIData(std::string_view, const Any&) { NOT_BUILT(); }

bool IView::InShow() const {
    NOT_BUILT();
    return false;
}

void GUIManager::HideView(std::string_view) { NOT_BUILT(); }

void GUIManager::DestroyAllOpenView() { NOT_BUILT(); }

void ViewPortManager::ClearData() { NOT_BUILT(); }

void GUIManager::AddDelayShowView(std::string_view) { NOT_BUILT(); }

void GUIManager::ShowDelayViews() { NOT_BUILT(); }

void GUIManager::ClearExtendEffect() { NOT_BUILT(); }

void GUIManager::PreloadUIView() { NOT_BUILT(); }

void GUIManager::ResetAnimation() { NOT_BUILT(); }

void GUIManager::DestroyViewWhenDisConnect() { NOT_BUILT(); }

void GUIManager::DestroyViewWhenSwitchScene() { NOT_BUILT(); }

void GUIManager::DestoryArenaView() { NOT_BUILT(); }

void GUIManager::SetViewPosition(std::string_view, bool) { NOT_BUILT(); }

Any IView::GetUIData(std::string_view) {
    NOT_BUILT();
    return {};
}

}  // namespace kage
