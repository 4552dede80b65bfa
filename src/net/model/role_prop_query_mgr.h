// Typed, read-only access to the local player's replicated properties. Nothing is cached: every read goes to the
// player's object as it is now, and gives 0, the empty text or the null id while there is no player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "net/transport/obj_id.h"

// Each entry is a getter and the property that it reads, whose spelling the server fixes.
#define KAGE_ROLE_PROPS_INT(X)                                  \
    X(Job, "Job")                                               \
    X(Level, "Level")                                           \
    X(EquipStar, "EquipStar")                                   \
    X(YesterdayFloor, "YesterdayFloor")                         \
    X(PlaySpinwinCount, "PlaySpinwinCount")                     \
    X(CanPlaySpiwinCount, "CanPlaySpiwinCount")                 \
    X(FreeSpinwin, "FreeSpinwin")                               \
    X(TeamAutoJoinOption, "TeamAutoJoinOption")                 \
    X(GroupID, "GroupID")                                       \
    X(TeamID, "TeamID")                                         \
    X(IsRecvGroupChat, "IsRecvGroupChat")                       \
    X(TeamMaxMember, "TeamMaxMember")                           \
    X(ShootDiceStep, "ShootDiceStep")                           \
    X(ShenqiLevel, "ShenqiLevel")                               \
    X(QuestionState, "QuestionState")                           \
    X(WeddingDrinkingCount, "WeddingDrinkingCount")             \
    X(VipLevel, "VipLevel")                                     \
    X(GuildLevel, "GuildLevel")                                 \
    X(TotalSkillPoint, "TotalSkillPoint")                       \
    X(MaxSkillPoint, "MaxSkillPoint")                           \
    X(SmeltColor, "SmeltColor")                                 \
    X(SmeltFighting, "SmeltFighting")                           \
    X(PlayerTemp, "PlayerTemp")                                 \
    X(IsShare, "IsShare")                                       \
    X(Dead, "Dead")                                             \
    X(WorldSpackTimes, "WorldSpackTimes")                       \
    X(FightingCapacity, "FightingCapacity")                     \
    X(SkillGenre, "SkillGenre")                                 \
    X(StrengthenFailed, "StrengthenFailed")                     \
    X(Sword, "Sword")                                           \
    X(GuildCanCheckIn, "GuildCanCheckIn")                       \
    X(RedPacketGetCount, "RedPacketGetCount")                   \
    X(WorldWarReviveCount, "WorldWarReviveCount")               \
    X(SeverLevel, "SeverLevel")                                 \
    X(NextSeverLevel, "NextSeverLevel")                         \
    X(NextLevelDay, "NextLevelDay")                             \
    X(PartnerFormation, "PartnerFormation")                     \
    X(GroupPKMVPCount, "GroupPKMVPCount")                       \
    X(PartnerDrawPrizeCount, "PartnerDrawPrizeCount")           \
    X(ChuangongStatus, "ChuangongStatus")                       \
    X(GuildPosition, "GuildPosition")                           \
    X(ComradeTeamMemberCount, "ComradeTeamMemberCount")         \
    X(ComradeTitleColor, "ComradeTitleColor")                   \
    X(OptionTeamFollow, "OptionTeamFollow")                     \
    X(GroupPKMirethane, "GroupPKMirethane")                     \
    X(ForeverLoveCantmove, "ForeverLoveCantmove")               \
    X(OfflineExpTimeTotal, "OfflineExpTimeTotal")               \
    X(LFAwardState, "LFAwardState")                             \
    X(DailyActivityValue, "DailyActivityValue")                 \
    X(QuestInGroup, "QuestInGroup")                             \
    X(BrisolaTrialPassLevel, "BrisolaTrialPassLevel")           \
    X(AcceptHiredKillerCount, "AcceptHiredKillerCount")         \
    X(ZhanlingLevel, "ZhanlingLevel")                           \
    X(ZhanlingExp, "ZhanlingExp")                               \
    X(ZhanlingWeekExp, "ZhanlingWeekExp")                       \
    X(ZhanlingHoard, "ZhanlingHoard")                           \
    X(ZhanlingTaskRefresh, "ZhanlingTaskRefresh")               \
    X(ZhanlingSeason, "ZhanlingSeason")                         \
    X(ZhanlingIsOpen, "ZhanlingIsOpen")                         \
    X(NinjiaBookTrajectoryPage, "NinjiaBookTrajectoryPage")     \
    X(TodayGotMonthCard, "TodayGotMonthCard")                   \
    X(TeamAutoMatch, "TeamAutoMatch")                           \
    X(UseMercenary, "UseMercenary")                             \
    X(MSTaskTimes, "MSTaskTimes")                               \
    X(ShowingState, "ShowingState")                             \
    X(ShowingIndex, "ShowingIndex")                             \
    X(IsAlone, "IsAlone")                                       \
    X(LogicState, "LogicState")                                 \
    X(BrisolaTrialGroupID, "BrisolaTrialGroupID")               \
    X(PKStatus, "PKStatus")                                     \
    X(Stamina, "Stamina")                                       \
    X(MaxStaminaAdd, "MaxStaminaAdd")                           \
    X(MaxStamina, "MaxStamina")                                 \
    X(AutoFightFlag, "AutoFightFlag")                           \
    X(TeamMinLevel, "TeamMinLevel")                             \
    X(TeamMaxLevel, "TeamMaxLevel")                             \
    X(AdventureBookCompleteCount, "AdventureBookCompleteCount") \
    X(AdventureBookDivision, "AdventureBookDivision")           \
    X(NotAutoOpenQuestHelp, "NotAutoOpenQuestHelp")             \
    X(TradeLevel, "TradeLevel")                                 \
    X(WorldWarMedicineCount, "WorldWarMedicineCount")           \
    X(WorldWarWoodCount, "WorldWarWoodCount")                   \
    X(WorldWarPKFlag, "WorldWarPKFlag")                         \
    X(WorldWarCamp, "WorldWarCamp")                             \
    X(Ang, "Ang")                                               \
    X(MaxAng, "MaxAng")                                         \
    X(MaxAngAdd, "MaxAngAdd")                                   \
    X(TempPackage, "TempPackage")                               \
    X(TitleFighting, "TitleFighting")                           \
    X(SingleLadderDayCount, "SingleLadderDayCount")             \
    X(LivingVigor, "LivingVigor")                               \
    X(MaxLivingVigor, "MaxLivingVigor")                         \
    X(SP, "SP")                                                 \
    X(MaxSP, "MaxSP")                                           \
    X(NinjiaBookTrajectoryRed, "NinjiaBookTrajectoryRed")       \
    X(NinjiaBookMovieRed, "NinjiaBookMovieRed")                 \
    X(NinjaSkillGenre, "NinjaSkillGenre")                       \
    X(NinjaTricks, "NinjaTricks")                               \
    X(Tricks, "Tricks")                                         \
    X(OfflineItemTime, "OfflineItemTime")                       \
    X(TeamProtect, "TeamProtect")                               \
    X(GuildProtect, "GuildProtect")                             \
    X(TotalFillCheckTimes, "TotalFillCheckTimes")               \
    X(DailyFillCheckTimes, "DailyFillCheckTimes")               \
    X(JigsawBestTime, "JigsawBestTime")                         \
    X(RealSex, "RealSex")                                       \
    X(Sex, "Sex")                                               \
    X(ConvoyLordFollow, "ConvoyLordFollow")                     \
    X(ForeverLoveIsAttend, "ForeverLoveIsAttend")               \
    X(EnchantLevel, "EnchantLevel")                             \
    X(FailedEncNum, "FailedEncNum")                             \
    X(RandomPropPower, "RandomPropPower")                       \
    X(AdventureBookHeight, "AdventureBookHeight")               \
    X(AdventureBookBloodType, "AdventureBookBloodType")         \
    X(NewPropPower, "NewPropPower")                             \
    X(BalloonScore, "BalloonScore")                             \
    X(FreeRefreshBalloonTimes, "FreeRefreshBalloonTimes")       \
    X(FiveCirclesInHelp, "FiveCirclesInHelp")                   \
    X(Banner, "Banner")                                         \
    X(GuildDonateTime, "GuildDonateTime")                       \
    X(GuildDineTreatTimes, "GuildDineTreatTimes")               \
    X(GuildTowerDefenceGoodsNum, "GuildTowerDefenceGoodsNum")   \
    X(GuildTowerDefenceItemSkill, "GuildTowerDefenceItemSkill") \
    X(BuildingTowerItemSkillType, "BuildingTowerItemSkillType") \
    X(EvilValue, "EvilValue")                                   \
    X(MaxTowerFloorID, "MaxTowerFloorID")                       \
    X(FiveCirclesInQueue, "FiveCirclesInQueue")                 \
    X(WeaponClothing, "WeaponClothing")                         \
    X(QualityID, "QualityID")                                   \
    X(ContinuousSign, "ContinuousSign")                         \
    X(BagGridCap, "BagGridCap")                                 \
    X(Clothing, "clothing")                                     \
    X(Handtype, "HandleType")                                   \
    X(ActivityConvoyLord, "ConvoyLordGuildStatus")

