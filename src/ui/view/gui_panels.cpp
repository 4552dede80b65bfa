#include "ui/view/gui_panels.h"

#include "app/core/services/panels.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/ui_panel_data.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

class GuiManagerPanels final : public PanelService {
public:
    bool Exists() const override { return static_cast<bool>(GUIManager::Instance()); }
    void CreateView(std::string_view name, bool flag) override { GUIManager::Instance()->CreateView(name, flag); }
    bool HasView(std::string_view name) const override { return GUIManager::Instance()->HasView(name); }
    void HideView(std::string_view name) override { GUIManager::Instance()->HideView(name); }
    void DestroyView(std::string_view name) override { GUIManager::Instance()->DestroyView(name); }
    void DestroyAllOpenView() override { GUIManager::Instance()->DestroyAllOpenView(); }
    void DestroyAllView() override { GUIManager::Instance()->DestroyAllView(); }
    void ClearDelayShowViews() override { GUIManager::Instance()->ClearDelayShowViews(); }
    bool ViewInShow(std::string_view name) const override {
        const Ref<IView> view = GUIManager::Instance()->GetView(name);
        return view && view->InShow();
    }
    void SetUIData(std::string_view name, const Any& data) override { IView::SetUIData(name, data); }
    void SetOnClick(Ref<SceneObject> element, Delegate<void(Ref<SceneObject>)> onClick) override {
        GUIEventListener::Get(element)->onClick = std::move(onClick);
    }
    std::string PanelName(uint16_t id) const override { return UIPanelData::GetUIPanelName(id); }
};

}  // namespace

PanelService& GuiPanels() {
    static GuiManagerPanels panels;
    return panels;
}

}  // namespace kage
