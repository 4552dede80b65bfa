// The guild's positions, tasks, training, buildings, wages and the rest. Only scripts read them.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// Each field of this row has a default, so a row made without its columns reads as 0 and empty
// text.
struct GuildFlagData {
    int64_t ID = 0;
    std::string IconPath;
};

// What a position in the guild may do.
struct GuildPositionData {
    // The struct has no ID, so Position is what tells two rows apart. The map that holds them is
    // keyed by int64_t, which takes every int unchanged.
    int Position = 0;
    int Ratify = 0;
    int Fire = 0;
    int CanAdjustPosition = 0;
    int Promotion = 0;
    int Demotion = 0;
    int Announcement = 0;
    int RedPacke = 0;
    int Boss = 0;
    int Build = 0;
    int Training = 0;
    int ReName = 0;
    // The one float among ints: passed on as an int it would lose its fraction, 0.5 becoming 0.
    float ManageWagesRotate = 0;
    int Amalgamate = 0;
};

struct GuildMainData {
    int64_t ID = 0;
    std::string Name;
    int Count = 0;
    std::string BtnLabel;
    std::string Script;
    std::string IconPath;
    // Kept as text, so comparing two values with < goes character by character: "9:00" sorts after
    // "10:00".
    std::string Time;
};

// The tasks in TaskIds share one set of figures, so changing Exp or Bonus here changes it for each
// task listed.
struct GuildTaskData {
    int64_t ID = 0;
    int Star = 0;
    std::string Name;
    List<int64_t> TaskIds;
    int Bonus = 0;
    int Exp = 0;
    int Contribution = 0;
    int GuildMoney = 0;

    // Tests the ids of tasks, not the row's own ID. With ID 3 and TaskIds {101, 102}, 102 gives
    // true and 3 gives false; an empty list gives false for any id.
    bool CheckTaskInData(int64_t id) const { return TaskIds.Contains(id); }
};

struct GuildTaskBaseData {
    int64_t ID = 0;
    int Step = 0;
    int StepNum = 0;
    int ExtraDrop = 0;
    std::string BoxPath;
};

// The narrow types set limits on the config: Type holds 0 to 255, PropId 0 to 65535, and Level and
// the two Need fields at most 32767. A larger number does not fit: 256 cast to Type would be 0.
struct GuildTrainData {
    int64_t ID = 0;
    std::string Name;
    std::string Icon;
    uint8_t Type = 0;
    int16_t Level = 0;
    uint16_t PropId = 0;
    // Three rows of one type that need role level 30 appear in GuildTrainsData::levelDic as 30
    // with {30, 30, 30}. The length of that list is the number of rows; its values are role
    // levels, not training levels.
    int16_t NeedRoleLv = 0;
    int16_t NeedGuildLv = 0;
    int CostGuildMoney = 0;
    int CostExp = 0;
    int CurrentCanMax = 0;
};

// One type of training.
struct GuildTrainsData {
    // Wider than the uint8_t in the rows, so no row can carry the Type of a group above 255.
    int Type = 0;
    // By level.
    RowMap<int, GuildTrainData> TrainList;
    // By the role level needed: that role level again, once for each row that needs it.
    Map<int, List<int>> levelDic;
};

struct GuildTrainPropData {
    int64_t ID = 0;
    std::string PropName;
    int PropValue = 0;
};

struct GuildWelfareData {
    int64_t ID = 0;
    std::string Name;
    std::string Desc;
    int Type = 0;
    std::string BtnLabel;
    std::string IconPath;
    std::string Script;
};

// One type of building at one level. Some types add columns in a subclass.
struct GuildBuildBaseData {
    int64_t ID = 0;
    std::string Name;
    std::string Desc;
    int Type = 0;
    int Level = 0;
    std::string IconPath;
    int NeedLevel = 0;
    int NeedType = 0;
    int NeedMoney = 0;
    int NeedTime = 0;

    // Rows of the subclasses are handed out as Shared<GuildBuildBaseData>. A virtual destructor
    // keeps deleting one through a base pointer defined, and makes the class polymorphic, so
    // dynamic_cast can find the subclass.
    virtual ~GuildBuildBaseData() = default;
    // An empty row of the class that goes with the type.
    static Shared<GuildBuildBaseData> CeateData(int type);
};

// The added column is out of reach through the base type that the getters return; a reader has to
// cast down first. The same goes for the other subclasses.
struct GuildBuildType0Data : GuildBuildBaseData {
    int Maintenance = 0;
};

