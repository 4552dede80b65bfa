// The body parts of costumes.
#pragma once

namespace kage {

class FashionPartData {
public:
    static void Init();
    static bool DataLoaded();
};

}  // namespace kage
