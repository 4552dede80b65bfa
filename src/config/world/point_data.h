// A position with a facing.
#pragma once

namespace kage {

struct PointData {
    float x = 0;
    float y = 0;
    float z = 0;
    float rotation = 0;
};

}  // namespace kage
