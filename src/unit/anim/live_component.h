// The tool in a gathering unit's hand: the rod while fishing, the tool of other gathering.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class LiveComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    // "CT" and "YUGAN" show a tool, and are ignored while one is shown; "StopGather" takes it away.
    void OnCreateLiveTool(std::string toolName);
    // Lets go of the tool held.
    void Clear();
};

}  // namespace kage
