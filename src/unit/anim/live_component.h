// The tool in a gathering unit's hand: the rod while fishing, the tool of other gathering. Only a player's model has
// a hand for it. The gathering states ask for the tool every frame; the first request shows it, the rest find it held.
#pragma once

#include <string>

#include "base/any.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class LiveComponent : public Component {
public:
    static constexpr std::string_view kHand = "Bip001 R Hand";
    static constexpr std::string_view kStopGather = "StopGather";

    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    // "CT" and "YUGAN" show a tool, and are ignored while one is shown; "StopGather" or nothing takes it away.
    void OnCreateLiveTool(std::string toolName);
    // The tool's template has loaded; `obj` is the hand it was asked for.
    void LoadLiveToolComplete(const Any& o, const Any& obj);
    // Destroys the tool held, through the pool.
    void Clear();
    // The clip event that ends an action.
    void ClearActionToIdle() { Clear(); }

    Ref<SceneObject> mGoLiveTool;
    Ref<SceneTransform> mLiveToolTrans;

private:
    void OnDestroyed() override { mLiveToolTrans = nullptr; }
    void Hold(Ref<SceneObject> tool);
};

}  // namespace kage
