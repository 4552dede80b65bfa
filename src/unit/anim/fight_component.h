// A unit's combat feedback: hurt flashes, numbers and its death effect.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class FightComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void Clear();
    void PlayDeadEffect();
    // A damage (negative `value`) or healing number of the report `type` from `sender`, and its events.
    void Hurt(Ref<IUnitObject> sender, int value, int category, int type);
    // An NPC's rim highlight back to 0; nothing for other units.
    void ResetRim();
    // Records a player's skinned renderers with their materials, which the hit highlight restores.
    void InitRoleRendererOnPutCloth();
    // Hides the unit from others as its stealth says.
    void SetInvisible(bool invisible);
    // Puts the stone material into the first slot of every skinned mesh once the model has loaded, or takes it off.
    void SetEffectStone(bool stone);
    // Puts back the materials that the meshes had before the stone.
    void ResetMat();
};

}  // namespace kage
