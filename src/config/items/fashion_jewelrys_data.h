// The jewelry of costumes.
#pragma once

namespace kage {

class FashionJewelrysData {
public:
    static void Init();
    static bool DataLoaded();
};

}  // namespace kage
