/*
 * Reaches the parts of a panel by paths that end in a number, and takes a missing part as nothing
 * to show or change. A marker lent to a numbered holder has its old parent recorded, and
 * destruction of the panel sends it back there.
 */
#include "ui/widgets/children_position_getter.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"

namespace kage {

namespace {

void PutUnder(Ref<SceneTransform> marker, Ref<SceneTransform> parent) {
    marker->SetParent(parent, false);
    marker->SetLocalPosition({});
    marker->SetLocalScale(Vector3::One());
    marker->SetLocalRotation({});
}

}  // namespace

Ref<SceneTransform> ChildrenPositionGetter::Numbered(std::string_view prefix, int index) const {
    // The number is added without padding: "Bg/map" and 3 give "Bg/map3".
    return Transform()->Find(std::string(prefix) + std::to_string(index));
}

Vector2 ChildrenPositionGetter::GetPositionByName(std::string_view name) const {
    const Ref<RectTransform> found = Transform()->Find(name).As<RectTransform>();
    // Zero is also the answer for an object without a RectTransform, so a caller can't tell it
    // from a real position of zero.
    return found ? found->AnchoredPosition() : Vector2{};
}

Shared<List<Ref<RawImage>>> ChildrenPositionGetter::GetMapCellState(int index) const {
    const Ref<SceneTransform> cell = Numbered("Bg/map", index);
    return cell ? MakeShared<List<Ref<RawImage>>>(cell->Object()->GetComponentsInChildren<RawImage>()) : nullptr;
}

Ref<RawImage> ChildrenPositionGetter::GetMapLinkObj(int index) const {
    const Ref<SceneTransform> link = Numbered("Bg/link", index);
    return link ? link->GetComponent<RawImage>() : nullptr;
}

void ChildrenPositionGetter::SetTitle(int index, std::string numTitle, std::string title) {
    const Ref<SceneTransform> number = Numbered("num", index);
    // Without the number's label the name is left alone too.
    if (!number) return;
    number->GetComponent<TextLabel>()->SetText(std::move(numTitle));
    if (const Ref<SceneTransform> name = Numbered("name", index))
        name->GetComponent<TextLabel>()->SetText(std::move(title));
}

void ChildrenPositionGetter::SetNewLevel(Ref<SceneTransform> newFlag, int idx) {
    const Ref<RectTransform> holder = Numbered("new", idx).As<RectTransform>();
    // A marker without a parent is refused, since it would have no home to go back to.
    if (!holder || !newFlag->Parent()) return;
    // Must come before PutUnder, which changes the parent. If the marker is put on the same level
    // again, its parent is already the holder, and TryAdd keeps the first home.
    mLoans.TryAdd(idx, {newFlag->Parent(), holder});
    PutUnder(newFlag, holder);
}

void ChildrenPositionGetter::OnDestroyed() {
    for (const Loan& loan : mLoans.Values()) {
        // Either end may be gone by now, so both are checked.
        if (loan.home && loan.holder && loan.holder->ChildCount() > 0) PutUnder(loan.holder->GetChild(0), loan.home);
    }
    mLoans.Clear();
}

}  // namespace kage