// The getter returns int64_t although the property goes through the 32-bit reader: the class
// declares this list with the same macro as the 64-bit one, while the definitions pick
// CheckGetPropertyInt. A read of -1 therefore comes back as -1, not as 4294967295. Moving the
// entry to the 64-bit list would leave the signature alone and change only the reader.
#define KAGE_ROLE_PROPS_WIDENED(X) X(DailyKillNpcExp, "DailyKillNpcExp")

// Several getters may read one property, but a getter's name must be unique across all the lists,
// because they expand into one class and a second parameterless function of that name would not
// compile. Here LSEndTime and SpecialShopEndTime both read "LSEndTime", and Follow and FollowRGUID
// both read "TeamFollowRGUID". RoleChangeModel and SumPay read keys that differ from their own
// names, "TransfigurationModel" and "SumPayGold", so search for the quoted text as well as for the
// getter when tracing a property.
#define KAGE_ROLE_PROPS_INT64(X)                                \
    X(GuildGuid, "GuildGuid")                                   \
    X(SpinwinAccumulatedRecharge, "SpinwinAccumulatedRecharge") \
    X(WeaponID, "WeaponID")                                     \
    X(TeamTarget, "TeamTarget")                                 \
    X(TeamRecruitTime, "TeamRecruitTime")                       \
    X(RGuid, "RGuid")                                           \
    X(SubscriptionEndTime, "SubscriptionEndTime")               \
    X(WeddingLastDrinkingTime, "WeddingLastDrinkingTime")       \
    X(LeaderID, "LeaderID")                                     \
    X(Will, "Will")                                             \
    X(IsMarriageMarch, "IsMarriageMarch")                       \
    X(DisplayRoleTitle, "DisplayRoleTitle")                     \
    X(CurMutexAction, "CurMutexAction")                         \
    X(MapConfigId, "MapConfigId")                               \
    X(Hp, "Hp")                                                 \
    X(MaxHp, "MaxHp")                                           \
    X(MaxHpAdd, "MaxHpAdd")                                     \
    X(Mp, "Mp")                                                 \
    X(MaxMp, "MaxMp")                                           \
    X(MaxMpAdd, "MaxMpAdd")                                     \
    X(LSEndTime, "LSEndTime")                                   \
    X(ChargeTypeState, "ChargeTypeState")                       \
    X(ZhanlingPraiseGuid, "ZhanlingPraiseGuid")                 \
    X(MonthCard, "MonthCard")                                   \
    X(HiredKillerLastRefrshTime, "HiredKillerLastRefrshTime")   \
    X(ComradeTeamGuid, "ComradeTeamGuid")                       \
    X(PlayerExp, "PlayerExp")                                   \
    X(PlayerUpgradeExp, "PlayerUpgradeExp")                     \
    X(HelpSkillCDBegin, "HelpSkillCDBegin")                     \
    X(HelpSkillCD, "HelpSkillCD")                               \
    X(AdventureBookBirthday, "AdventureBookBirthday")           \
    X(AutoQuest, "AutoQuest")                                   \
    X(NinjaLastChallengeTime, "NinjaLastChallengeTime")         \
    X(LastPartnerDraw, "LastPartnerDraw")                       \
    X(RoleChangeModel, "TransfigurationModel")                  \
    X(SumPay, "SumPayGold")                                     \
    X(Follow, "TeamFollowRGUID")                                \
    X(SpecialShopEndTime, "LSEndTime")                          \
    X(FollowRGUID, "TeamFollowRGUID")

