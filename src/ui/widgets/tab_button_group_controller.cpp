/*
 * Turns presses on a row of buttons into tab changes. A press finds its button's number and goes
 * through SetTabIndex, which gives the other tabs their unselected look, the chosen one its
 * selected look, and then calls back. The buttons' listeners hold strong references to the
 * controller, so destroy() has to run to let it go.
 */
#include "ui/widgets/tab_button_group_controller.h"

#include "ui/widgets/gui_event_listener.h"

namespace kage {

Shared<TabButtonGroupController> TabButtonGroupController::create(List<Ref<SceneObject>> buttonGroups, int index,
                                                                  Delegate<void(int)> clickCallback,
                                                                  List<DisplayGroup> displayGroups) {
    // The constructor is private, which rules out std::make_shared, and AddListener needs an
    // owning pointer to exist already for shared_from_this.
    const std::shared_ptr<TabButtonGroupController> tabs(new TabButtonGroupController);
    tabs->buttonGroups = std::move(buttonGroups);
    tabs->index = index;
    tabs->clickCallback = std::move(clickCallback);
    tabs->displayGroups = std::move(displayGroups);
    tabs->AddListener();
    tabs->SetTabIndex(index);
    return tabs;
}

void TabButtonGroupController::destroy() {
    // Clearing the listeners may drop the last references, and the members are still used after
    // that.
    const auto keepAlive = shared_from_this();
    RemoveListener();
    buttonGroups.Clear();
    clickCallback = nullptr;
    displayGroups.Clear();
}

void TabButtonGroupController::SetTabIndex(int tab) {
    // A stranger's 0 becomes position -1 and is ignored. So is every tab once destroy() has
    // emptied the list, which keeps the cleared callback from being called.
    if (!buttonGroups.HasIndex(tab - 1)) return;
    index = tab;
    SelectAll(false);
    Select(tab - 1, true);
    clickCallback(tab);
}

void TabButtonGroupController::SelectAll(bool visible) {
    for (int position = 0; position < displayGroups.Count(); ++position) Select(position, visible);
}

void TabButtonGroupController::Select(int position, bool visible) {
    if (buttonGroups.IsEmpty()) return;
    const DisplayGroup group = displayGroups.Get(position);
    SetDisplayVisible(group.Get(visible ? "up" : "down"), false);
    SetDisplayVisible(group.Get(visible ? "down" : "up"), true);
}

void TabButtonGroupController::SetDisplayVisible(Ref<SceneObject> object, bool visible) {
    if (object) object->SetActive(visible);
}

void TabButtonGroupController::AddListener() {
    const Shared<TabButtonGroupController> self = shared_from_this();
    for (const Ref<SceneObject> button : buttonGroups) {
        if (button) GUIEventListener::Get(button)->onPress = {self, &TabButtonGroupController::OnPress};
    }
}

void TabButtonGroupController::RemoveListener() {
    const auto keepAlive = shared_from_this();
    for (const Ref<SceneObject> button : buttonGroups) {
        if (button) GUIEventListener::Get(button)->onPress = nullptr;
    }
}

}  // namespace kage
