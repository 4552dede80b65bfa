/*
 * Implements PanelService by assigning the given handler to the element's GUIEventListener, in
 * place of any earlier one; a single static object serves every caller.
 */
#include "ui/view/gui_panels.h"

#include "app/core/services/panels.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

class GuiManagerPanels final : public PanelService {
public:
    void SetOnClick(Ref<SceneObject> element, Delegate<void(Ref<SceneObject>)> onClick) override {
        GUIEventListener::Get(element)->onClick = std::move(onClick);
    }
};

}  // namespace

PanelService& GuiPanels() {
    static GuiManagerPanels panels;
    return panels;
}

}  // namespace kage
