// A buff row's slot, and the tip that a held buff icon shows: the buff's name, description and time left, its
// background sized to the texts. The own-buff bars and the target frame's buff row share them; they differ only in
// which buffs they list and where the tip sits in the slot.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {

class GUIImageLoader;
class GUITweenFill;
class IBuff;
class RectTransform;
class SceneTransform;
class TextLabel;

// The parts of one slot of a buff row; the icon's parent is the slot. Any may be missing.
struct NO_SCRIPT BuffSlotParts {
    Ref<GUIImageLoader> icon;
    Ref<GUITweenFill> sweep;
    Ref<TextLabel> layer;
};

// Shows `buff` in the slot: its icon, the sweep of its time when it shows one, its layers above one, and the slot named
// by the buff's unit id, which a press on the icon (sent to `onPress`) finds it by. Without a buff the slot is hidden.
void ShowBuffInSlot(const BuffSlotParts& slot, const IBuff* buff, const ElementBoolDelegate& onPress);

// Where the tip sits in the slot it is moved under, in the units of its template: at `offset`, shifted left by the
// tip's width when `leftByWidth` (the combat screen's bar stands at the screen's right edge).
struct NO_SCRIPT BuffTipPlace {
    Vector2 offset;
    bool leftByWidth = false;
};

// The preferred sizes of the tip's three texts; a missing label counts 0.
struct NO_SCRIPT BuffTipTexts {
    Vector2 name;
    Vector2 description;
    Vector2 time;
};

struct NO_SCRIPT BuffTipLayout {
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
