/*
 * Declares two files, a flat list of entries and a tree of topics three levels deep, and looks up
 * what was read from them. Init only takes over the selected language, so rows arrive through the
 * two completions. Each completion builds the same description that Declare adds, which lets Clear
 * empty what they filled.
 */
#include "config/core/game_help_data.h"

#include "common/player_prefs_manager.h"
#include "config/core/table.h"

namespace kage {

const StagedTable<GameHelpData> kStaged;

namespace {

TableFile<HelpItem> EntryFile() {
    return TableFile<HelpItem>("help")
        .Column(&HelpItem::ID, "ID")
        .Column(&HelpItem::FristTabType, "FristTabType")
        .Column(&HelpItem::Count, "Count")
        .Column(&HelpItem::TabType, "TabType")
        .Column(&HelpItem::SubType, "SubType")
        .Into(GameHelpData::mHelpItemDic, &HelpItem::ID, OnRepeat::Replace);
}

TableFile<BigTypeItem> TopicFile() {
    // The tree is described from the inside out, since each level takes the one below as its
    // children.
    const auto leaves = TableFile<MinTypeItem>("minType")
                            .Column(&MinTypeItem::ID, "ID")
                            .Column(&MinTypeItem::MinType, "MinType")
                            .Column(&MinTypeItem::Title, "Title");
    const auto subTopics = TableFile<SubTypeItem>("subType")
                               .Column(&SubTypeItem::ID, "ID")
                               .Column(&SubTypeItem::SubType, "SubType")
                               .Column(&SubTypeItem::Title, "Title")
                               .Children(&SubTypeItem::mMinTypeItemDic, &MinTypeItem::ID, leaves)
                               .Hook([](SubTypeItem& topic) {
                                   // The hook looks at the children, so it depends on their having
                                   // been read by then.
                                   if (topic.mMinTypeItemDic.IsEmpty()) cells::RejectRow("a subType has no minType");
                               });
    return TableFile<BigTypeItem>("game_help_config")
        .At("game_help_configs/bigType")
        .Column(&BigTypeItem::ID, "ID")
        .Column(&BigTypeItem::Type, "Type")
        .Column(&BigTypeItem::Title, "Title")
        .Children(&BigTypeItem::mSubTypeItemDic, &SubTypeItem::ID, subTopics)
        .Hook([](BigTypeItem& topic) {
            if (topic.mSubTypeItemDic.IsEmpty()) cells::RejectRow("it has no subType");
        })
        .Into(GameHelpData::mBigTypeItemDic, &BigTypeItem::ID, OnRepeat::Replace);
}

}  // namespace

void GameHelpData::Init() { mSelectLanguage = PlayerPrefsManager::Instance()->SelectLanguage(); }

// With Init overridden, this serves Clear; a file left out here would keep its rows.
void GameHelpData::Declare(Table& table) const {
    table.Add(EntryFile());
    table.Add(TopicFile());
}

void GameHelpData::LoadhelpComplete(const Any& asset, const Any&) { EntryFile().Read(asset); }
void GameHelpData::Loadgame_help_configComplete(const Any& asset, const Any&) { TopicFile().Read(asset); }

Shared<HelpItem> GameHelpData::GetHelpItemData(int id) { return mHelpItemDic.Get(id); }

// Goes through every entry on each call and gives an empty list if none matches.
RowList<HelpItem> GameHelpData::GetHelpItemType1DataList(int fristTab) {
    return RowsWhere(mHelpItemDic, [=](const HelpItem& item) { return item.FristTabType == fristTab; });
}

RowList<BigTypeItem> GameHelpData::GetBigTypeItemList() { return mBigTypeItemDic.Values(); }

}  // namespace kage
