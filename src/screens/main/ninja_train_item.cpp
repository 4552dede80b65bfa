#include "screens/main/ninja_train_item.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {

namespace {

template <class T>
Ref<T> Part(const Ref<SceneObject>& slot, std::string_view path) {
    const Ref<SceneTransform> part = slot ? slot->Transform()->Find(path) : nullptr;
    return part ? part->Object()->GetComponent<T>() : nullptr;
}

}  // namespace

NinjaTrainItem NinjaTrainItem::From(const Ref<SceneObject>& slot) {
    return {.addBtn = Part<Image>(slot, "AddBtn"),
            .showUnit = Part<RectTransform>(slot, "ShowUnit"),
            .jobImage = Part<GUISpriteName>(slot, "ShowUnit/JobImage"),
            .nameText = Part<TextLabel>(slot, "ShowUnit/NameText"),
            .levelText = Part<TextLabel>(slot, "ShowUnit/LevelText"),
            .signImage = Part<Image>(slot, "ShowUnit/SignImage"),
            .bloodImage = Part<Image>(slot, "ShowUnit/BloodImage")};
}

}  // namespace kage
