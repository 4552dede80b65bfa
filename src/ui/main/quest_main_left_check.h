// Sits on every quest cell of the left panel: writes a quest's time left, and shows the cell's effects only while the
// cell is in view and the panel is really visible.
#pragma once

#include "base/annotations.h"
#include "engine/core/component.h"

namespace kage {

class QuestMainLeftCheck : public Component {
public:
    // True while the player has slid the left panel away; one value for every cell.
    PROPERTY static bool MainLeftHide() { return mMainLeftHide; }
    static void SetMainLeftHide(bool hidden) { mMainLeftHide = hidden; }

    static inline bool mMainLeftHide = false;
};

}  // namespace kage
