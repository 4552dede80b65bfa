// The entries of the store's menu and the top-up activities, as StoreMoneyData reads them from the server's documents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/core/rows.h"

namespace kage {

// A leaf of the menu, with the main type and the subtype above it.
struct PayType {
    int64_t ID = 0;
    int Type = 0;
    std::string TypeDes;
    int SubType = 0;
    std::string SubTypeDes;
    int MinType = 0;
    std::string MinTypeDes;
};

struct PayAwardItem {
    int Index = 0;
    int Value = 0;
    int Value2 = 0;
    int64_t Value3 = 0;
    int Value4 = 0;
    int Value5 = 0;
    std::string Value6;
    std::optional<std::string> UIText;
    std::string ItemReward;
    int Day = 0;
    int LogicType = 0;
};

struct PayAwardRoot {
    int64_t ID = 0;
    int Version = 0;
    // 1 is on.
    int State = 0;
    int ActivityType = 0;
    std::string Desc;
    // Milliseconds since 1970 UTC.
    int64_t StartDate = 0;
    int64_t EndDate = 0;
    std::optional<std::string> ActivityName;
    std::optional<std::string> UITitle;
    std::optional<std::string> UIDesc;
    int OpenLevel = 0;
    // The document gave the dates as days from the server's opening ("1"), from the role's creation ("2"), or outright.
    std::string TimerType;
    RowList<PayAwardItem> mPayAwardItemList;
};

}  // namespace kage
