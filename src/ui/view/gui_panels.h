// The click handlers of elements as the patches see them.
#pragma once

namespace kage {

class PanelService;

// Sets the click handler of GUIEventListener.
PanelService& GuiPanels();

}  // namespace kage
