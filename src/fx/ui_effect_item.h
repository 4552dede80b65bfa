// What the interface effect player knows of one requested effect.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "engine/core/pooled_use.h"
#include "fx/ui_effect_use.h"

namespace kage {

class IView;
class LayerSortingOrder;
class SceneTransform;

// Two anchored positions of a moving effect.
struct UIEffMoveItem {
    Vector2 startPos;
    Vector2 endPos;
};

// What a script hands to the effect's UIEffUserDataBase: a kind of its own and a value.
struct UIEffUserData {
    int mUserType = 0;
    Any mUserData;
};

struct NO_SCRIPT UIEffectItem {
    // Folder included, as the caller gave it.
    std::string mEffectPath;
    Ref<SceneTransform> mParent;
    // Seconds.
    float mDelay = 0;
    // Seconds; -1 plays until it is removed.
    float mDuration = 0;
    // Game time at which it ends: request + delay (when above 0) + duration.
    double mDestroyTime = 0;
    // Game time at which it starts; 0 without a delay.
    double mDelayTime = 0;
    // The instance while it plays, and the use of it that this item holds.
    Ref<LayerSortingOrder> mSelf;
    UseRef<UIEffectUse> mUse;
    // The panel at or above the parent, found at the request.
    Ref<IView> mRoot;
    uint64_t mEffID = 0;
    bool mSwitchSceneDelete = false;
    int mAdditiveOrder = 0;
    std::string mIconPath;
    std::optional<UIEffMoveItem> mMoveData;
    Shared<UIEffUserData> mUserData;

    // Whether the instance is still this item's: not destroyed, and not given back by anyone else.
    bool HoldsInstance() const { return mSelf && mUse; }
    void DropReferences() {
        mSelf = nullptr;
        mUse = nullptr;
        mParent = nullptr;
        mRoot = nullptr;
    }
};

}  // namespace kage
