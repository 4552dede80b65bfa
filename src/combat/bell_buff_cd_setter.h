// Sits on a countdown effect (a bell) that a buff shows, and makes the effect show the buff's remaining time: the
// particle burst comes when the buff ends, the timed hiders wait as long, and the animation skips what has passed.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class Animator;
class NcVisible;
class ParticleSystem;

class TS_BellBuffCDSetter : public Component {
public:
    // The length in seconds of the countdown animation the effect is made for.
    static constexpr float MAX_CD_TIME = 20;

    // A tenth of a second after each enabling, once the effect knows its unit.
    void DelaySet();

    Ref<ParticleSystem> ps;
    List<Ref<NcVisible>> mcvs;
    Ref<Animator> mAnim;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace kage
