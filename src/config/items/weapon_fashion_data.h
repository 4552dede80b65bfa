// The looks of weapons.
#pragma once

namespace kage {

class WeaponFashionData {
public:
    static void Init();
    static bool DataLoaded();
};

}  // namespace kage
