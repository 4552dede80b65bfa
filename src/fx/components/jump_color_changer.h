// Colours a flying player's jump effect with the jump colours of the player's fashion, once per enabling.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class Any;
class IUnitObject;
class ParticleSystem;

class JumpColorChanger : public Component {
public:
    SAVED List<Ref<ParticleSystem>> colors;
    bool bChanged = false;
    Ref<IUnitObject> owner;

    // The listener of the flying player's colour event; `obj` is the unit.
    void OnChangeColor(const Any& obj);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace kage
