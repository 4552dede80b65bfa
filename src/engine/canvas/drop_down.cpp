/*
 * Opens a list of options over the canvas and turns a tap on one into the new value. Open creates
 * a blocker under the root canvas, copies the template for each option and raises both above the
 * rest; the blocker's existence is what counts as open. A choice closes the list first and then
 * goes through SetValue, which updates the caption and tells the saved calls and listeners. Close
 * destroys the blocker and copies, but keeps the list and template for the next opening.
 */
#include "engine/canvas/drop_down.h"

#include "engine/canvas/canvas.h"

namespace kage {
namespace {

constexpr int kListSortingOrder = 30000;

void Raise(SceneObject& object, int sortingOrder) {
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingOrder(sortingOrder);
    object.GetOrAddComponent<PointerHitTester>();
}

}  // namespace

void DropDown::SetOptions(List<std::string> options) {
    // The open items hold indices into the old options, so they must go first.
    Close();
    mOptions = std::move(options);
    // With three options a value of 4 becomes 2, and with none it becomes 0. No event is raised
    // for this.
    mValue = Clamped(mValue);
    ShowCaption();
}

void DropDown::AddOption(std::string option) {
    mOptions.Add(std::move(option));
    ShowCaption();
}

void DropDown::SetValue(int index) {
    index = Clamped(index);
    if (std::exchange(mValue, index) == index) return;
    ShowCaption();
    RunSavedCalls(index);
    onValueChanged(index);
}

void DropDown::Open() {
    const Ref<Canvas> canvas = NearestCanvas();
    if (IsOpen() || !IsOperable() || !canvas || !list || !itemTemplate) return;

    mBlocker = SceneObject::Create("Blocker", canvas->RootCanvas()->Transform());
    const Ref<Graphic> cover = mBlocker->AddComponent<Graphic>();
    // Fully transparent, yet still a hit target, so it catches taps without hiding the scene.
    cover->SetColor({0, 0, 0, 0});
    cover->Rectangle()->SetAnchors({0, 0}, {1, 1});
    cover->Rectangle()->SetOffsets({}, {});
    mBlocker->AddComponent<Button>()->onClick.Add({this, &DropDown::Close});
    // One below the list, so that taps on the items reach them and taps elsewhere reach the
    // blocker.
    Raise(*mBlocker, kListSortingOrder - 1);

    AddItems();
    Raise(*list->Object(), kListSortingOrder);
    list->Object()->SetActive(true);
}

void DropDown::AddItems() {
    itemTemplate->Object()->SetActive(false);
    const Ref<SceneTransform> parent = itemTemplate->Transform()->Parent();
    const float height = itemTemplate->Rectangle()->Size().y;
    for (int index = 0; index < mOptions.Count(); ++index) {
        const Ref<SceneObject> item = mItems.Add(SceneObject::Instantiate(itemTemplate->Object(), parent));
        if (const auto label = item->GetComponentInChildren<TextLabel>(true)) label->SetText(mOptions[index]);

        const Ref<Toggle> toggle = item->GetComponent<Toggle>();
        toggle->Rectangle()->SetAnchors({0, 1}, {1, 1});
        // Measured down from the parent's top edge: with a height of 40, item 1 spans -80 to -40.
        toggle->Rectangle()->SetOffsets({0, -height * (index + 1)}, {0, -height * index});
        // Set before the listener is added, or marking the current option would close the list at
        // once.
        toggle->SetIsOn(index == mValue);
        toggle->onValueChanged.Add({this, [this, index](bool) {
                                        // Runs when the toggle goes off too. For the current
                                        // option SetValue then finds no change and raises nothing.
                                        Close();
                                        SetValue(index);
                                    }});
        item->SetActive(true);
    }
    if (const Ref<RectTransform> holder = RectTransform::Of(parent)) {
        holder->SetSize({holder->Size().x, height * mOptions.Count()});
    }
}

void DropDown::Close() {
    if (!IsOpen()) return;
    // Emptying mBlocker and mItems before destroying anything makes a nested Close return at once.
    mItems.Add(std::exchange(mBlocker, nullptr));
    for (const Ref<SceneObject> object : std::exchange(mItems, {})) SceneObject::Destroy(object);
    if (list) list->Object()->SetActive(false);
}

void DropDown::OnEnabled() {
    Control::OnEnabled();
    ShowCaption();
}

void DropDown::OnDisabled() {
    Control::OnDisabled();
    Close();
}

void DropDown::ShowCaption() {
    if (caption) caption->SetText(mOptions.Get(mValue));
}

}  // namespace kage
