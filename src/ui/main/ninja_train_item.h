// One of the eight member slots that the left panel shows for a ninja-train team.
#pragma once

#include <cstdint>

#include "base/ref.h"

namespace kage {

class GUISpriteName;
class Image;
class RectTransform;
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
};

}  // namespace kage