// A result of 0 can mean a property that is zero or that there is no player, so a caller that
// divides by MoveSpeed or RunSpeed has to handle 0 first. The list an entry stands in selects both
// its return type and its query, so moving one here changes the signature that callers see.
#define KAGE_ROLE_PROPS_FLOAT(X)                  \
    X(SuppressLevelValue, "SuppressLevelValue")   \
    X(TaskTriggerRadius, "TaskTriggerRadius")     \
    X(AdventureBookWeight, "AdventureBookWeight") \
    X(RewardBouns, "RewardBouns")                 \
    X(MoveSpeed, "MoveSpeed")                     \
    X(RunSpeed, "RunSpeed")

// The text is returned by value, so a caller owns its copy and can keep it after the player object
// has gone. A getter and its key may differ in case: Tailor reads "tailor" and Jewelry reads
// "jewelry", and capitalising the quoted text would change the name that is asked for.
// RoleCreateTime is text here, unlike the times in the 64-bit list, so it has to be parsed before
// any arithmetic.
#define KAGE_ROLE_PROPS_STRING(X)         \
    X(Name, "Name")                       \
    X(StudentName, "StudentName")         \
    X(TeacherName, "TeacherName")         \
    X(GuildName, "GuildName")             \
    X(ComradeTitle, "ComradeTitle")       \
    X(ConvoyGuildName, "ConvoyGuildName") \
    X(Phone, "Phone")                     \
    X(RoleCreateTime, "RoleCreateTime")   \
    X(Resource, "Resource")               \
    X(WorldTeamScene, "WorldTeamScene")   \
    X(Tailor, "tailor")                   \
    X(Jewelry, "jewelry")

