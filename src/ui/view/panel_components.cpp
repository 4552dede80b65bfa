/*
 * Connects panel templates to shared systems: slider input becomes named client events, a close
 * call destroys the surrounding panel, pointer input is sent on to elements underneath, and a
 * light is registered while its component is enabled. Only the sending on keeps shared state, the
 * flag sIsPassing, which stops one pass from starting another.
 */
#include "ui/view/panel_components.h"

#include "camera/cel_shading_light.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "ui/view/gui_manager.h"

namespace kage {

namespace {

void RaiseWithName(uint16_t event, const Component& sender) {
    if (const auto events = ClientEventManager::Instance()) events->DispatchEvent(event, sender.Object()->Name());
}

// A pass already reaches everything underneath, so a PassUIEvent that it meets there has nothing to add.
bool sIsPassing = false;

// Clears the flag however PassEvent is left. It is created only while the flag is false, so it
// cannot end an outer pass early.
struct Passing {
    Passing() { sIsPassing = true; }
    ~Passing() { sIsPassing = false; }
};

}  // namespace

void UIComponentCallback::UISliderCallback() { RaiseWithName(ClientEventDefine::UISliderValueChange, *this); }
// Leaving and releasing raise the same event, so a drag that does both can report it twice.
void UIComponentCallback::OnPointerExit(PointerEvent&) { RaiseWithName(ClientEventDefine::UISliderValueSure, *this); }
void UIComponentCallback::OnPointerUp(PointerEvent&) { RaiseWithName(ClientEventDefine::UISliderValueSure, *this); }

void SecondUITools::CommonClose() {
    const Ref<IView> panel = Object()->GetComponentInParent<IView>();
    if (!panel) return LogManager::LogError("The hierarchical of commonClose prefab is not right");
    GUIManager::Instance()->DestroyView(panel->ViewName);
}

void PassUIEvent::OnPointerClick(PointerEvent& event) {
    PassEvent(event, PointerMessage::Submit);
    PassEvent(event, PointerMessage::Click);
}

void PassUIEvent::PassEvent(PointerEvent& data, PointerMessage function) {
    constexpr int kLastPosition = 3;
    if (sIsPassing) return;
    const Passing passing;
    const List<PointerHit> hits = PointerSystem::RaycastAll(data.position);
    const Ref<SceneObject> current = data.currentHit.object;
    for (int position = 0; position < hits.Count(); ++position) {
        const Ref<SceneObject> object = hits[position].object;
        // Skipped elements still use up a position: with the current one at 0, positions 1 to 3
        // get the message.
        if (object == current) continue;
        if (object) PointerSystem::Send(object, function, data);
        if (position == kLastPosition) break;
    }
}

void UICreateCamera::OnEnabled() {
    mLight = Object()->GetComponentInChildren<CelShadingLight>();
    if (!mLight) mLight = Object()->AddComponent<CelShadingLight>();
    CelShadingLight::RegisterActiveLight(mLight);
}

void UICreateCamera::OnDisabled() { CelShadingLight::UnregisterActiveLight(mLight); }

}  // namespace kage