struct GuildBuildType1Data : GuildBuildBaseData {
    int MaxMember = 0;
    int DeputyLeader = 0;
    int Elder = 0;
    int EliteMember = 0;
};

struct GuildBuildType2Data : GuildBuildBaseData {
    int Discount = 0;
};

struct GuildBuildType3Data : GuildBuildBaseData {
    int MaxMoney = 0;
};

// Gathers the levels of one building type, so that a building row is found by two keys, first its
// type and then its level.
struct GuildBuildsData {
    int Type = 0;
    // By level.
    RowMap<int, GuildBuildBaseData> BuildList;
};

// GetGuildSetting gives the row of guild level 1 alone; the figures of another level have to come
// from mGuildSettingList.
struct GuildSettingData {
    int64_t ID = 0;
    int Level = 0;
    int CostType = 0;
    int CostNum = 0;
    int JoinGuildCd = 0;
    int MissionMaxStep = 0;
    int RedPackShowTime = 0;
    int RedPackActiveTime = 0;
    int RedPackCountLimit = 0;
    int ManageWagesBase = 0;
    int PartyInviteCost = 0;
    int PartyInviteExp = 0;
    int PartyInviteExpMax = 0;
    int PartyInviteCoin = 0;
    int PartyInvateCount = 0;
    int GuildPartyQuestionStartTime = 0;
    int GuildPartyDrinkTime = 0;
    int GuildPartyAllTime = 0;
};

struct GuildActiveRedpackData {
    int64_t ID = 0;
    int64_t ConfigId = 0;
    int Active = 0;
    int TimeMin = 0;
    int TimeMax = 0;
};

struct GuildRedpackData {
    int64_t ID = 0;
    std::string Name;
    int Type = 0;
    int Money = 0;
    int Amount = 0;
};

struct GuildFastAnswerData {
    int64_t ID = 0;
    std::string TextId;
};

struct GuildBigWageItemData {
    int64_t ID = 0;
    std::string NameId;
    int Type = 0;
    int StarNum = 0;
    std::string HintTextId;
    int Money = 0;
    int MaxCount = 0;
};

// The items live inside their parent, and GuildData has no map of them by themselves. Each parent
// has its own map, so equal item IDs under two parents do not collide.
struct GuildBigWageData {
    int64_t ID = 0;
    std::string NameId;
    RowMap<int64_t, GuildBigWageItemData> GuildBigWageItemDataList;
};

struct GuildWageData {
    int64_t ID = 0;
    std::string NameId;
    int Money = 0;
    int MaxCount = 0;
    std::string DescId;
    int Type = 0;
    int Wages_id = 0;
    std::string IconPath;
};

struct GuildItemData {
    int64_t ID = 0;
    int64_t ItemId = 0;
    Vector3 Pos;
    Vector3 Rotate;
};

// In a float, NpcId 16777217 would become 16777216 and name another NPC; a double holds whole
// numbers exactly up to 2^53.
struct GuildGatherData {
    int64_t ID = 0;
    // Wider than the float that the column is, so that an id above 2^24 is not rounded to another.
    double NpcId = 0;
    RowMap<int64_t, GuildItemData> GuildItemDataList;
};

struct GuildWelcomeItemData {
    int64_t ID = 0;
    int Type = 0;
    std::string Text;
};

// ID is an int, unlike the int64_t of the other rows that have one, and the key of
// mGuildDonateDataDic matches it.
struct GuildDonateData {
    int ID = 0;
    int NumTime = 0;
    int DonateCapitalType = 0;
    int DonateCapitalValue = 0;
    int GuildCapital = 0;
    int RewardCapitalType = 0;
    int RewardCapitalNum = 0;
};

struct GuildChaseItem {
    std::string cost;
    std::string award;
};

// Getters and maps are static, so callers need no object and all of them see the same rows. An
// instance matters only for the virtual Declare.
class GuildData : public IConfigData {
public:
    static Shared<GuildFlagData> GetFlagData(int64_t id);
    static RowList<GuildFlagData> GetFlagList();
    static Shared<GuildPositionData> GetGuildPositionData(int position);
    static RowList<GuildPositionData> GetGuildPositionList();
    static RowList<GuildMainData> GetMainItemList();

    static Shared<GuildTaskData> GetGuildTaskData(int64_t id);
    static Shared<GuildTaskData> GetGuildTaskDataByTaskId(int64_t id);
    // Takes an int although GuildTaskBaseData::ID is an int64_t, so an id above 2147483647 cannot
    // be asked for.
    static Shared<GuildTaskBaseData> GetGuildTaskBaseData(int id);
    static Shared<GuildTrainsData> GetGuildTrainData(int type);
    static RowList<GuildTrainsData> GetGuildTrainList();
    static int GetCanTrainLevel(int /*roleLevel*/) { return 0; }
    static Shared<GuildTrainPropData> GetGuildTrainPropData(int id);
    static RowList<GuildWelfareData> GetWelfareItemList();

