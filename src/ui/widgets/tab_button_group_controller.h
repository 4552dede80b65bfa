// Makes a row of buttons behave as tabs. The buttons keep it alive until it is destroyed.
#pragma once

#include "base/delegate.h"
#include "base/map.h"
#include "engine/core/scene_object.h"

namespace kage {

class TabButtonGroupController : public std::enable_shared_from_this<TabButtonGroupController> {
public:
    // The object "down" shows while the tab is selected, and "up" while it is not. Either may be absent.
    using DisplayGroup = Map<std::string, Ref<SceneObject>>;

    // Tabs count from 1. A tap calls back twice, at its press and at its release, and panels' scripts count on that.
    static Shared<TabButtonGroupController> create(List<Ref<SceneObject>> buttonGroups, int index,
                                                   Delegate<void(int)> clickCallback, List<DisplayGroup> displayGroups);
    void destroy();

    void SetTabIndex(int tab);
    int GetTabIndex() const { return index; }
    // 0 for a stranger.
    int GetSelectIndex(Ref<SceneObject> button) const { return buttonGroups.IndexOf(button) + 1; }

    // These only change the looks, and `position` counts from 0.
    void SelectAll(bool visible);
    void Select(int position, bool visible);
    void SetDisplayVisible(Ref<SceneObject> object, bool visible);

    void AddListener();
    void RemoveListener();

private:
    TabButtonGroupController() = default;
    void OnPress(Ref<SceneObject> button, bool) { SetTabIndex(GetSelectIndex(button)); }

    List<Ref<SceneObject>> buttonGroups;
    int index = 0;
    Delegate<void(int)> clickCallback;
    List<DisplayGroup> displayGroups;
};

}  // namespace kage
