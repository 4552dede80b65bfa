// Groups of NPCs that block the way together.
#pragma once

namespace kage {

class OcclusionNpcGroup {
public:
    static void Clear();
};

}  // namespace kage
