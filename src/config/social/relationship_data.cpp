#include "config/social/relationship_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<MarryData> kStagedMarryData;
const StagedTable<ApprenticeData> kStagedApprenticeData;
const StagedTable<ChatLimitData> kStagedChatLimitData;

void MarryData::Declare(Table& table) const {
    table.File<MarryItem>("marry_reward")
        .Column(&MarryItem::ID, "ID")
        .Column(&MarryItem::MarryTypeDec, "MarryTypeDec")
        .Column(&MarryItem::MarryType, "MarryType")
        .Column(&MarryItem::RewardId, "RewardId")
        .Into(mConfigDic, &MarryItem::ID, OnRepeat::Replace);
    table.File<MarryMiscellaneouItem>("marry_miscellaneou")
        .Column(&MarryMiscellaneouItem::ID, "ID")
        .Column(&MarryMiscellaneouItem::MarryType, "MarryType")
        .Column(&MarryMiscellaneouItem::NpcPosition, "NpcPosition", Vector3Of())
        .Column(&MarryMiscellaneouItem::SceneId, "SceneId")
        .Column(&MarryMiscellaneouItem::ForceDivorceMoneyType, "ForceDivorceMoneyType")
        .Column(&MarryMiscellaneouItem::ForceDivorceMoneyNum, "ForceDivorceMoneyNum")
        .Column(&MarryMiscellaneouItem::Value, "Value")
        .Column(&MarryMiscellaneouItem::Level, "Level")
        .Into(mConfigDicMarryMiscellaneou, &MarryMiscellaneouItem::MarryType, OnRepeat::Replace);
    table.File<MarrySentimentItem>("marry_sentiment")
        .Column(&MarrySentimentItem::ID, "ID")
        .Column(&MarrySentimentItem::BlessWord, "BlessWord")
        .Into(mConfigDicMarrySentiment, &MarrySentimentItem::ID, OnRepeat::Replace);
    table.File<MarryfireworksItem>("marry_fireworks")
        .Column(&MarryfireworksItem::ID, "ID")
        .Column(&MarryfireworksItem::Effect, "Effect")
        .Column(&MarryfireworksItem::time, "time")
        .Into(mConfigDicMarryfireworks, &MarryfireworksItem::ID, OnRepeat::Replace);
    table.File<MarrynpcItem>("marry_npc")
        .Column(&MarrynpcItem::ID, "ID")
        .Column(&MarrynpcItem::NPC, "NPC")
        .Column(&MarrynpcItem::StoryID, "StoryID")
        .Into(mConfigDicMarrynpcs, &MarrynpcItem::NPC, OnRepeat::Replace);
    table.File<MarryDrink>("marry_drink")
        .Column(&MarryDrink::ID, "ID")
        .Column(&MarryDrink::Address, "Address", Vector3Of())
        .Column(&MarryDrink::Range, "Range")
        .Into(mConfigDicMarryDrink, &MarryDrink::ID, OnRepeat::Replace)
        .Into(mConfigMarryDrinkList);
}

Shared<MarryItem> MarryData::GetItem(int64_t id) { return mConfigDic.Get(id); }

Shared<MarryMiscellaneouItem> MarryData::GetMarryMiscellaneouItem(int marryType) {
    return mConfigDicMarryMiscellaneou.Get(marryType);
}

Shared<MarrySentimentItem> MarryData::GetMarrySentimentItem(int id) { return mConfigDicMarrySentiment.Get(id); }

List<int> MarryData::GetMarrySentimentItemList() { return mConfigDicMarrySentiment.Keys(); }

Shared<MarryfireworksItem> MarryData::GetMarryfireworksItem(int id) { return mConfigDicMarryfireworks.Get(id); }

Shared<MarrynpcItem> MarryData::GetMarrynpcItem(int npc) { return mConfigDicMarrynpcs.Get(npc); }

RowList<MarryDrink>& MarryData::GetMarryDrinkList() { return mConfigMarryDrinkList; }

void ApprenticeData::Declare(Table& table) const {
    const auto passing = TableFile<CgCondition>("apprentice")
                             .Column(&CgCondition::max_count, "Count")
                             .Column(&CgCondition::award_exp, "AwardExp")
                             .Column(&CgCondition::cg_time, "Time")
                             .Column(&CgCondition::distance, "Distance")
                             .Column(&CgCondition::range, "Range")
                             .Column(&CgCondition::experience_pic, "ExperiencePic");
    // A load makes new settings for the passing, whereas it only writes into the cost that is there.
    const auto loaded = MakeShared<CgCondition>();
    table.File("apprentice")
        .Each([passing, loaded](const Shared<NoRow>&, const BinXmlNode& node) {
            const std::string setting = node.GetStringValue("ID");
            if (setting == "Chuangong") passing.ReadInto(loaded, node);
            if (setting == "Master")
                ReadTuple(*mStCondition, node.GetStringValue("Cost"), ':', Arity::Exactly, &StCondition::cost_type,
                          &StCondition::cost_count);
        })
        .After([loaded] { mCgCondition = loaded; });
    table.File<ApprenticeDaily>("apprentice_day")
        .At("apprenticedays/apprenticeday")
        .Column(&ApprenticeDaily::id, "ID")
        .Column(&ApprenticeDaily::icon, "Icon")
        .Column(&ApprenticeDaily::type, "Type")
        .Column(&ApprenticeDaily::award_id, "Award")
        .Into(mTeacherDaily, &ApprenticeDaily::id, OnRepeat::Reject)
        .Where([](const ApprenticeDaily& task) { return task.type == 1; })
        .Into(mStudentDaily, &ApprenticeDaily::id, OnRepeat::Reject)
        .Where([](const ApprenticeDaily& task) { return task.type == 0; });
}

void ApprenticeData::Clear() {
    IConfigData::Clear();
    mCgCondition = MakeShared<CgCondition>();
    mStCondition = MakeShared<StCondition>();
}

Shared<CgCondition> ApprenticeData::GetCgCondition() { return mCgCondition; }

Shared<StCondition> ApprenticeData::GetStCondition() { return mStCondition; }

RowMap<int64_t, ApprenticeDaily>& ApprenticeData::GetAllApprenticeDaily(bool isTeacher) {
    return isTeacher ? mTeacherDaily : mStudentDaily;
}

Shared<ApprenticeDaily> ApprenticeData::GetApprenticeDaily(int64_t id, bool isTeacher) {
    return GetAllApprenticeDaily(isTeacher).Get(id);
}

void ChatLimitData::Declare(Table& table) const {
    table.File<ChatLimitDataItem>("chatlimitparam")
        .Column(&ChatLimitDataItem::ID, "ID")
        .Column(&ChatLimitDataItem::ChannelName, "ChannelName")
        .Column(&ChatLimitDataItem::TimeLimit, "TimeLimit")
        .Column(&ChatLimitDataItem::Param1, "Param1")
        .Column(&ChatLimitDataItem::Param2, "Param2")
        .Column(&ChatLimitDataItem::CountLimit, "CountLimit")
        .Column(&ChatLimitDataItem::FreeLimitTimes, "FreeLimitTimes")
        .Into(mDic, &ChatLimitDataItem::ID, OnRepeat::Replace);
}

Shared<ChatLimitDataItem> ChatLimitData::GetChatLimitItem(std::string_view id) { return mDic.Get(id); }

RowList<ChatLimitDataItem> ChatLimitData::GetChatLimitList() { return mDic.Values(); }

}  // namespace kage
