// The panels, for the tiers below the panel manager's: GUIManager (ui/view/gui_manager.h) implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/dynamic_cast.h"
#include "base/ref.h"

namespace kage {

class NO_SCRIPT IGUIManager {
public:
    virtual void CreateView(std::string_view uiName, bool flag = false) = 0;
    virtual bool HasView(std::string_view uiName) const = 0;
    virtual void HideView(std::string_view uiName) = 0;
    virtual void DestroyView(std::string_view uiName) = 0;
    virtual void DestroyAllOpenView() = 0;
    virtual void DestroyAllView() = 0;
    virtual void ClearDelayShowViews() = 0;
    // The panel's own account of whether it is shown (IView's InShow); false when there is none of that name.
    virtual bool ViewInShow(std::string_view uiName) const = 0;
    // IView's: keeps the data for the panel of that name, which the panel reads as it opens.
    virtual void SetUIData(std::string_view uiName, const Any& data) = 0;
    // UIPanelData's: the name of the panel of that id in the registry of panels; empty for an unknown id.
    virtual std::string PanelName(uint16_t uiID) const = 0;
    // The view of that name (GetView), or none.
    virtual Tracked* FindView(std::string_view uiName) const = 0;
    // The view of that name as the interface of its panel, such as IJoyStickPanel; none when there is no view of that
    // name or it is no such panel.
    template <class PanelInterface>
    PanelInterface* ViewAs(std::string_view uiName) const {
        return DynamicCast<PanelInterface>(FindView(uiName));
    }

protected:
    ~IGUIManager() = default;
};

}  // namespace kage
