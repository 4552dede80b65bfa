// The panels' copies of the server's containers as the session sees them.
#pragma once

namespace kage {

class ViewPortService;

// Calls the ViewPortManager there is at each call.
ViewPortService& SessionViewPorts();

}  // namespace kage
