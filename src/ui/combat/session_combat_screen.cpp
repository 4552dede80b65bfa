/*
 * Lets the session clear the combat screen's buffs through one shared, stateless object.
 */
#include "ui/combat/session_combat_screen.h"

#include "net/session/services/combat_screen.h"
#include "ui/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"

namespace kage {
namespace {

class JoyStickScreen final : public CombatScreenService {
public:
    void ClearBuffs() override {
        // Without a GUI manager, or a view that casts to JoyStickPanel, the call does nothing.
        if (const Ref<GUIManager> gui = GUIManager::Instance()) {
            if (const auto screen = gui->GetView("JoyStickPanel").As<JoyStickPanel>()) screen->OnDisConnectBuffClear();
        }
    }
};

}  // namespace

CombatScreenService& SessionCombatScreen() {
    static JoyStickScreen screen;
    return screen;
}

}  // namespace kage
