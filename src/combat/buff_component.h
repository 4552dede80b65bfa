// The buffs of one unit.
#pragma once

#include "base/shared.h"
#include "config/combat/buff_info.h"
#include "engine/core/component.h"

namespace kage {

class IBuff;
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
    // The unit's buff of that config id, or none.
    Shared<IBuff> GetBuff(int buffId) const;
    // The config id of the first buff of that kind, or -1.
    int64_t HasBuff(BuffType type) const;
    // The sum of what the unit's damage-absorbing buffs still take; 0 without any.
    int GetDamageAbsorb() const;
};

}  // namespace kage
