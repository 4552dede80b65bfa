// The help entries and their three levels of topics. No help file ships with the client, so Init reads nothing: whoever
// has one hands it to a completion.
#pragma once

#include <string>

#include "base/any.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct HelpItem {
    int ID = 0;
    int FristTabType = 0;
    // The key of the entry's text.
    std::string Count;
    int TabType = 0;
    std::string SubType;
};

struct MinTypeItem {
    int ID = 0;
    int MinType = 0;
    std::string Title;
};

struct SubTypeItem {
    int ID = 0;
    int SubType = 0;
    std::string Title;
    RowMap<int, MinTypeItem> mMinTypeItemDic;
};

struct BigTypeItem {
    int ID = 0;
    int Type = 0;
    std::string Title;
    RowMap<int, SubTypeItem> mSubTypeItemDic;
};

class GameHelpData : public IConfigData {
public:
    void Init() override;

    static void LoadhelpComplete(const Any& asset, const Any& userObject = {});
    static void Loadgame_help_configComplete(const Any& asset, const Any& userObject = {});

    static Shared<HelpItem> GetHelpItemData(int id);
    static RowList<HelpItem> GetHelpItemType1DataList(int fristTab);
    static RowList<BigTypeItem> GetBigTypeItemList();

    static inline RowMap<int, BigTypeItem> mBigTypeItemDic;
    static inline RowMap<int, HelpItem> mHelpItemDic;
    // The language of the last Init.
    static inline std::string mSelectLanguage;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
