// The costumes.
#pragma once

namespace kage {

class FashionData {
public:
    static void Init();
    static bool DataLoaded();
};

}  // namespace kage
