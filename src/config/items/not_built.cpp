#include "base/not_built.h"

#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/item_data.h"
#include "config/items/weapon_fashion_data.h"

namespace kage {

void ItemData::Init() { NOT_BUILT(); }

bool ItemData::DataLoaded() {
    NOT_BUILT();
    return true;
}

void FashionData::Init() { NOT_BUILT(); }

bool FashionData::DataLoaded() {
    NOT_BUILT();
    return true;
}

void FashionJewelrysData::Init() { NOT_BUILT(); }

bool FashionJewelrysData::DataLoaded() {
    NOT_BUILT();
    return true;
}

void FashionPartData::Init() { NOT_BUILT(); }

bool FashionPartData::DataLoaded() {
    NOT_BUILT();
    return true;
}

void FashionJewelryPartData::Init() { NOT_BUILT(); }

bool FashionJewelryPartData::DataLoaded() {
    NOT_BUILT();
    return true;
}

void WeaponFashionData::Init() { NOT_BUILT(); }

bool WeaponFashionData::DataLoaded() {
    NOT_BUILT();
    return true;
}

}  // namespace kage
