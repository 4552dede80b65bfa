// One of the eight member slots that the left panel shows for a ninja-train team.
#pragma once

#include <cstdint>

#include "base/ref.h"

namespace kage {

class GUISpriteName;
class Image;
class RectTransform;
class SceneObject;
class TextLabel;

struct NinjaTrainItem {
    Ref<Image> addBtn;
    Ref<RectTransform> showUnit;
    Ref<GUISpriteName> jobImage;
    Ref<TextLabel> nameText;
    Ref<TextLabel> levelText;
    Ref<Image> signImage;
    Ref<Image> bloodImage;
    int64_t guid = 0;

    // The slot's parts under its object, as the slot template lays them out.
    static NinjaTrainItem From(const Ref<SceneObject>& slot);
};

}  // namespace kage
