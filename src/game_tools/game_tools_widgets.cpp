/*
 * Small operations on widgets and views that callers hand in or name. Most pass straight through
 * to the widget, but the two scroll functions share a process-wide table that pairs a caller's
 * callback with the delegate really added to the event. Adding fills that table, and removing must
 * find the same scroll view and an equal callback in it.
 */
#include "common/global_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/drop_down.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_label.h"
#include "fx/panel_hide_tween.h"
#include "game_tools/game_tools.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_button_scale.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

// A scroll view's event takes the position, so a callback is wrapped; this finds the wrapper again.
struct ScrollListener {
    Ref<ScrollView> scroll;
    VoidDelegate callback;
    // The very delegate that was added to the event, kept because the event's Remove is given this
    // one and not the callback.
    Delegate<void(Vector2)> wrapper;
};

// Never destroyed, since its callbacks may be those of a script host that has gone by the time of exit.
List<ScrollListener>& ScrollListeners() {
    static auto& listeners = *new List<ScrollListener>;
    return listeners;
}

// Passes over a component that the lookup did not find, so callers need not test each one.
void Enable(Ref<Component> component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace

// Without disabledClick just the look and the press scaling change. With it the Toggle follows the
// flag too, while the click listener is turned off for true alone: greying with false leaves the
// listener as it was.
void GameTools::SetButtonGray(Ref<Graphic> component, bool flag, std::optional<bool> disabledClick) {
    if (!component) return;
    component->SetMaterial(flag ? GlobalData::GetGrayMat() : nullptr);
    Enable(component->GetComponent<GUIButtonScale>(), !flag);
    if (!disabledClick) return;
    // Ungreying turns the listener on for either value, so it also undoes an earlier greying with
    // true.
    if (!flag || *disabledClick) Enable(component->GetComponent<GUIEventListener>(), !flag);
    Enable(component->GetComponent<Toggle>(), !flag);
}

void GameTools::WrapText(Ref<TextLabel> text) { text->SetHorizontalOverflow(HorizontalOverflow::Wrap); }

void GameTools::OpenView(std::string_view uiname, bool flag) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    // A view that exists is shown or hidden in place; otherwise it is created, with the same flag.
    if (gui->GetView(uiname)) {
        gui->ShowViewPosition(uiname, flag);
    } else {
        gui->CreateView(uiname, flag);
    }
}

void GameTools::AddPanelHideTweenComp(Ref<SceneObject> obj) { obj->AddComponent<PanelHideTween>(); }

void GameTools::ScrollonValueChangedAddListen(Ref<ScrollView> scroll, VoidDelegate cb) {
    const Delegate<void(Vector2)> wrapper = [cb](Vector2) { cb(); };
    scroll->onValueChanged.Add(wrapper);
    // Entries whose scroll view has gone are swept out here, which keeps the table from growing
    // with closed views.
    ScrollListeners().RemoveIf([](const ScrollListener& listener) { return !listener.scroll; });
    ScrollListeners().Add({scroll, std::move(cb), wrapper});
}

void GameTools::ScrollonValueChangedRemoveListener(Ref<ScrollView> scroll, const VoidDelegate& cb) {
    const auto matches = [&](const ScrollListener& listener) {
        return listener.scroll == scroll && listener.callback == cb;
    };
    if (!scroll) return;
    // A callback added twice has two entries, and both wrappers come off. They must leave the
    // event before the entries that hold them are erased.
    for (const ScrollListener& listener : ScrollListeners().Where(matches))
        scroll->onValueChanged.Remove(listener.wrapper);
    ScrollListeners().RemoveIf(matches);
}

void GameTools::DropDownOnValueChangedAddListen(Ref<DropDown> dropdown, IntDelegate cb) {
    dropdown->onValueChanged.Add(std::move(cb));
}

}  // namespace kage
