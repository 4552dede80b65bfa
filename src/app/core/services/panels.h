// The panels, for the tiers below the panel manager's (ui/view's GUIManager), which implements it
// (ui/view/gui_panels.h). Each call is GUIManager's of the same name on the manager there is, and throws NullReference
// without one, as that call would; `Exists` tells whether there is one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/delegate.h"
#include "base/ref.h"

namespace kage {

class SceneObject;

class NO_SCRIPT PanelService {
public:
    virtual bool Exists() const = 0;
    virtual void CreateView(std::string_view name, bool flag = false) = 0;
    virtual bool HasView(std::string_view name) const = 0;
    virtual void HideView(std::string_view name) = 0;
    virtual void DestroyView(std::string_view name) = 0;
    virtual void DestroyAllOpenView() = 0;
    virtual void DestroyAllView() = 0;
    virtual void ClearDelayShowViews() = 0;
    // The panel's own account of whether it is shown (IView's InShow); false when there is none of that name.
    virtual bool ViewInShow(std::string_view name) const = 0;
    // IView's: keeps the data for the panel of that name, which the panel reads as it opens.
    virtual void SetUIData(std::string_view name, const Any& data) = 0;
    // GUIEventListener's: a click on the element, whose listener is added if it has none, calls this from then on, in
    // place of any earlier one.
    virtual void SetOnClick(Ref<SceneObject> element, Delegate<void(Ref<SceneObject>)> onClick) = 0;
    // UIPanelData's: the name of the panel of that id in the registry of panels; empty for an unknown id.
    virtual std::string PanelName(uint16_t id) const = 0;

protected:
    ~PanelService() = default;
};

}  // namespace kage
