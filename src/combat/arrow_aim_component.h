// Aims an archer's bow up and down.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class ArrowAIMComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    // The aim that the server relays for another player's archer: the animator float "ATK_UD".
    void OnSyncPlayerAIM(float atk_ud);
    void Clear();
};

}  // namespace kage
