/*
 * Fills one slot of a buff row and shows the tip for a single buff. ShowBuffInSlot may be called
 * again and again on the same slot, so it resets or overwrites what the previous buff left there.
 * ShowBuffTip sets the texts, measures them, passes the sizes to LayOutBuffTip and applies the
 * result. LayOutBuffTip is pure arithmetic and touches no scene object, so the sizes can be worked
 * out without a tip.
 */
#include "ui/widgets/buff_tip.h"

#include <algorithm>
#include <string>

#include "combat/buff.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"

namespace kage {
namespace {

// The tip's layout, in the units of its template.
constexpr Vector2 kDescriptionSize{250, 20};
// Caps what the description adds to the tip's width. It equals the width in kDescriptionSize, so
// the two should change together.
constexpr float kDescriptionMostWidth = 250;
constexpr float kNameMargin = 60;
constexpr float kNameStripHeight = 37;
constexpr float kBackgroundMargin = 40;
constexpr float kBackgroundPadding = 36;
constexpr float kTimeX = 12.5f;
constexpr float kTimeTop = -32.7f;
// The description height for which kTimeTop holds; the time moves down by whatever the description
// has beyond it.
constexpr float kOneLine = 16;

// Gives null for a null tip, a missing child or a child without that component, so callers need
// only one check on the result.
template <class T>
Ref<T> ChildAs(const Ref<RectTransform>& tip, std::string_view name) {
    const Ref<SceneTransform> child = tip ? tip->Transform()->Find(name) : nullptr;
    return child ? child->Object()->GetComponent<T>() : nullptr;
}

void SetSize(const Ref<RectTransform>& rectangle, Vector2 size) {
    if (rectangle) rectangle->SetSizeDelta(size);
}

Vector2 PreferredSize(const Ref<TextLabel>& label) {
    return label ? Vector2{label->PreferredWidth(), label->PreferredHeight()} : Vector2{0, 0};
}

}  // namespace

void ShowBuffInSlot(const BuffSlotParts& slot, const IBuff* buff, const ElementBoolDelegate& onPress) {
    // Comes before the early return, so that the last buff's sweep does not run on in a slot that
    // is being hidden.
    if (slot.sweep) slot.sweep->Stop();
    // The slot is reached only through its icon. Without an icon it is neither shown, hidden nor
    // named.
    const Ref<SceneTransform> item = slot.icon ? slot.icon->Transform()->Parent() : nullptr;
    if (item) item->Object()->SetActive(buff != nullptr);
    if (!buff) return;
    if (slot.icon) slot.icon->SetImagePath(ResourcesDefine::mBuffIconPath + buff->mIcon);
    if (slot.sweep) {
        slot.sweep->Object()->SetActive(buff->ShowTime);
        if (buff->ShowTime) slot.sweep->Play(buff->ContinueTime, buff->ExcuteTime);
    }
    if (item) item->Object()->SetName(std::to_string(buff->mUnitId));
    // A single layer writes an empty text instead of skipping the label, which clears the number
    // of an earlier buff.
    if (slot.layer) slot.layer->SetText(buff->Lay() > 1 ? std::to_string(buff->Lay()) : std::string());
    // Assigned, not added, so filling the slot again leaves one handler.
    if (slot.icon) GUIEventListener::Get(slot.icon->Object())->onPress = onPress;
}

// Example: name 80 x 20, description 300 x 48, time 100 x 16. The width is the largest of 80 + 60,
// 300 capped to 250, and 100, so 250. The background is 250 + 40 = 290 wide and 48 + 16 + 20 + 36
// = 120 high, and the time sits at -32.7 - (48 - 16) = -64.7.
BuffTipLayout LayOutBuffTip(const BuffTipTexts& texts, BuffTipPlace place) {
    const float width =
        std::max({texts.name.x + kNameMargin, std::min(texts.description.x, kDescriptionMostWidth), texts.time.x});
    BuffTipLayout layout;
    layout.timePosition = {kTimeX, kTimeTop - (texts.description.y - kOneLine)};
    layout.nameStripSize = {texts.name.x + kNameMargin, kNameStripHeight};
    layout.backgroundSize = {width + kBackgroundMargin,
                             texts.description.y + texts.time.y + texts.name.y + kBackgroundPadding};
    // The shift uses the width without the background margin: with a width of 250 and an offset of
    // 10, x becomes -240.
    layout.position = place.leftByWidth ? Vector2{place.offset.x - width, place.offset.y} : place.offset;
    return layout;
}

// The tip itself must exist, as it is used unchecked; any of its children may be missing.
void ShowBuffTip(const Ref<RectTransform>& tip, const Ref<SceneTransform>& slot, const IBuff& buff,
                 BuffTipPlace place) {
    tip->Object()->SetActive(true);
    const Ref<TextLabel> description = ChildAs<TextLabel>(tip, "BuffDesc");
    const Ref<TextLabel> name = ChildAs<TextLabel>(tip, "BuffName");
    const Ref<TextLabel> time = ChildAs<TextLabel>(tip, "BuffTime");
    if (description) {
        // One tip serves many buffs, so the label goes back to its fixed size before the new text
        // is wrapped in it.
        SetSize(description->Object()->GetComponent<RectTransform>(), kDescriptionSize);
        GameTools::WrapText(description);
        description->SetText(buff.BuffDesc);
    }
    if (time) {
        time->Object()->SetActive(buff.ShowTime);
        time->SetText(buff.GetTimeStr());
    }
    if (name) name->SetText(buff.BuffName);
    tip->Transform()->SetParent(slot, false);

    // Measures only after all three texts are set; earlier, the sizes would be those of the
    // previous buff.
    const BuffTipLayout layout =
        LayOutBuffTip({PreferredSize(name), PreferredSize(description), PreferredSize(time)}, place);
    if (time)
        if (const Ref<RectTransform> at = time->Object()->GetComponent<RectTransform>())
            at->SetAnchoredPosition(layout.timePosition);
    SetSize(ChildAs<RectTransform>(tip, "_Bg"), layout.nameStripSize);
    SetSize(ChildAs<RectTransform>(tip, "Bg"), layout.backgroundSize);
    // Set after the move under the slot, because the offset is meant relative to that new parent.
    tip->SetAnchoredPosition(layout.position);
}

}  // namespace kage
