// The panel manager as the tiers below see it.
#pragma once

namespace kage {

class PanelService;

// Calls the GUIManager there is at each call.
PanelService& GuiPanels();

}  // namespace kage
