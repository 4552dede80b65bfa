// The world bosses and their rewards by ranking, and the links that mails may carry.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct WorldBossItem {
    int ID = 0;
    int BossId = 0;
    std::string BossName;
    int BossLevel = 0;
    int BossType = 0;
    std::string BossIcon;
    int Nationality = 0;
    std::string BirthDecs;
    std::string CVName;
    std::string BossInfo;
    std::string Condition;
    std::string TitleName;
    std::string Model;
    Vector3 Location;
    int LocationScene = 0;
    std::string AwardID;
};

struct WorldBossNationalityItem {
    int ID = 0;
    std::string NationalityName;
};

struct MailConfItem {
    std::string ID;
    std::string LinkDecs;
    std::string Link;
};

struct BossRankRewardItem {
    int Rank = 0;
    int Reward = 0;
};

struct WorldBossRewardItem {
    int BossType = 0;
    RowMap<int, BossRankRewardItem> mBossRankRewardItemDic;
};

struct BossRankPersonalRewardItem {
    int Rank = 0;
    int Reward = 0;
};

struct WorldBossPersonalRewardItem {
    int BossType = 0;
    // Each row opens a band of ranks, except the last, which only ends one.
    RowList<BossRankPersonalRewardItem> mBossRankRewardItemList;
    RowMap<int, BossRankPersonalRewardItem> mBossRankRewardItemDic;
};

class WorldBossData : public IConfigData {
public:
    void Clear() override;
    // No file of the rewards by exact rank ships with the client: whoever has one hands it in here.
    static void LoadWorldBossRewardConfigComplete(const Any& asset, const Any& userObject = {});

    static RowList<WorldBossItem> GetWorldBossItemList();
    static RowMap<int, WorldBossItem>& GetWorldBossItemDic() { return mWorldBossDic; }
    static Shared<WorldBossItem> GetWorldBossItem(int id);
    static RowList<WorldBossNationalityItem> GetWorldBossNationalityList();
    static RowMap<int, WorldBossNationalityItem>& GetWorldBossNationalityDic() { return mWorldBossNationalityDic; }
    static Shared<WorldBossNationalityItem> GetWorldBossNationalityItem(int id);
    static Shared<MailConfItem> ByIdGetMailConfItem(std::string_view id);

    // 0 for a rank without a reward.
    static int GetWorldBossRewardId(int bossType, int rank);
    static int GetWorldBossPersonalRewardId(int bossType, int rank);

    static inline RowMap<int, WorldBossItem> mWorldBossDic;
    static inline RowMap<int, WorldBossNationalityItem> mWorldBossNationalityDic;
    static inline RowMap<std::string, MailConfItem> mMailConfItemDic;
    static inline RowMap<int, WorldBossRewardItem> mWorldBossRewardItemDic;
    static inline RowMap<int, WorldBossPersonalRewardItem> mWorldBossPersonalRewardItemDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
