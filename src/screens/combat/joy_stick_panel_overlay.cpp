#include "screens/combat/joy_stick_other_panel.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"

namespace kage {
namespace {

constexpr std::string_view kOverlay = "JoyStickOtherPanel";

// The overlay to hand an event to: none while it exists already, since it then hears the event itself, and none
// while its creation has not completed, when the event is dropped.
Ref<JoyStickOtherPanel> OverlayToHandTo() {
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui || gui->HasView(kOverlay)) return nullptr;
    gui->CreateView(kOverlay, true);
    return dynamic_cast<JoyStickOtherPanel*>(gui->GetView(kOverlay).Get());
}

}  // namespace

void JoyStickPanel::OnEnemySmallSkill(const Any& argument) {
    if (const Ref<JoyStickOtherPanel> overlay = OverlayToHandTo()) overlay->OnEnemySmallSkill(argument);
}

void JoyStickPanel::OnEnemyDBM(const Any& argument) {
    if (const Ref<JoyStickOtherPanel> overlay = OverlayToHandTo()) overlay->OnEnemyDBM(argument);
}

void JoyStickPanel::OnServerDBM(const Any& argument) {
    if (const Ref<JoyStickOtherPanel> overlay = OverlayToHandTo()) overlay->OnServerDBM(argument);
}

void JoyStickPanel::OnEnemyBigSkill(const Any& argument) {
    if (const Ref<JoyStickOtherPanel> overlay = OverlayToHandTo()) overlay->OnEnemyBigSkill(argument);
}

void JoyStickPanel::AddCombo(const Any& argument) {
    if (const Ref<JoyStickOtherPanel> overlay = OverlayToHandTo()) overlay->AddCombo(argument);
}

}  // namespace kage
