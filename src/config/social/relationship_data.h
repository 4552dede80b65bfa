// What passes between players: marriage, apprenticeship, and the limits of chat.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct MarryItem {
    int64_t ID = 0;
    std::string MarryTypeDec;
    std::string MarryType;
    int64_t RewardId = 0;
};

struct MarryMiscellaneouItem {
    int64_t ID = 0;
    int MarryType = 0;
    Vector3 NpcPosition;
    int SceneId = 0;
    int ForceDivorceMoneyType = 0;
    int ForceDivorceMoneyNum = 0;
    int Value = 0;
    int Level = 0;
};

struct MarrySentimentItem {
    int ID = 0;
    std::string BlessWord;
};

struct MarryfireworksItem {
    int ID = 0;
    std::string Effect;
    int time = 0;
};

struct MarrynpcItem {
    int ID = 0;
    int NPC = 0;
    int StoryID = 0;
};

struct MarryDrink {
    int ID = 0;
    Vector3 Address;
    float Range = 0;
};

class MarryData : public IConfigData {
public:
    static Shared<MarryItem> GetItem(int64_t id);
    static Shared<MarryMiscellaneouItem> GetMarryMiscellaneouItem(int marryType);
    static Shared<MarrySentimentItem> GetMarrySentimentItem(int id);
    static List<int> GetMarrySentimentItemList();
    static Shared<MarryfireworksItem> GetMarryfireworksItem(int id);
    static Shared<MarrynpcItem> GetMarrynpcItem(int npc);
    // The one list, which a reload fills again.
    static RowList<MarryDrink>& GetMarryDrinkList();

    static inline RowMap<int64_t, MarryItem> mConfigDic;
    static inline RowMap<int, MarryMiscellaneouItem> mConfigDicMarryMiscellaneou;
    static inline RowMap<int, MarrySentimentItem> mConfigDicMarrySentiment;
    static inline RowMap<int, MarryfireworksItem> mConfigDicMarryfireworks;
    static inline RowMap<int, MarrynpcItem> mConfigDicMarrynpcs;
    static inline RowMap<int, MarryDrink> mConfigDicMarryDrink;
    static inline RowList<MarryDrink> mConfigMarryDrinkList;

private:
    void Declare(Table& table) const override;
};

// What becoming a master costs.
struct StCondition {
    int cost_type = 0;
    int cost_count = 0;
};

// The passing of experience from a master to an apprentice. `cg_time` is in milliseconds.
struct CgCondition {
    int max_count = 0;
    int award_exp = 0;
    int cg_time = 0;
    int distance = 0;
    int range = 0;
    std::string experience_pic;
};

// A daily task: of a teacher if `type` is 1, of a student if it is 0.
struct ApprenticeDaily {
    int64_t id = 0;
    std::string icon;
    int type = 0;
    int64_t award_id = 0;
};

class ApprenticeData : public IConfigData {
public:
    void Clear() override;

    static Shared<CgCondition> GetCgCondition();
    static Shared<StCondition> GetStCondition();
    static RowMap<int64_t, ApprenticeDaily>& GetAllApprenticeDaily(bool isTeacher);
    static Shared<ApprenticeDaily> GetApprenticeDaily(int64_t id, bool isTeacher);

    static inline Shared<CgCondition> mCgCondition = MakeShared<CgCondition>();
    static inline Shared<StCondition> mStCondition = MakeShared<StCondition>();
    static inline RowMap<int64_t, ApprenticeDaily> mTeacherDaily;
    static inline RowMap<int64_t, ApprenticeDaily> mStudentDaily;

private:
    void Declare(Table& table) const override;
};

// `ID` is the channel's number.
struct ChatLimitDataItem {
    std::string ID;
    std::string ChannelName;
    float TimeLimit = 0;
    std::string Param1;
    std::string Param2;
    int CountLimit = 0;
    int FreeLimitTimes = 0;
};

class ChatLimitData : public IConfigData {
public:
    static Shared<ChatLimitDataItem> GetChatLimitItem(std::string_view id);
    static RowList<ChatLimitDataItem> GetChatLimitList();

    static inline RowMap<std::string, ChatLimitDataItem> mDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
