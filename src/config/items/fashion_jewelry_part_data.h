// The parts of jewelry.
#pragma once

namespace kage {

class FashionJewelryPartData {
public:
    static void Init();
    static bool DataLoaded();
};

}  // namespace kage
