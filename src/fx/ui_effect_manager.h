// What a panel calls to show an interface effect under one of its elements: taken from the interface pool, placed at
// the element's origin, restarted, and drawn just above the panel's canvas (or clipped to a scroll view with
// `isMask`). The effect arrives through the callback, at once or, with `async`, once its template has loaded.
#pragma once

#include <string>

#include "base/any.h"
#include "base/delegate.h"
#include "engine/core/component.h"
#include "fx/ui_effect_pool.h"

namespace kage {

class Image;

class UIEffectManager : public Component {
public:
    // Takes the effect object and the caller's own object.
    using GetUIEffectDelegate = Delegate<void(Ref<SceneObject>, const Any&)>;

    // `retEnum`: 1 rewinds the authored animations and replays the tree, 2 only rewinds, 3 only replays, any other
    // value neither. The effect draws at the canvas order of `gra` (or of the nearest image above it) plus
    // `renderQoffset`, applied only once with `isOnlyOnce`. Defaults: gra none, renderQoffect 1, retEnum 1,
    // isOnlyOnce false.
    static void GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                            bool async);
    static void GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                            bool isOnlyOnce, bool async);
    static void GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, bool isMask, Any obj,
                            bool async);
    static void GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                            bool isOnlyOnce, Any obj, bool async);
    static void GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                            int renderQoffect, bool isMask, bool async);
    static void GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                            int renderQoffect, bool isMask, Any obj, bool async);
    static void GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                            int renderQoffect, int retEnum, bool isMask, bool isOnlyOnce, bool async);
    static void GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                            int renderQoffect, int retEnum, bool isMask, bool isOnlyOnce, Any obj, bool async);

    // Gives the effect back to the pool.
    static void DestoryEffect(Ref<SceneObject> effect);
};

}  // namespace kage