    // Returns the base type whatever the building; columns such as Discount or MaxMoney need a
    // cast to the subclass that CeateData makes for that type.
    static Shared<GuildBuildBaseData> GetGuildBuildData(int type, int level);
    static int GetGuildBuildMaxLevel(int type);
    static List<int> GetGuildBuildTypesData();
    // Of guild level 1.
    static Shared<GuildSettingData> GetGuildSetting();

    // Returns a GuildActiveRedpackData, while GetGuildRedPackData returns a GuildRedpackData. Both
    // take an int64_t, so an id meant for one compiles when given to the other.
    static Shared<GuildActiveRedpackData> GetGuildRedPackActiveData(int64_t id);
    static Shared<GuildActiveRedpackData> GetGuildMaxRedPackData();
    static RowList<GuildActiveRedpackData> GetGuildRedPackDataList();
    static Shared<GuildRedpackData> GetGuildRedPackData(int64_t id);
    static RowList<GuildFastAnswerData> GetGuildFastAnswerList();
    static Shared<GuildBigWageData> GetGuildWage(int id);
    static RowList<GuildBigWageData> GetGuildWageItemList();
    // The optional keeps "no list" apart from "a list with nothing in it", so test it before
    // reading the rows.
    static std::optional<RowList<GuildBigWageItemData>> GetGuildWageList(int id);
    static Shared<GuildWageData> GetGuildMyWage(int wages_id);
    static RowList<GuildWageData> GetGuildMyWageList();
    static Shared<GuildGatherData> GetGatherData(int64_t id);
    static Shared<GuildDonateData> GetGuildDonateData(int id);

    // Each reads the asset of one file, for scripts that fetch it themselves.
    static void LoadGuildActiveRedpackDataComplete(const Any& asset, const Any& user = {});
    // The asset comes as an Any, so the compiler cannot tell one file's asset from another's; the
    // caller has to pair each with its own loader.
    static void LoadGuildRedpackDataComplete(const Any& asset, const Any& user = {});
    static void LoadGuildFastAnswerDataComplete(const Any& asset, const Any& user = {});
    static void LoadGuildBigWageDataComplete(const Any& asset, const Any& user = {});
    static void LoadGuildWageDataComplete(const Any& asset, const Any& user = {});
    static void LoadGuildGatherDataComplete(const Any& asset, const Any& user = {});

    // `static inline` defines the maps right here, one copy for the whole program. They are public
    // and not const, so a change made through one caller shows up for all the others.
    static inline RowMap<int64_t, GuildFlagData> mFlagList;
    static inline RowMap<int64_t, GuildPositionData> mPositionList;
    static inline RowMap<int64_t, GuildMainData> mMainItemList;
    static inline RowMap<int64_t, GuildTaskData> mTaskItemList;
    static inline RowMap<int64_t, GuildTaskBaseData> mTaskBaseItemList;
    static inline RowMap<int, GuildTrainsData> mTrainsList;
    static inline RowMap<int64_t, GuildTrainPropData> mTrainPropsList;
    static inline RowMap<int64_t, GuildWelfareData> mWelfaresList;
    static inline RowMap<int, GuildBuildsData> mBuildsList;
    static inline RowMap<int, GuildSettingData> mGuildSettingList;
    static inline RowMap<int64_t, GuildActiveRedpackData> mGuildActiveRedpackDataList;
    static inline RowMap<int64_t, GuildRedpackData> mGuildRedpackDataList;
    static inline RowMap<int64_t, GuildFastAnswerData> mGuildFastAnswerDataList;
    static inline RowMap<int64_t, GuildBigWageData> mGuildBigWageDataList;
    static inline RowMap<int64_t, GuildWageData> mGuildWageDataList;
    static inline RowMap<int64_t, GuildGatherData> mGuildGatherDataList;
    // No getter in this class returns these rows; readers go to the map itself.
    static inline RowMap<int64_t, GuildWelcomeItemData> mGuildWelcomeItemDic;
    static inline RowMap<int, GuildDonateData> mGuildDonateDataDic;
    // A single object and not a map, so there is no key to look it up by.
    static inline Shared<GuildChaseItem> mGuildChaseItem;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
