/*
 * Finds the parts of one member slot by their paths below the slot object and returns them
 * together, with guid left at its default of 0.
 */
#include "screens/main/ninja_train_item.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "ui/widgets/component_at_path.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {

NinjaTrainItem NinjaTrainItem::From(const Ref<SceneObject>& slot) {
    // Designated initializers must follow the order of the struct's fields, so moving a field
    // means moving its line here.
    return {.addBtn = ComponentAtPath<Image>(slot, "AddBtn"),
            .showUnit = ComponentAtPath<RectTransform>(slot, "ShowUnit"),
            .jobImage = ComponentAtPath<GUISpriteName>(slot, "ShowUnit/JobImage"),
            .nameText = ComponentAtPath<TextLabel>(slot, "ShowUnit/NameText"),
            .levelText = ComponentAtPath<TextLabel>(slot, "ShowUnit/LevelText"),
            .signImage = ComponentAtPath<Image>(slot, "ShowUnit/SignImage"),
            .bloodImage = ComponentAtPath<Image>(slot, "ShowUnit/BloodImage")};
}

}  // namespace kage
