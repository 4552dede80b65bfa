// Every item that the player can hold.
#pragma once

namespace kage {

class ItemData {
public:
    static void Init();
    static bool DataLoaded();
};

}  // namespace kage
