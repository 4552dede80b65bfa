// The tip that a held buff icon shows: the buff's name, description and time left, its background sized to the texts.
// The own-buff bars and the target frame's buff row share it; they differ only in where the tip sits in the slot.
#pragma once

#include "base/math.h"
#include "base/ref.h"

namespace kage {

class IBuff;
class RectTransform;
class SceneTransform;

// Where the tip sits in the slot it is moved under, in the units of its template: at `offset`, shifted left by the
// tip's width when `leftByWidth` (the combat screen's bar stands at the screen's right edge).
struct BuffTipPlace {
    Vector2 offset;
    bool leftByWidth = false;
};

// The preferred sizes of the tip's three texts; a missing label counts 0.
struct BuffTipTexts {
    Vector2 name;
    Vector2 description;
    Vector2 time;
};

struct BuffTipLayout {
    Vector2 timePosition;
    Vector2 nameStripSize;
    Vector2 backgroundSize;
    Vector2 position;
};

BuffTipLayout LayOutBuffTip(const BuffTipTexts& texts, BuffTipPlace place);

// Shows the tip with the buff's texts under the slot (its local placement kept) and lays it out. The tip's children
// are found by name: "Bg" and "_Bg" (images), "BuffName", "BuffDesc" and "BuffTime" (text labels).
void ShowBuffTip(const Ref<RectTransform>& tip, const Ref<SceneTransform>& slot, const IBuff& buff, BuffTipPlace place);

}  // namespace kage
