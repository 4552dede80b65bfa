#include "config/items/shop_define.h"

#include "base/numbers.h"
#include "base/text.h"
#include "common/log_manager.h"
#include "platform/plugins_manager.h"

namespace kage {
namespace {

constexpr const char* kNoPrice = "$0.00";

}  // namespace

int ShopDefine::IndexOf(std::string_view productId) {
    if (productId.empty()) return -1;
    return mRmbList.FindIndex([&](const Shared<RmbItem>& item) { return item->Name == productId; });
}

std::string ShopDefine::GetProductId(int id) { return mRmbList.HasIndex(id) ? mRmbList[id]->Name : ""; }

double ShopDefine::GetProductPrice(int id) { return mRmbList.HasIndex(id) ? DoubleOr(mRmbList[id]->Price) : 0; }

std::string ShopDefine::GetProductSymbolPrice(int id) {
    const double price = GetProductPrice(id);
    const std::string symbol = price > 0 ? PluginsManager::Instance()->GetDeviceCurrencySymbol() : "";
    return symbol.empty() ? kNoPrice : symbol + DoubleText(price);
}

std::string ShopDefine::GetProductSymbolPriceByChannel(int id) {
    LogManager::LogError("GetProductSymbolPriceByChannelGetProductSymbolPriceByChannel = ", id);
    const std::string price = ShopPriceStr.Get(GetProductId(id), kNoPrice);
    LogManager::LogError("货币图标是 ===== ", price);
    return price;
}

std::string ShopDefine::GetProductIdStr() {
    List<std::string> names;
    for (const Shared<RmbItem>& item : mRmbList) names.Add(item->Name);
    return Join(names, ";");
}

}  // namespace kage
