// The lower two levels of the top-up menu as records of their own, which only the scripts fill. A PayType holds all
// three levels in one.
#pragma once

#include <string>

#include "base/shared.h"

namespace kage {

struct PayMinType {
    int MinType = 0;
    std::string MinTypeDes;
};

struct PaySubType {
    int Type = 0;
    int SubType = 0;
    std::string SubTypeDes;
    Shared<kage::PayMinType> PayMinType;
};

}  // namespace kage
