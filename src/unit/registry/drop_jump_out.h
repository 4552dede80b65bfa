// The jump-out of a dropped item, or of a unit that drops, towards where it lands.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class DropJumpOut : public Component {
public:
    // Only Normal drops fly to the local player.
    enum class DorpNpcType : int { Normal = 0, P15V15Drop = 1, MarryItemDrop = 2 };

    PROPERTY DorpNpcType DropType() const { return dropType; }
    void SetDropType(DorpNpcType type) { dropType = type; }

    // Starts the motion towards `pos`; `pickRange` in metres, `delay` in seconds before the range test begins.
    void SetData(Vector3 pos, float pickRange, float delay, bool autoRemove);
    // The slower motion of a wedding gift.
    void SetMarryData(Vector3 pos, float pickRange, float delay, bool autoRemove);

    DorpNpcType dropType = DorpNpcType::Normal;
};

}  // namespace kage
