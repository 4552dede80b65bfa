// Shows the variant of an effect that matches the player's effect quality, and hides the other two.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class NcQuality : public Component {
public:
    SAVED List<Ref<SceneObject>> High;
    SAVED List<Ref<SceneObject>> Mid;
    SAVED List<Ref<SceneObject>> Low;

    // Touches only the objects whose own active flag differs.
    static void SetActiveEffect(const List<Ref<SceneObject>>& effects, bool active);

private:
    void OnEnabled() override;
};

}  // namespace kage
