/*
 * Shows or hides the listed scene objects whose names contain a clip event's text, and shows them
 * all on disable.
 */
#include "unit/anim/cg_event_reciever_component.h"

#include "engine/core/scene_object.h"

namespace kage {

void CGEventRecieverComponent::SetActive(std::string_view name, bool active) {
    // Works on a copy, so code that runs on activation may change ShowList during the loop.
    for (const Ref<SceneObject>& object : List<Ref<SceneObject>>(ShowList)) {
        if (object && object->Name().find(name) != std::string::npos) object->SetActive(active);
    }
}

void CGEventRecieverComponent::OnShowGoEvent(std::string name) { SetActive(name, true); }

void CGEventRecieverComponent::OnHideGoEvent(std::string name) { SetActive(name, false); }

void CGEventRecieverComponent::OnDisabled() {
    for (const Ref<SceneObject>& object : List<Ref<SceneObject>>(ShowList)) {
        if (object) object->SetActive(true);
    }
}

}  // namespace kage
