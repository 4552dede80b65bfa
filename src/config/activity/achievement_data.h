// What a player has to show for themselves: achievements, titles and the adventure manual.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct AchievementItem {
    int ID = 0;
    std::string AchPic;
    int AcceptJob = 0;
    int AcceptType = 0;
    int Type = 0;
    int Num = 0;
    int Order = 0;
    int SubType = 0;
    int PreList = 0;
    int PostList = 0;
    int Count = 0;
    int AwardId = 0;
    int AppellationId = 0;
    std::string ExperiencePic;
};

struct TitleItem {
    int64_t ID = 0;
    // The id of a text, which may have one placeholder.
    std::string Name;
    int Type = 0;
    int TitleType = 0;
    int Color = 0;
    int PropPack = 0;
    std::string Describe;
    std::string GetDescribe;
    // An image to show instead of the text.
    std::string PhotoPath;
    // What fills the placeholder: the name of 1 a student, 2 the teacher, 3 the guild, 4 the spouse, 5 the comrades.
    int Subtype = 0;
    // Which student, from 1.
    int HaveStudents = 0;
    std::string NotifyDecs;
};

class AchievementData : public IConfigData {
public:
    static Shared<TitleItem> GetTitleItem(int64_t id);
    static Shared<AchievementItem> GetItem(int id);
    static RowList<AchievementItem> GetAchievementDataList();

    static inline RowMap<int, AchievementItem> mAchievementDataDic;
    // The first row of each subtype.
    static inline RowMap<int, AchievementItem> AchievementSubDic;
    static inline RowMap<int64_t, TitleItem> TitleDic;

private:
    void Declare(Table& table) const override;
};

struct AdventureManualItem {
    int64_t ID = 0;
    // The quest that it describes.
    int ProxyID = 0;
    std::string Name;
    int Type = 0;
    int Level = 0;
    std::string Describe;
    std::string Content;
    int Time = 0;
    std::string Principal;
    std::string RewardStr;
};

struct AdventureManualJobInfoItem {
    int ID = 0;
    int Job = 0;
    std::string Interest;
    std::string Rumors;
    std::string RoleIcon;
};

struct AdventureManualNinjaLevelItem {
    int ID = 0;
    std::string Name;
    int Prestige = 0;
    int S_task = 0;
    int A_task = 0;
    int B_task = 0;
    int C_task = 0;
    int D_task = 0;
    int Color = 0;
    std::string Prop;
    std::string IconName;
    std::string Rumors;
    int LimitTask = 0;
    int LimitTaskType = 0;
    // The sprite of the badge over a player's head.
    std::string TitleIconName;
};

struct AdventureManualGlobalItem {
    std::string ID;
    std::string Value;
};

struct Adventure_book_offer_reward_config {
    int ID = 0;
    int Level = 0;
    int MinAmount = 0;
    int MaxAmount = 0;
    int MinCapitalValue = 0;
    int MaxCapitalValue = 0;
};

class AdventureManualData : public IConfigData {
public:
    // Among the entries of type 1 if that is the type given, else among all the others.
    static Shared<AdventureManualItem> GetItem(int64_t id, int type);
    // Tries the entries of type 1 last.
    static Shared<AdventureManualItem> GetItemByQuestId(int64_t questId);
    static Shared<AdventureManualJobInfoItem> GetAdventureManualJobInfoItem(int job);
    static Shared<AdventureManualNinjaLevelItem> GetAdventureManualNinjaLevelItem(int id);
    static std::optional<std::string> GetAdventureManualGlobalValue(std::string_view id);
    static Shared<Adventure_book_offer_reward_config> GetAdventure_book_offer_reward_config(int level);

    // By quest: the entries of type 1, and the others.
    static inline RowMap<int64_t, AdventureManualItem> mConfigDicJInji;
    static inline RowMap<int64_t, AdventureManualItem> mConfigDic;
    static inline RowMap<int, AdventureManualJobInfoItem> mConfigDicAdventureManualJobInfo;
    static inline RowMap<int, AdventureManualNinjaLevelItem> mConfigDicAdventureManualNinjaLevel;
    static inline RowMap<std::string, AdventureManualGlobalItem> mConfigDicAdventureManualNinjaGlobal;
    static inline RowMap<int, Adventure_book_offer_reward_config> mConfigDicAdventure_book_offer_reward_config;

private:
    void Declare(Table& table) const override;
};

// A title to be had for a count of something, for a count of first places, or for both.
struct ShinobidoTitleData {
    int id = 0;
    std::string name;
    int neednum = 0;
    int rankFirstCount = 0;
};

// Loads at its first query.
class ShinobidoData : public IConfigData {
public:
    static RowList<ShinobidoTitleData>& GetShinobidoTitleData();
    static Shared<ShinobidoTitleData> GetInfoById(int id);

    static inline RowList<ShinobidoTitleData> mShinobidoTitleList;

private:
    void Declare(Table& table) const override;

    static inline bool mInited = false;
};

}  // namespace kage
