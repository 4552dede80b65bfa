// The top-up activities and the round table of StoreMoneyData.
#include "base/numbers.h"
#include "base/xml.h"
#include "common/client_const_define.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "config/core/table.h"
#include "config/core/text_data.h"
#include "config/items/store_money_data.h"
#include "engine/core/installed.h"
#include "net/session/time_sync_manager.h"

namespace kage {
namespace {

using namespace cells;

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kStateOn = 1;
// Keys into RoundTableData::drawCounts, which is keyed by DrawCountItem::Type.
constexpr int16_t kTopUpPrice = 0;
constexpr int16_t kSpendingPrice = 1;

// Turns dates that count days into times. Such an activity ends `endOfDay` seconds into its last day.
template <class Activity>
auto ResolveDates(int64_t serverOpenTime, int64_t roleCreateTime, int64_t endOfDay) {
    return [=](Activity& activity) {
        // With any other timer type the dates stay as the document gave them, and must then
        // already be in milliseconds, since IsLive compares them so.
        if (activity.TimerType != "1" && activity.TimerType != "2") return;
        // Type "1" counts the days from the opening of the server, type "2" from the creation of
        // the character.
        const int64_t base = activity.TimerType == "1" ? serverOpenTime : roleCreateTime;
        // Days are counted from the start of the base's own day, so an hour of opening late in the
        // day does not shift the dates.
        const int64_t midnight = base - TimeSyncManager::Instance()->CurrentDaySec(base);
        // The day count is overwritten by a time in milliseconds, so this may run only once for
        // each row. Day 0 is the day of the base itself.
        activity.StartDate = (midnight + activity.StartDate * kSecondsPerDay) * 1000;
        // With EndDate 2, an endOfDay of 86399 gives midnight plus 259199 seconds, the last second
        // of day 2. With 0 it gives midnight plus 172800 seconds, the moment day 2 begins.
        activity.EndDate = (midnight + activity.EndDate * kSecondsPerDay + endOfDay) * 1000;
    };
}

template <class Activity>
bool IsLive(const Activity& activity) {
    // The order matters: the level is asked for only after the test for a player has passed.
    if (!IUnitObjectManager::HasPlayerIfInstalled() ||
        Installed<IUnitObjectManager>::Get().PlayerLevel() < activity.OpenLevel || activity.State != kStateOn)
        return false;
    // The server's clock is read in seconds and the dates are in milliseconds. The start belongs
    // to the activity and the end does not: at exactly EndDate it is over.
    const int64_t now = TimeSyncManager::Instance()->ServerNowSecond() * 1000;
    return activity.StartDate <= now && now < activity.EndDate;
}

// Filtered anew at each call, since time, player level and state can change between calls. Queries
// that must see only live activities start from here and not from mPayAwardDic.
RowList<PayAwardRoot> LiveActivities() { return RowsWhere(StoreMoneyData::mPayAwardDic, IsLive<PayAwardRoot>); }

// Activities of these three types are not enough to open the panel, and get no main button either.
bool OpensThePanel(const PayAwardRoot& activity) {
    const int type = activity.ActivityType;
    return type != ClientConstDefine::OPERATING_ACTIVITY_TYPE_LEVEL_PACK &&
           type != ClientConstDefine::OPERATING_ACTIVITY_TYPE_TEHUI_PACK &&
           type != ClientConstDefine::OPERATING_ACTIVITY_TYPE_GUILD_ACTIVE_TYPE;
}

Shared<DrawCountItem> DrawPrice(int16_t type) {
    // Null both before a round table has been read and for the blank one that a malformed document
    // leaves, so the callers below need no test of their own for the table.
    const auto prices = FieldOf(StoreMoneyData::mRoundTableData, &RoundTableData::drawCounts);
    return prices ? prices->Get(type) : nullptr;
}

// Lets columns use GetUITextByFlag as their parser. The text is looked up while the document is
// read, and the row keeps that result.
Parser<std::optional<std::string>> FlaggedText() { return Parse(StoreMoneyData::GetUITextByFlag); }

TableFile<PayAwardItem> AwardEntries() {
    // The Value2 column is bound twice and fills both Value2 and Day.
    return TableFile<PayAwardItem>("*")
        .Column(&PayAwardItem::Index, "Index")
        .Column(&PayAwardItem::Value, "Value1")
        .Column(&PayAwardItem::Value2, "Value2")
        .Column(&PayAwardItem::Value3, "Value3")
        .Column(&PayAwardItem::Value4, "Value4")
        .Column(&PayAwardItem::Value5, "Value5")
        .Column(&PayAwardItem::Value6, "Value6")
        .Column(&PayAwardItem::UIText, "UIText", FlaggedText())
        .Column(&PayAwardItem::ItemReward, "ItemArray")
        .Column(&PayAwardItem::Day, "Value2")
        .Column(&PayAwardItem::LogicType, "LogicType");
}

TableFile<DrawCountItem> DrawPrices() {
    return TableFile<DrawCountItem>("DrawCount/data")
        .Column(&DrawCountItem::Index, "Index")
        .Column(&DrawCountItem::Type, "Type")
        .Column(&DrawCountItem::CapitalType, "CapitalType")
        .Column(&DrawCountItem::CapitalTypeDesc, "CapitalTypeDesc")
        .Column(&DrawCountItem::Value, "Value")
        .Column(&DrawCountItem::Count, "Count");
}

TableFile<RoundTabldAwardItem> DrawAwards() {
    using Row = RoundTabldAwardItem;
    // "1001,5,2;1002,1,0" gives two items: 5 of item 1001 with band 2, and 1 of item 1002 with
    // band 0.
    const auto item = TupleOf(',', Arity::AtLeast, &IconItemInfo::itemID, &IconItemInfo::count, &IconItemInfo::band);
    // An award whose ItemArray is missing or empty is left out, so it does not appear in
    // awardItems at all.
    return TableFile<Row>("Award/data")
        .Column(&Row::Index, "Index")
        .Column(&Row::Count, "Count")
        .Column(&Row::items, "ItemArray", ListOf<Shared<IconItemInfo>>(';', item))
        .Only([](const Row&, const BinXmlNode& node) { return !node.GetStringValue("ItemArray").empty(); });
}

}  // namespace

std::optional<std::string> StoreMoneyData::GetUITextByFlag(std::string_view text) {
    const Pieces pieces(text, '#');
    // No "#" means no flag, and the result is nullopt rather than the text itself.
    if (pieces.Count() < 2) return std::nullopt;
    // "0#Hello" gives "Hello" as it stands, while "1#250" asks TextData for the text with id
    // "250". Only the flag "0" is special.
    return pieces[0] == "0" ? std::string(pieces[1]) : TextData::GetText(pieces[1]);
}

void StoreMoneyData::ParsePayAwardStrXML(std::optional<std::string_view> text, int64_t serverOpenTime,
                                         int64_t roleCreateTime) {
    // Emptied first, so that a document that fails to parse does not leave the activities of the
    // last one in place.
    mPayAwardDic.Clear();
    using Row = PayAwardRoot;
    // The hook turns day counts into times while the rows are read, so later queries deal only in
    // milliseconds. The end is set one second before the next midnight, which lets an activity run
    // through its last day.
    TableFile<Row>("top-up activities")
        .At("Object/Property")
        .Column(&Row::ID, "ID")
        .Column(&Row::Version, "Version")
        .Column(&Row::State, "State")
        .Column(&Row::ActivityType, "ActivityType")
        .Column(&Row::Desc, "Desc")
        .Column(&Row::StartDate, "StartDate")
        .Column(&Row::EndDate, "EndDate")
        .Column(&Row::ActivityName, "ActivityName", FlaggedText())
        .Column(&Row::UITitle, "UITitle", FlaggedText())
        .Column(&Row::UIDesc, "UIDesc", FlaggedText())
        .Column(&Row::OpenLevel, "OpenLevel")
        .Column(&Row::TimerType, "TimerType")
        .Hook(ResolveDates<Row>(serverOpenTime, roleCreateTime, kSecondsPerDay - 1))
        .Children(&Row::mPayAwardItemList, AwardEntries())
        .Into(mPayAwardDic, &Row::ID, OnRepeat::Replace)
        .ReadRows(BinXml::ParseXml(text.value_or(""))->docNode);
}

Shared<PayAwardRoot> StoreMoneyData::GetPicturePuzzle(int activityType) {
    return FirstWith(mPayAwardDic, &PayAwardRoot::ActivityType, activityType);
}

RowList<PayAwardRoot> StoreMoneyData::GetPayAwardMainBtnDataList() {
    // One more type is left out here than in OpensThePanel. With only an activity of that type
    // live, this list is empty although PayAwardIsCanOpen is true.
    return RowsWhere(LiveActivities(), [](const PayAwardRoot& activity) {
        return OpensThePanel(activity) &&
               activity.ActivityType != ClientConstDefine::OPERATING_ACTIVITY_TYPE_QIANDAO_ACTIVE_TYPE;
    });
}

bool StoreMoneyData::PayAwardIsCanOpen() { return bool(FirstRow(LiveActivities(), OpensThePanel)); }
bool StoreMoneyData::ActiveIsCanOpen(int activityType) { return bool(GetPayAwardIteByType(activityType)); }

Shared<PayAwardRoot> StoreMoneyData::GetPayAwardIteByType(int activityType) {
    return FirstWith(LiveActivities(), &PayAwardRoot::ActivityType, activityType);
}

Shared<PayAwardRoot> StoreMoneyData::GetPayAwardRoot(int64_t id) {
    return FirstWith(LiveActivities(), &PayAwardRoot::ID, id);
}

Shared<PayAwardItem> StoreMoneyData::GetPayAwardItem(int64_t id, int index) {
    // `index` is matched against the Index column and is not a position in the list. An activity
    // that is unknown or not live has no entries to search, so the result is null.
    return FirstWith(FieldOf(GetPayAwardRoot(id), &PayAwardRoot::mPayAwardItemList), &PayAwardItem::Index, index);
}

Shared<PayAwardItem> StoreMoneyData::GetPayAwardItemByActTypeAndLogicType(int activityType, int logicType) {
    // Several live activities can share a type. Where GetPayAwardIteByType stops at the first,
    // this goes on until one has an entry of the logic type: if the first has only logic types 1
    // and 2, a search for 3 moves on to the second.
    for (const Shared<PayAwardRoot>& activity : RowsWith(LiveActivities(), &PayAwardRoot::ActivityType, activityType)) {
        if (const auto entry = FirstWith(activity->mPayAwardItemList, &PayAwardItem::LogicType, logicType))
            return entry;
    }
    return nullptr;
}

void StoreMoneyData::ParseRoundTableXML(std::optional<std::string_view> text, int64_t serverOpenTime,
                                        int64_t roleCreateTime) {
    // Returns before anything is touched, so the current round table stays. LoaderStoreTab4Data
    // differs: there an empty text drops the old offers.
    if (!text || text->empty()) return;
    using Row = RoundTableData;
    // The shape is checked before the rows are read, so text that is not XML, or has no Object
    // with a Property, takes the else branch and does not throw from here.
    if (const std::optional<XmlElement> root = XmlElement::Parse(*text);
        root && root->name == "Object" && root->Child("Property")) {
        TableFile<Row>("round table")
            .At("Object/Property")
            .Column(&Row::State, "State")
            .Column(&Row::StartDate, "StartDate")
            .Column(&Row::EndDate, "EndDate")
            .Column(&Row::OpenLevel, "OpenLevel")
            .Column(&Row::UpdateInterval, "UpdateInterval")
            .Column(&Row::CircleUpdate, "CircleUpdate")
            .Column(&Row::TimerType, "TimerType")
            .Hook(ResolveDates<Row>(serverOpenTime, roleCreateTime, 0))
            .Children(&Row::drawCounts, &DrawCountItem::Type, DrawPrices())
            .Children(&Row::awardItems, DrawAwards())
            .Hook([](Row& row) {
                // Sorting has to come after the Children call that fills awardItems. Awards with
                // counts 30, 10 and 20 end up as 10, 20, 30, whatever their Index.
                row.awardItems->Sort([](const auto& a, const auto& b) { return CompareIndex(*a, *b) < 0; });
            })
            .Into(mRoundTableData)
            .ReadRows(BinXml::FromXml(*root)->docNode);
    } else {
        // A blank row replaces the old table. Its State of 0 keeps IsLive false, and its null
        // drawCounts make the price queries answer false, 0 or empty. Its awardItems is null as
        // well.
        mRoundTableData = MakeShared<Row>();
    }
}

bool StoreMoneyData::TablePlayIsCanOpen() { return mRoundTableData && IsLive(*mRoundTableData); }
// This and the price queries below do not ask whether the activity is live. Callers that care must
// check TablePlayIsCanOpen too.
bool StoreMoneyData::HasChargeValue() { return bool(DrawPrice(kTopUpPrice)); }
bool StoreMoneyData::HasConsume() { return bool(DrawPrice(kSpendingPrice)); }
int StoreMoneyData::GetChargeCountForFree() { return FieldOf(DrawPrice(kTopUpPrice), &DrawCountItem::Value); }

int StoreMoneyData::GetTablePlayOneCost() {
    const Shared<DrawCountItem> price = DrawPrice(kSpendingPrice);
    // A price without a count would divide by zero, so it costs 0, like no price at all.
    if (!price || price->Count == 0) return 0;
    // The price of a bundle is spread over its draws and rounded up: 100 for 3 draws makes 34 for
    // one. The casts keep the fraction that integer division would drop before the rounding.
    return CeilToInt(static_cast<float>(price->Value) / static_cast<float>(price->Count));
}

std::string StoreMoneyData::GetTablePlayCostCapital() {
    return FieldOf(DrawPrice(kSpendingPrice), &DrawCountItem::CapitalTypeDesc);
}
int16_t StoreMoneyData::GetTablePlayCostType() {
    return FieldOf(DrawPrice(kSpendingPrice), &DrawCountItem::CapitalType);
}

int StoreMoneyData::CompareIndex(const RoundTabldAwardItem& a, const RoundTabldAwardItem& b) {
    // Gives -1, 0 or 1: counts 3 and 5 give 0 - 1, which is -1. Comparing rather than subtracting
    // the counts cannot overflow.
    return (a.Count > b.Count) - (a.Count < b.Count);
}

}  // namespace kage
