/*
 * Finds objects below a panel's ViewTransform by path and hands back the component asked for. The
 * typed getters share the header's GetChild template, which goes through GetChildGameObject and
 * from there to GetChildTransform, so an empty path or a missing child ends as an empty reference
 * that callers must check. Nothing is cached: each call searches again, so a panel that needs a
 * child often should keep the result.
 */
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_label.h"
#include "ui/view/i_view.h"
#include "ui/widgets/custom_grid.h"
#include "ui/widgets/inline_text.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {

// ViewTransform is empty until LoadUIComplete sets it, so a lookup made earlier, as from a
// constructor, finds nothing.
Ref<SceneTransform> IView::GetChildTransform(std::string_view path) const {
    return path.empty() || !ViewTransform ? nullptr : ViewTransform->Find(path);
}

Ref<SceneObject> IView::GetChildGameObject(std::string_view path) const {
    const Ref<SceneTransform> child = GetChildTransform(path);
    return child ? child->Object() : nullptr;
}

Ref<RectTransform> IView::GetChildRectTransform(std::string_view path) const { return GetChild<RectTransform>(path); }
Ref<Image> IView::GetChildImage(std::string_view path) const { return GetChild<Image>(path); }
Ref<TextLabel> IView::GetChildText(std::string_view path) const { return GetChild<TextLabel>(path); }
Ref<Button> IView::GetChildButton(std::string_view path) const { return GetChild<Button>(path); }
Ref<InputField> IView::GetChildInputField(std::string_view path) const { return GetChild<InputField>(path); }
Ref<Slider> IView::GetChildSlider(std::string_view path) const { return GetChild<Slider>(path); }
Ref<SmartCustomGrid> IView::GetChildSmartCustomGrid(std::string_view path) const {
    return GetChild<SmartCustomGrid>(path);
}
Ref<CustomGrid> IView::GetChildCustomGrid(std::string_view path) const { return GetChild<CustomGrid>(path); }
Ref<InlineText> IView::GetChildInlineText(std::string_view path) const { return GetChild<InlineText>(path); }
Ref<ScrollView> IView::GetChildScrollRect(std::string_view path) const { return GetChild<ScrollView>(path); }

}  // namespace kage
