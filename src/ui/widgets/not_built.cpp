/*
 * Gives a few widget methods bodies that raise the NOT_BUILT marker and, where a result is due,
 * return a fallback.
 */
#include "base/not_built.h"

#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/touch_input.h"

namespace kage {

void GUISpriteName::SetSpriteName(std::string) { NOT_BUILT(); }

void GUIImageLoader::UnLoad() { NOT_BUILT(); }

float TouchInput::GetAxis(std::string_view) {
    NOT_BUILT();
    return 0;
}

Ref<GUIEventListener> GUIEventListener::Get(Ref<SceneObject> element) {
    NOT_BUILT();
    // The element is dereferenced, so it must not be null.
    return element->GetOrAddComponent<GUIEventListener>();
}

}  // namespace kage
