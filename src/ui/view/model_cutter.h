// The part cutter of the dressing room's costume model: a box collider on every costume part so that a click picks
// it, cutting (hiding) a part with the parts chained to it, a highlighted part, and a pulsing glow on all parts while
// cutting is shown.
#pragma once

#include "engine/core/component.h"

namespace kage {

class ModelCutter : public Component {
public:
    // Takes the highlight values of the costume row.
    void ChangeMaterial(int fashionID);
    // Reads the parts' materials again, after a new colour material was given to them.
    void ResetMaterials();
};

}  // namespace kage
