/*
 * Binds the columns of the shop effect, VIP and level fund files to row fields, and answers
 * lookups on the rows read. Each Declare names a file and the static container that its rows go
 * into, and the query methods read only that container. Shop effects and the level fund have an
 * mInited flag and call LoadOnQuery before they look. The VIP queries go straight to their maps,
 * so until those are filled every id counts as unknown.
 */
#include "config/items/shop_tables.h"

#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<ShopEffectData> kStagedShopEffects;
const StagedTable<VipRightData> kStagedVipRights;
const StagedTable<VipRuleData> kStagedVipRules;
const StagedTable<LevelFundData> kStagedLevelFund;

// One step of ExchangeCosts, as the highest count and then the price: "3,20" becomes key 3 and
// value 20.
CustKeyValue ParsePriceStep(std::string_view text) {
    const Pieces pieces(text, ',');
    return {ReadStrictly<int>(pieces[0]), ReadStrictly<int>(pieces[1])};
}

}  // namespace

void ShopEffectData::Declare(Table& table) const {
    table.File<ShopEffect>("shop_effect")
        .Column(&ShopEffect::ID, "ID")
        .Column(&ShopEffect::Count1, "Count1")
        .Column(&ShopEffect::Count2, "Count2")
        .Column(&ShopEffect::Count3, "Count3")
        .Column(&ShopEffect::Count4, "Count4")
        .Into(mShopEffectDic, &ShopEffect::ID, OnRepeat::Replace)
        .MarksAfter(mInited);
}

// GetItem and, through it, GetID call this themselves. Code that reads mShopEffectDic directly has
// to call it first.
void ShopEffectData::CheckInited() { LoadOnQuery<ShopEffectData>(mInited); }

Shared<ShopEffect> ShopEffectData::GetItem(int id) {
    CheckInited();
    return mShopEffectDic.Get(id);
}

int ShopEffectData::GetID(int id, int number) {
    const Shared<ShopEffect> effect = GetItem(id);
    if (!effect) return 0;
    // Each bound is exclusive and the tests run in order, so the counts must ascend. With counts
    // 10, 20 and 30, a number of 9 gives 1, 10 gives 2, and 30 or more gives 4. Count4 takes no
    // part.
    if (number < effect->Count1) return 1;
    if (number < effect->Count2) return 2;
    return number < effect->Count3 ? 3 : 4;
}

Shared<ShopItem> ShopData::GetPartner(std::string_view id) { return mShopDic.Get(id); }

void VipRightData::Declare(Table& table) const {
    using Row = VipRightItem;
    // A row without ExchangeCosts gets the single step "0,0", so GetCost answers 0 for it and not
    // kUnknownCost.
    table.File<Row>("vip_right")
        .Column(&Row::ID, "ID")
        .Column(&Row::exchangeTypeDic, "ExchangeCosts",
                ListOf<CustKeyValue>(';', Parse(ParsePriceStep)).IfAbsent("0,0"))
        .Column(&Row::Name, "Name")
        .Column(&Row::CapitalType, "CapitalType")
        .Column(&Row::vipCount, "ValueArray", ListOf<int>(',', Strict<int>()).UnlessEmpty())
        .Column(&Row::ExchangeValue, "ExchangeValue")
        .Column(&Row::SubscriptionCount, "SubscriptionCount", -1)
        .Into(mItemDic, &Row::ID, OnRepeat::Replace);
}

int VipRightData::GetCost(int id, int count) {
    const List<CustKeyValue> steps = FieldOf(mItemDic.Get(id), &VipRightItem::exchangeTypeDic);
    if (steps.IsEmpty()) return kUnknownCost;
    // Past the last step its price goes on holding. This test also makes sure that the search
    // below finds a step. The keys must ascend: with "1,10;3,20;5,50", count 2 costs 20 and count
    // 9 costs 50.
    if (steps.Last().key < count) return steps.Last().value;
    return steps.FirstWhere([count](CustKeyValue step) { return step.key >= count; }).value;
}

int VipRightData::GetBuyMaxCount(int id, int vipLv) {
    const Shared<List<int>> limits = FieldOf(mItemDic.Get(id), &VipRightItem::vipCount);
    // Levels beyond the list use its last entry: with limits 1, 3, 5 a vipLv of 7 gives 5. Only
    // the upper end is clamped, so vipLv must be 0 or more.
    return limits ? limits->Get(std::min(vipLv, limits->Count() - 1)) : 0;
}

int VipRightData::GetSubscriptionCount(int id, int) {
    return FieldOf(mItemDic.Get(id), &VipRightItem::SubscriptionCount, -1);
}
int VipRightData::GetBuyCostType(int id) { return FieldOf(mItemDic.Get(id), &VipRightItem::CapitalType); }

bool VipRightData::GetVipItemInfo(int id, int vipLv, int buyc, int& maxbuyCount, int& costValue, int& costType,
                                  int& income) {
    const Shared<VipRightItem> right = mItemDic.Get(id);
    maxbuyCount = GetBuyMaxCount(id, vipLv);
    // GetCost answers kUnknownCost for an unknown id, so the row is tested here to give 0 like the
    // other outputs.
    costValue = right ? GetCost(id, buyc) : 0;
    costType = GetBuyCostType(id);
    income = FieldOf(right, &VipRightItem::ExchangeValue);
    return bool(right);
}

void VipRuleData::Declare(Table& table) const {
    table.File<RuleItem>("vip_rule")
        .Column(&RuleItem::ID, "ID")
        .Column(&RuleItem::Name, "Name")
        .Column(&RuleItem::UnlockItemPackge, "UnlockItemPackge")
        .Column(&RuleItem::UnlockPay, "UnlockPay")
        .Into(mItemDic, &RuleItem::ID, OnRepeat::Replace);
}

Shared<VipRuleData::RuleItem> VipRuleData::GetText(int id) { return mItemDic.Get(id); }

void LevelFundData::Declare(Table& table) const {
    table.File<LevelFundInfo>("level_fund")
        .At("Object/Property")
        .Column(&LevelFundInfo::ID, "ID")
        .Column(&LevelFundInfo::Level, "Level")
        .Column(&LevelFundInfo::Money, "Money")
        .Position(&LevelFundInfo::Index)
        .Into(mLevelFundList)
        .MarksAfter(mInited);
}

Shared<LevelFundInfo> LevelFundData::GetLevelFundInfo(int id) {
    LoadOnQuery<LevelFundData>(mInited);
    // The rows are kept in a list and not by id, so this is a search from the start, and the first
    // of several rows with one ID wins.
    return FirstWith(mLevelFundList, &LevelFundInfo::ID, id);
}

}  // namespace kage
