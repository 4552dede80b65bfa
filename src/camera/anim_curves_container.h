// The curves of a template, for code that eases by authored curves (the role-birth glide takes the first).
#pragma once

#include "base/curve.h"
#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

class AnimCurvesContainer : public Component {
public:
    SAVED List<AnimationCurve> curves;
};

}  // namespace kage
