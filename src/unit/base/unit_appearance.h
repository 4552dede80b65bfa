// The fashion, jewelry and weapon that a unit wears.
#pragma once

#include <string>

#include "base/list.h"
#include "base/shared.h"

namespace kage {

class Material;

struct UnitAppearance {
    // The server "clothing".
    int mFashionID = 0;
    // Its suit number, 0 without a fashion; a change of suit reloads the model.
    int mFashionSuit = 0;
    // "tailor": the trimmed parts; empty when "tailor" is.
    List<int> mFashionParts;
    // "jewelry".
    List<int> mJewelryParts;
    // "WeaponClothing".
    int mWeaponID = 0;
    // The load path of the fashion's colour material, and the material once loaded.
    std::string mFashionColor;
    Shared<Material> matFashionColor;
};

}  // namespace kage