// These getters give an object's id, not the object itself, so the caller still has to look the
// object up. CarryState reads "CarryObject" and returns an ObjID like the other two: compare it
// with ObjID::zero instead of treating it as a number or a flag. SitDownObj likewise shortens its
// key, "SitDownObject".
#define KAGE_ROLE_PROPS_OBJECT(X)  \
    X(LastObject, "LastObject")    \
    X(SitDownObj, "SitDownObject") \
    X(CarryState, "CarryObject")
namespace kage {

// Everything here is static and the class has no data, so no instance is needed and there is
// nothing to reset when the player changes. The property lists are expanded twice, here into
// declarations and in the source file into definitions, so a new property of a supported type
// takes one new list entry and no hand-written function. Two getters called one after the other
// look the player up separately, so their results are not a snapshot taken together.
class RolePropQueryMgr {
public:
// The property text is accepted but not used, because a declaration needs only the type and the
// name; the parameter is there so that the two-part list entries fit. X(Job, "Job") becomes
// PROPERTY static int Job(); and the key "Job" matters only when the definition is expanded.
#define KAGE_ROLE_PROP_GETTER(type, getter, property) PROPERTY static type getter();
// A list hands its X just a getter and a property, so each wrapper below supplies the missing
// type. The type must match the one that the definitions use for the same list, or the definition
// will not match its declaration and the build fails.
#define KAGE_ROLE_PROP_INT(getter, property) KAGE_ROLE_PROP_GETTER(int, getter, property)
// Serves two lists, the widened one and the 64-bit one: callers see int64_t from both, and only
// the definitions tell the two readers apart.
#define KAGE_ROLE_PROP_INT64(getter, property) KAGE_ROLE_PROP_GETTER(int64_t, getter, property)
// For example, X(RunSpeed, "RunSpeed") becomes PROPERTY static float RunSpeed();.
#define KAGE_ROLE_PROP_FLOAT(getter, property) KAGE_ROLE_PROP_GETTER(float, getter, property)
// Returns an owning string, not a view, because the reader's text is a temporary that would be
// gone by the time a caller looked at it.
#define KAGE_ROLE_PROP_STRING(getter, property) KAGE_ROLE_PROP_GETTER(std::string, getter, property)
// For example, X(SitDownObj, "SitDownObject") becomes PROPERTY static ObjID SitDownObj();, which
// shows that the getter takes its name from the first part of the entry and not from the key.
#define KAGE_ROLE_PROP_OBJECT(getter, property) KAGE_ROLE_PROP_GETTER(ObjID, getter, property)
    // The expansions have to stay in the public section, since they are what callers use. The
    // helper macros are undefined right after them because the source file defines
    // KAGE_ROLE_PROP_INT and others again with different bodies, which would clash if these were
    // still in force. The list macros stay defined, as the source file needs them for its own
    // expansion.
    KAGE_ROLE_PROPS_INT(KAGE_ROLE_PROP_INT)
    // Read as 32 bits and widened with its sign.
    KAGE_ROLE_PROPS_WIDENED(KAGE_ROLE_PROP_INT64)
    KAGE_ROLE_PROPS_INT64(KAGE_ROLE_PROP_INT64)
    KAGE_ROLE_PROPS_FLOAT(KAGE_ROLE_PROP_FLOAT)
    KAGE_ROLE_PROPS_STRING(KAGE_ROLE_PROP_STRING)
    KAGE_ROLE_PROPS_OBJECT(KAGE_ROLE_PROP_OBJECT)
#undef KAGE_ROLE_PROP_INT
#undef KAGE_ROLE_PROP_INT64
#undef KAGE_ROLE_PROP_FLOAT
#undef KAGE_ROLE_PROP_STRING
#undef KAGE_ROLE_PROP_OBJECT
#undef KAGE_ROLE_PROP_GETTER

private:
    // The readers are private, so outside code goes through a named getter and property names stay
    // gathered in the lists. This one serves both the 32-bit list and the widened one, so a change
    // to its fallback reaches the getters of both. Its 0 does not tell a missing player from a
    // real zero: Level() gives 0 before there is a player, and a caller that must know the
    // difference has to check for the player itself.
    static int CheckGetPropertyInt(std::string_view name);
    // Makes the 64-bit query, for ids, times and amounts that may not fit in 32 bits. The value is
    // passed on as it was read, with nothing combined: with "MaxHp" at 1000 and "MaxHpAdd" at 200,
    // MaxHp() gives 1000 and MaxHpAdd() gives 200, whereas HpOf adds the two into a total of 1200.
    static int64_t CheckGetPropertyInt64(std::string_view name);
    // Falls back to 0.0f without a player and does no scaling or clamping, so the caller gets the
    // number that the query returned.
    static float CheckGetPropertyFloat(std::string_view name);
    // The name is only viewed for the length of the call, and the getters pass string literals,
    // which outlive it. Empty text can mean an empty property or no player.
    static std::string CheckGetPropertyString(std::string_view name);
    // Falls back to ObjID::zero, so a caller can test one value for both "no object" and "no
    // player".
    static ObjID CheckGetPropertyObject(std::string_view name);
};

}  // namespace kage
