#include "base/not_built.h"

#include "ui/view/ui_panel_data.h"

namespace kage {

std::string UIPanelData::GetUIPanelName(uint16_t) {
    NOT_BUILT();
    return {};
}

}  // namespace kage
