// The weapon points of a model on the character screens, which is not a unit: the hand points shown and hidden
// without the vanishing effect, and the arrow point's animator for the bow's clips.
#pragma once

#include <string>

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class Animator;
class SceneTransform;

class CreateWeaponComponent : public Component {
public:
    // Finds the points again; it runs when the component is made.
    void Init();
    // Shows the point of that name and hides every other visible point.
    void ShowWeapon(std::string name);
    void HideAllWeapon();
    // Plays the state on every point of that name that has an animator.
    void PlayWeaponAnimator(std::string name, std::string action);
    void ArrowJZEvent(std::string actionName);

    // Left-hand points first, then right-hand ones, each in number order.
    List<Ref<SceneTransform>> mWeaponTransformList;
    Ref<SceneTransform> mJzTrans;
    Ref<Animator> mJZAnimator;

protected:
    void OnCreated() override { Init(); }
};

}  // namespace kage
