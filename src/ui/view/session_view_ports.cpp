/*
 * Passes the session's ClearData on to the ViewPortManager through one adapter without state,
 * created at the first request.
 */
#include "ui/view/session_view_ports.h"

#include "net/session/services/view_ports.h"
#include "ui/view/view_port_manager.h"

namespace kage {
namespace {

class ViewPortCopies final : public ViewPortService {
public:
    void ClearData() override { ViewPortManager::Instance()->ClearData(); }
};

}  // namespace

ViewPortService& SessionViewPorts() {
    static ViewPortCopies copies;
    return copies;
}

}  // namespace kage
