// The buffs of one unit.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class BuffComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
    // Shows or hides every buff's display.
    void Show(bool show);
    void ShowAllBuffEffect();
    // The index of a buff of that type, or -1.
    int HasBuff(int type) const;
    // The sum of what the unit's damage-absorbing buffs still take; 0 without any.
    int GetDamageAbsorb() const;
};

}  // namespace kage
