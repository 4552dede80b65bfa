// The entries of the activity, notice and shop documents.
#pragma once

#include <cstdint>
#include <string>

#include "base/map.h"

namespace kage {

struct ActivtyPanelItem {
    // Its place in the document, from 1.
    int Id = 0;
    std::string imapath;
    std::string key;
    // In milliseconds of the server's clock.
    int64_t beginTime = 0;
    int64_t endTime = 0;
};

struct NoticePanelItem {
    std::string title;
    std::string content;
    // "1" when the title and the content were text ids.
    std::string useCustomSysInfo;
};

struct RmbItem {
    // The product's id with the payment channel.
    std::string Name;
    // A decimal number.
    std::string Price = "0";
    Map<std::string, double> currencyPrice;
};

}  // namespace kage
