// The products that real money buys, and their prices.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "common/web_documents.h"

namespace kage {

// An `id` is a position in mRmbList. What is not there has no name, and costs 0 or "$0.00".
class ShopDefine {
public:
    static std::string GetProductIdByProductID(std::string_view ProductID) { return GetProductId(IndexOf(ProductID)); }
    static double GetProductPriceByProductID(std::string_view ProductID) { return GetProductPrice(IndexOf(ProductID)); }
    static std::string GetProductId(int id);
    static double GetProductPrice(int id);
    // The listed price after the device's currency symbol.
    static std::string GetProductSymbolPrice(int id);
    // The price as the store has reported it.
    static std::string GetProductSymbolPriceByChannel(int id);
    // Every name, joined by ";".
    static std::string GetProductIdStr();

    PROPERTY static int64_t ConfigiId() { return mConfigiId; }
    static void SetConfigiId(int64_t id) { mConfigiId = id; }

    static inline List<Shared<RmbItem>> mRmbList;
    static inline Map<std::string, std::string> ShopPriceStr;
    static inline int64_t mConfigiId = 0;

private:
    static int IndexOf(std::string_view productId);
};

}  // namespace kage
