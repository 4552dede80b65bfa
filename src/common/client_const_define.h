// The names and numbers that the client shares with the game server and the tables, spelt as they spell them, and the
// small records that game code hands to panels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/math.h"

namespace kage {

// Serves as a scope for shared names, ids and small records; its constants are static and need no
// instance. The text constants are keys, not values: the quoted text is what has to match the
// other side, and the identifier in front of it is free to differ, as it does in a good many
// places. The unscoped enums put their enumerators straight into this scope beside the constants,
// while the enum classes keep theirs to themselves. The nested records bundle what a panel is
// given, callbacks included, and own their strings.
struct ClientConstDefine {
    // Replicated properties.
    static constexpr std::string_view Name = "Name";
    // The constants are views over string literals, which live as long as the program, so a view
    // may be stored or returned without a copy. An interface that takes a std::string needs one
    // built explicitly, as in std::string(ClientConstDefine::Level), because a string_view does
    // not convert to it by itself.
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Job = "Job";
    static constexpr std::string_view Sex = "Sex";
    static constexpr std::string_view Resource = "Resource";
    // Views compare by exact text, so case counts. The names here are written with Hp and Mp,
    // while the UpSpeed, Heal and Consume names further down begin with HP and MP. "HpRatio" and
    // "HPUpSpeed" are both declared; "HPRatio" would equal neither.
    static constexpr std::string_view MaxHp = "MaxHp";
    static constexpr std::string_view Hp = "Hp";
    static constexpr std::string_view MaxMp = "MaxMp";
    static constexpr std::string_view Mp = "Mp";
    // StaminaValue and Stamina are two keys with different texts, not two names for one property.
    // The same goes for MaxStamina and MaxStaminaAdd, so a reader has to pick the exact one.
    static constexpr std::string_view StaminaValue = "StaminaValue";
    static constexpr std::string_view MaxStaminaAdd = "MaxStaminaAdd";
    static constexpr std::string_view MaxStamina = "MaxStamina";
    static constexpr std::string_view Stamina = "Stamina";
    static constexpr std::string_view Sword = "Sword";
    static constexpr std::string_view FightingCapacity = "FightingCapacity";
    static constexpr std::string_view MoveSpeed = "MoveSpeed";
    static constexpr std::string_view WalkSpeed = "WalkSpeed";
    // A key that ends in Add stands beside the plain one and is read separately: WalkSpeedAdd
    // beside WalkSpeed, RunSpeedAdd beside RunSpeed. Nothing here combines the two, so reading one
    // says nothing of the other.
    static constexpr std::string_view WalkSpeedAdd = "WalkSpeedAdd";
    static constexpr std::string_view RunSpeedAdd = "RunSpeedAdd";
    static constexpr std::string_view RunSpeed = "RunSpeed";
    static constexpr std::string_view AtkSpeed = "AtkSpeed";
    static constexpr std::string_view Str = "Str";
    static constexpr std::string_view Dex = "Dex";
    static constexpr std::string_view Int = "Int";
    static constexpr std::string_view Vit = "Vit";
    static constexpr std::string_view ConvoyLordFollow = "ConvoyLordFollow";
    static constexpr std::string_view ExcluOtherGUID = "ExcluOtherGUID";
    // The key is "MoveType"; the S belongs to the identifier alone. Text built from the identifier
    // would not match.
    static constexpr std::string_view SMoveType = "MoveType";
    static constexpr std::string_view TodayGotMonthCard = "TodayGotMonthCard";
    static constexpr std::string_view MonthCard = "MonthCard";
    static constexpr std::string_view GuildDineTreatTimes = "GuildDineTreatTimes";
    static constexpr std::string_view FiveCirclesInHelp = "FiveCirclesInHelp";
    static constexpr std::string_view GuildCanCheckIn = "GuildCanCheckIn";
    static constexpr std::string_view RedPacketGetCount = "RedPacketGetCount";
    static constexpr std::string_view GroupPKMVPCount = "GroupPKMVPCount";
    static constexpr std::string_view PartnerDrawPrizeCount = "PartnerDrawPrizeCount";
    // The key is "SumPayGold", longer than the identifier. A search for the property by its text
    // ends here, and a search for SumPay finds the code that uses it.
    static constexpr std::string_view SumPay = "SumPayGold";
    static constexpr std::string_view Dead = "Dead";
    // This key and the two after it begin with a small letter, unlike their identifiers and the
    // names around them. Capitalising them to fit the rest would change the keys.
    static constexpr std::string_view Clothing = "clothing";
    static constexpr std::string_view Jewelry = "jewelry";
    static constexpr std::string_view Tailor = "tailor";
    static constexpr std::string_view Phone = "Phone";
    static constexpr std::string_view Initiative = "Initiative";
    static constexpr std::string_view ShootDiceStep = "ShootDiceStep";
    static constexpr std::string_view AutoQuest = "AutoQuest";
    static constexpr std::string_view TeamAutoJoinOption = "TeamAutoJoinOption";
    static constexpr std::string_view TitleFighting = "TitleFighting";
    static constexpr std::string_view TempPackage = "TempPackage";
    static constexpr std::string_view FiveCirclesInQueue = "FiveCirclesInQueue";
    static constexpr std::string_view LastPartnerDraw = "LastPartnerDraw";
    static constexpr std::string_view SmeltColor = "SmeltColor";
    static constexpr std::string_view CurMutexAction = "CurMutexAction";
    static constexpr std::string_view OptionTeamFollow = "OptionTeamFollow";
    static constexpr std::string_view NinjaSkillGenre = "NinjaSkillGenre";
    static constexpr std::string_view NinjaTricks = "NinjaTricks";
    static constexpr std::string_view ChargeTypeState = "ChargeTypeState";
    static constexpr std::string_view LFAwardState = "LFAwardState";
    static constexpr std::string_view QuestInGroup = "QuestInGroup";
    static constexpr std::string_view AutoFightFlag = "AutoFightFlag";
    static constexpr std::string_view GuildDonateTime = "GuildDonateTime";
    static constexpr std::string_view TeamMinLevel = "TeamMinLevel";
    static constexpr std::string_view TeamMaxLevel = "TeamMaxLevel";
    static constexpr std::string_view DailyActivityValue = "DailyActivityValue";
    static constexpr std::string_view ForeverLoveCantmove = "ForeverLoveCantmove";
    static constexpr std::string_view NotAutoOpenQuestHelp = "NotAutoOpenQuestHelp";
    static constexpr std::string_view BrisolaTrialGroupID = "BrisolaTrialGroupID";
    static constexpr std::string_view MapConfigId = "MapConfigId";
    static constexpr std::string_view IsShare = "IsShare";
    static constexpr std::string_view SubscriptionEndTime = "SubscriptionEndTime";
    static constexpr std::string_view SmeltFighting = "SmeltFighting";
    static constexpr std::string_view GuildLevel = "GuildLevel";
    static constexpr std::string_view VipLevel = "VipLevel";
    static constexpr std::string_view TeamMaxMember = "TeamMaxMember";
    static constexpr std::string_view IsRecvGroupChat = "IsRecvGroupChat";
    // Holds the same text as ChuangongStatus further down, so the two constants compare equal. A
    // map keyed by these names has a single entry for both, and a listener added under each of
    // them would listen twice to one property. If the text changes, both lines have to change
    // together.
    static constexpr std::string_view Chuangong = "ChuangongStatus";
    static constexpr std::string_view ActionState = "ActionState";
    static constexpr std::string_view WorldSpackTimes = "WorldSpackTimes";
    static constexpr std::string_view NpcType = "NpcType";
    static constexpr std::string_view WillRecoverTime = "WillRecoverTime";
    static constexpr std::string_view MaxWillAdd = "MaxWillAdd";
    static constexpr std::string_view MaxHpAdd = "MaxHpAdd";
    static constexpr std::string_view MaxMpAdd = "MaxMpAdd";
    static constexpr std::string_view HpRatio = "HpRatio";
    static constexpr std::string_view MpRatio = "MpRatio";
    static constexpr std::string_view HPUpSpeed = "HPUpSpeed";
    static constexpr std::string_view MPUpSpeed = "MPUpSpeed";
    static constexpr std::string_view WillUpSpeed = "WillUpSpeed";
    static constexpr std::string_view HPUpSpeedAdd = "HPUpSpeedAdd";
    static constexpr std::string_view MPUpSpeedAdd = "MPUpSpeedAdd";
    static constexpr std::string_view WillUpSpeedAdd = "WillUpSpeedAdd";
    static constexpr std::string_view MaxWill = "MaxWill";
    static constexpr std::string_view Will = "Will";
    static constexpr std::string_view YesterdayFloor = "YesterdayFloor";
    static constexpr std::string_view Atk = "Atk";
    static constexpr std::string_view AtkAdd = "AtkAdd";
    static constexpr std::string_view Def = "Def";
    static constexpr std::string_view DefAdd = "DefAdd";
    static constexpr std::string_view WeaponClothing = "WeaponClothing";
    static constexpr std::string_view Penetrate = "Penetrate";
    static constexpr std::string_view PenetrateAdd = "PenetrateAdd";
    // The stem is Penetpercent, not Penetrate followed by a suffix, so this key and its Add
    // partner cannot be put together from Penetrate above.
    static constexpr std::string_view Penetpercent = "Penetpercent";
    static constexpr std::string_view PenetpercentAdd = "PenetpercentAdd";
    static constexpr std::string_view Dodge = "Dodge";
    static constexpr std::string_view DodgeAdd = "DodgeAdd";
    static constexpr std::string_view Hit = "Hit";
    static constexpr std::string_view HitAdd = "HitAdd";
    static constexpr std::string_view Cri = "Cri";
    // The critical keys mix two stems. Appending Add to "Cri" gives "CriAdd", which is not
    // declared; the key is "CritAdd". CriDef does follow the plain pattern with CriDefAdd, and
    // CritMul with CritMulAdd. Use the constants here instead of building the text.
    static constexpr std::string_view CritAdd = "CritAdd";
    static constexpr std::string_view CritMul = "CritMul";
    static constexpr std::string_view CritMulAdd = "CritMulAdd";
    static constexpr std::string_view CriDef = "CriDef";
    static constexpr std::string_view CriDefAdd = "CriDefAdd";
    static constexpr std::string_view RIAtk = "RIAtk";
    static constexpr std::string_view RIAtkAdd = "RIAtkAdd";
    // Five stems, Wind, Thunder, Soil, Water and Fire, come in four forms, Atk, AtkAdd, Def and
    // DefAdd, which makes twenty keys. The stems keep that order in each of the four groups, and
    // stem plus form gives the exact text: Soil and DefAdd give "SoilDefAdd". A sixth stem needs a
    // line in each group.
    static constexpr std::string_view WindAtk = "WindAtk";
    static constexpr std::string_view ThunderAtk = "ThunderAtk";
    static constexpr std::string_view SoilAtk = "SoilAtk";
    static constexpr std::string_view WaterAtk = "WaterAtk";
    static constexpr std::string_view FireAtk = "FireAtk";
    static constexpr std::string_view WindAtkAdd = "WindAtkAdd";
    static constexpr std::string_view ThunderAtkAdd = "ThunderAtkAdd";
    static constexpr std::string_view SoilAtkAdd = "SoilAtkAdd";
    static constexpr std::string_view WaterAtkAdd = "WaterAtkAdd";
    static constexpr std::string_view FireAtkAdd = "FireAtkAdd";
    static constexpr std::string_view WindDef = "WindDef";
    static constexpr std::string_view ThunderDef = "ThunderDef";
    static constexpr std::string_view SoilDef = "SoilDef";
    static constexpr std::string_view WaterDef = "WaterDef";
    static constexpr std::string_view FireDef = "FireDef";
    static constexpr std::string_view WindDefAdd = "WindDefAdd";
    static constexpr std::string_view ThunderDefAdd = "ThunderDefAdd";
    static constexpr std::string_view SoilDefAdd = "SoilDefAdd";
    static constexpr std::string_view WaterDefAdd = "WaterDefAdd";
    static constexpr std::string_view FireDefAdd = "FireDefAdd";
    static constexpr std::string_view FinalAtk = "FinalAtk";
    static constexpr std::string_view FinalAtkAdd = "FinalAtkAdd";
    static constexpr std::string_view FinalDef = "FinalDef";
    static constexpr std::string_view FinalDefAdd = "FinalDefAdd";
    // Stun and Will repeat the four forms Atk, AtkAdd, Def and DefAdd. WillState after them has no
    // counterpart under Stun, so the two sets do not match line for line.
    static constexpr std::string_view StunAtk = "StunAtk";
    static constexpr std::string_view StunAtkAdd = "StunAtkAdd";
    static constexpr std::string_view StunDef = "StunDef";
    static constexpr std::string_view StunDefAdd = "StunDefAdd";
    static constexpr std::string_view WillAtk = "WillAtk";
    static constexpr std::string_view WillAtkAdd = "WillAtkAdd";
    static constexpr std::string_view WillDef = "WillDef";
    static constexpr std::string_view WillDefAdd = "WillDefAdd";
    static constexpr std::string_view WillState = "WillState";
    // The Inc keys and the Mul keys below share seven stems: HPHeal, HPBeHeal, MPHeal, MPBeHeal,
    // HPConsume, MPConsume and WillConsume. Will has the Consume form but no Heal form, so a loop
    // that joins HP, MP and Will with every form would ask for "WillHealInc", which is not
    // declared.
    static constexpr std::string_view HPHealInc = "HPHealInc";
    static constexpr std::string_view HPBeHealInc = "HPBeHealInc";
    static constexpr std::string_view MPHealInc = "MPHealInc";
    static constexpr std::string_view MPBeHealInc = "MPBeHealInc";
    static constexpr std::string_view HPConsumeInc = "HPConsumeInc";
    static constexpr std::string_view MPConsumeInc = "MPConsumeInc";
    static constexpr std::string_view WillConsumeInc = "WillConsumeInc";
    static constexpr std::string_view HPHealMul = "HPHealMul";
    static constexpr std::string_view HPBeHealMul = "HPBeHealMul";
    static constexpr std::string_view MPHealMul = "MPHealMul";
    static constexpr std::string_view MPBeHealMul = "MPBeHealMul";
    static constexpr std::string_view HPConsumeMul = "HPConsumeMul";
    static constexpr std::string_view MPConsumeMul = "MPConsumeMul";
    static constexpr std::string_view WillConsumeMul = "WillConsumeMul";
    static constexpr std::string_view CantJumpAdd = "CantJumpAdd";
    static constexpr std::string_view CantJump = "CantJump";
    // JumpStep is a key by itself, and numbered speeds exist for 1 and 2. JUMP_STEP_MODE below
    // also has a STEP_0, for which no "JumpStep0Speed" is declared; JumpSpeed, without a number,
    // is a separate key.
    static constexpr std::string_view JumpStep = "JumpStep";
    static constexpr std::string_view JumpStep1Speed = "JumpStep1Speed";
    static constexpr std::string_view JumpStep1SpeedAdd = "JumpStep1SpeedAdd";
    static constexpr std::string_view JumpStep2Speed = "JumpStep2Speed";
    static constexpr std::string_view JumpStep2SpeedAdd = "JumpStep2SpeedAdd";
    static constexpr std::string_view JumpSpeed = "JumpSpeed";
    static constexpr std::string_view JumpSpeedAdd = "JumpSpeedAdd";
    static constexpr std::string_view CurTargetCount = "CurTargetCount";
    static constexpr std::string_view Stiff = "Stiff";
    static constexpr std::string_view HateRatio = "HateRatio";
    // A key of its own, not the common part of HPHealMul and MPHealMul above. The three are read
    // separately.
    static constexpr std::string_view HealMul = "HealMul";
    static constexpr std::string_view MaxFightingCapacity = "MaxFightingCapacity";
    static constexpr std::string_view TriggerArea = "TriggerArea";
    static constexpr std::string_view sx = "sx";
    static constexpr std::string_view sy = "sy";
    static constexpr std::string_view sz = "sz";
    static constexpr std::string_view Gathering = "Gathering";
    static constexpr std::string_view GatherIconName = "GatherIconName";
    static constexpr std::string_view ConfigID = "ConfigID";
    static constexpr std::string_view VisType = "VisType";
    static constexpr std::string_view RoleHide = "RoleHide";
    static constexpr std::string_view MasterID = "MasterID";
    static constexpr std::string_view LastObject = "LastObject";
    static constexpr std::string_view LogicState = "LogicState";
    static constexpr std::string_view TotalFillCheckTimes = "TotalFillCheckTimes";
    static constexpr std::string_view DailyFillCheckTimes = "DailyFillCheckTimes";
    static constexpr std::string_view JigsawBestTime = "JigsawBestTime";
    static constexpr std::string_view PKModel = "PKModel";
    static constexpr std::string_view GroupPKCamp = "GroupPKCamp";
    static constexpr std::string_view TeamPKCamp = "TeamPKCamp";
    // The text ends in Npc, which the identifier drops: the key is "GroupPKGatherNpc".
    static constexpr std::string_view GroupPKGather = "GroupPKGatherNpc";
    static constexpr std::string_view PKOpponent = "PKOpponent";
    // The names that carry a guid do not agree in case. RGuid, GuildGuid and ConvoyGuildGuid write
    // Guid, while ExclusiveGUID and ExcluOtherGUID write it in capitals, as does the text behind
    // Follow. Copy the constant and not the habit of its neighbours.
    static constexpr std::string_view RGuid = "RGuid";
    static constexpr std::string_view NpcName = "NpcName";
    static constexpr std::string_view SkillPoint = "SkillPoint";
    static constexpr std::string_view TotalSkillPoint = "TotalSkillPoint";
    static constexpr std::string_view MaxSkillPoint = "MaxSkillPoint";
    static constexpr std::string_view SkillGenre = "SkillGenre";
    static constexpr std::string_view Tricks = "Tricks";
    static constexpr std::string_view GuildName = "GuildName";
    static constexpr std::string_view GuildPosition = "GuildPosition";
    static constexpr std::string_view NpcState = "NpcState";
    static constexpr std::string_view SummonState = "SummonState";
    static constexpr std::string_view TeamRecruitTime = "TeamRecruitTime";
    static constexpr std::string_view CurState = "CurState";
    static constexpr std::string_view SubState = "SubState";
    // By their names, CantMove, CantRotate, CantUseSkill and CantUseItem are prohibitions, while
    // CanBeMove between them is a permission. A helper that treats the group alike would read that
    // one the wrong way round. Each of the five has an Add partner with a key of its own.
    static constexpr std::string_view CantMove = "CantMove";
    static constexpr std::string_view CantMoveAdd = "CantMoveAdd";
    static constexpr std::string_view CanBeMove = "CanBeMove";
    static constexpr std::string_view CanBeMoveAdd = "CanBeMoveAdd";
    static constexpr std::string_view CantRotate = "CantRotate";
    static constexpr std::string_view CantRotateAdd = "CantRotateAdd";
    static constexpr std::string_view CantUseSkill = "CantUseSkill";
    static constexpr std::string_view CantUseSkillAdd = "CantUseSkillAdd";
    static constexpr std::string_view CantUseItem = "CantUseItem";
    static constexpr std::string_view CantUseItemAdd = "CantUseItemAdd";
    static constexpr std::string_view Camp = "Camp";
    static constexpr std::string_view Force = "Force";
    static constexpr std::string_view TeamID = "TeamID";
    static constexpr std::string_view LeaderID = "LeaderID";
    static constexpr std::string_view TeamAutoMatch = "TeamAutoMatch";
    static constexpr std::string_view TeamTarget = "TeamTarget";
    // Here and in RoleChangeModel on the next line the identifier shares little with the key:
    // Follow is "TeamFollowRGUID" and RoleChangeModel is "TransfigurationModel". Neither can be
    // found from the property's text without looking at this list.
    static constexpr std::string_view Follow = "TeamFollowRGUID";
    static constexpr std::string_view RoleChangeModel = "TransfigurationModel";
    static constexpr std::string_view DisplayRoleTitle = "DisplayRoleTitle";
    static constexpr std::string_view TeacherName = "TeacherName";
    static constexpr std::string_view StudentName = "StudentName";
    static constexpr std::string_view ComradeTeamMemberCount = "ComradeTeamMemberCount";
    static constexpr std::string_view ComradeTitle = "ComradeTitle";
    static constexpr std::string_view ComradeTitleColor = "ComradeTitleColor";
    static constexpr std::string_view IsLightFireworks = "IsLightFireworks";
    static constexpr std::string_view ExclusiveName = "ExclusiveName";
    static constexpr std::string_view SkillStar = "SkillStar";
    static constexpr std::string_view Ang = "Ang";
    static constexpr std::string_view MaxAng = "MaxAng";
    static constexpr std::string_view MaxAngAdd = "MaxAngAdd";
    static constexpr std::string_view IsMarriageMarch = "IsMarriageMarch";
    static constexpr std::string_view automatic_combat_skills = "automatic_combat_skills";
    // Three of the next four identifiers differ from their keys: CarryState is "CarryObject",
    // Handtype is "HandleType" and SitDownObj is "SitDownObject". SitDownMax alone is spelt as its
    // key.
    static constexpr std::string_view CarryState = "CarryObject";
    static constexpr std::string_view Handtype = "HandleType";
    static constexpr std::string_view SitDownMax = "SitDownMax";
    static constexpr std::string_view SitDownObj = "SitDownObject";
    static constexpr std::string_view PKStatus = "PKStatus";
    static constexpr std::string_view EvilValue = "EvilValue";
    static constexpr std::string_view GrayStatus = "GrayStatus";
    static constexpr std::string_view TeamProtect = "TeamProtect";
    static constexpr std::string_view GuildProtect = "GuildProtect";
    static constexpr std::string_view AdventureBookDivision = "AdventureBookDivision";
    static constexpr std::string_view BrisolaTrialPassLevel = "BrisolaTrialPassLevel";
    static constexpr std::string_view GuildTowerDefenceItemSkill = "GuildTowerDefenceItemSkill";
    static constexpr std::string_view GuildTowerDefenceGoodsNum = "GuildTowerDefenceGoodsNum";
    static constexpr std::string_view ForeverLoveIsAttend = "ForeverLoveIsAttend";
    static constexpr std::string_view LivingVigor = "LivingVigor";
    static constexpr std::string_view MaxLivingVigor = "MaxLivingVigor";
    static constexpr std::string_view PlayerUpgradeExp = "PlayerUpgradeExp";
    static constexpr std::string_view PlayerExp = "PlayerExp";
    static constexpr std::string_view GuildGuid = "GuildGuid";
    // The key is "ConvoyLordGuildStatus". It is not related by text to ConvoyLordFollow near the
    // top, although both contain ConvoyLord.
    static constexpr std::string_view ActivityConvoyLord = "ConvoyLordGuildStatus";
    static constexpr std::string_view ConvoyGuildName = "ConvoyGuildName";
    static constexpr std::string_view ConvoyGuildGuid = "ConvoyGuildGuid";
    static constexpr std::string_view ConvoyWERideRatio = "ConvoyWERideRatio";
    static constexpr std::string_view CantBeLtdLock = "CantBeLtdLock";
    static constexpr std::string_view HelpSkillCDBegin = "HelpSkillCDBegin";
    static constexpr std::string_view HelpSkillCD = "HelpSkillCD";
    static constexpr std::string_view ShowingState = "ShowingState";
    static constexpr std::string_view BornState = "BornState";
    static constexpr std::string_view GroupID = "GroupID";
    static constexpr std::string_view SFCamp = "SFCamp";
    // FightState, PlayerFightState and the later InBattleState are three different keys. A handler
    // for one of them is not told of a change to another.
    static constexpr std::string_view FightState = "FightState";
    static constexpr std::string_view PlayerFightState = "PlayerFightState";
    static constexpr std::string_view ChaseTargetRGuid = "ChaseTargetRGuid";
    static constexpr std::string_view IsInChaseMode = "IsInChaseMode";
    static constexpr std::string_view BeChaseKillerRGuid = "BeChaseKillerRGuid";
    // The identifier speaks of HP, but the property that is looked up is "NameColor". Anyone
    // tracing that property through the code has to follow HPColor.
    static constexpr std::string_view HPColor = "NameColor";
    static constexpr std::string_view BeAttackState = "BeAttackState";
    static constexpr std::string_view MaxCharge = "MaxCharge";
    static constexpr std::string_view MaxChargeAdd = "MaxChargeAdd";
    static constexpr std::string_view Charge = "Charge";
    static constexpr std::string_view RedPlayerNum = "RedPlayerNum";
    static constexpr std::string_view BluelayerNum = "BluelayerNum";
    static constexpr std::string_view OccupyCamp = "OccupyCamp";
    static constexpr std::string_view CampValue = "CampValue";
    // Camp, SquadType and TrapVisual in this group share their names with the enums
    // E_WORLD_WAR_CAMP, E_WORLD_WAR_SQUAD_TYPE and E_WORLD_WAR_TRAP_VISUAL further down. The key
    // is text and the enum is a number, so what is compared with the enumerators is the value read
    // under the key, not the key.
    static constexpr std::string_view WorldWarCamp = "WorldWarCamp";
    static constexpr std::string_view WorldWarSquadType = "WorldWarSquadType";
    static constexpr std::string_view WorldWarReviveCount = "WorldWarReviveCount";
    static constexpr std::string_view WorldWarSealTarget = "WorldWarSealTarget";
    static constexpr std::string_view WorldWarMedicineCount = "WorldWarMedicineCount";
    static constexpr std::string_view WorldWarWoodCount = "WorldWarWoodCount";
    static constexpr std::string_view WorldWarSealPoints = "WorldWarSealPoints";
    static constexpr std::string_view WorldWarSealStatus = "WorldWarSealStatus";
    static constexpr std::string_view WorldWarTrapVisual = "WorldWarTrapVisual";
    static constexpr std::string_view WorldWarChargeStatus = "WorldWarChargeStatus";
    static constexpr std::string_view WorldWarChargePoints = "WorldWarChargePoints";
    static constexpr std::string_view WorldWarChargeTarget = "WorldWarChargeTarget";
    static constexpr std::string_view WorldWarPKFlag = "WorldWarPKFlag";
    static constexpr std::string_view WorldTeamScene = "WorldTeamScene";
    static constexpr std::string_view WeaponID = "WeaponID";
    static constexpr std::string_view ExclusiveGUID = "ExclusiveGUID";
    static constexpr std::string_view ExclusiveTeamID = "ExclusiveTeamID";
    static constexpr std::string_view AirWall = "AirWall";
    static constexpr std::string_view ForceState = "ForceState";
    // The same text as LSEndTime further down, so both constants name one property. They compare
    // equal, and the two lines have to stay in step.
    static constexpr std::string_view SpecialShopEndTime = "LSEndTime";
    // The whole key is "Seal", so it is neither a prefix nor a short form of the WorldWarSeal keys
    // above, which are looked up separately.
    static constexpr std::string_view BossSealStatus = "Seal";
    static constexpr std::string_view RMForce = "RMForce";
    static constexpr std::string_view RewardBouns = "RewardBouns";
    static constexpr std::string_view SnsActivity = "SnsActivity";
    // The key shortens Action to Act, as SnsActObj after it does in both its identifier and its
    // text.
    static constexpr std::string_view SnsActionStep = "SnsActStep";
    static constexpr std::string_view SnsActObj = "SnsActObj";
    static constexpr std::string_view RealSex = "RealSex";
    static constexpr std::string_view PlayerTemp = "PlayerTemp";
    static constexpr std::string_view ComradeTeamGuid = "ComradeTeamGuid";
    static constexpr std::string_view MarriagePalyerName = "MarriagePalyerName";
    static constexpr std::string_view IsLinked = "IsLinked";
    static constexpr std::string_view EquipStar = "EquipStar";
    static constexpr std::string_view WeaponStar = "WeaponStar";
    static constexpr std::string_view Banner = "Banner";
    static constexpr std::string_view DelayFastRun = "DelayFastRun";
    static constexpr std::string_view DefaultHide = "DefaultHide";
    static constexpr std::string_view GroupPKMirethane = "GroupPKMirethane";
    static constexpr std::string_view ZhanlingHoard = "ZhanlingHoard";
    static constexpr std::string_view ZhanlingLevel = "ZhanlingLevel";
    static constexpr std::string_view ZhanlingExp = "ZhanlingExp";
    static constexpr std::string_view ZhanlingWeekExp = "ZhanlingWeekExp";
    static constexpr std::string_view ZhanlingPraiseGuid = "ZhanlingPraiseGuid";
    static constexpr std::string_view ZhanlingSeason = "ZhanlingSeason";
    static constexpr std::string_view ZhanlingIsOpen = "ZhanlingIsOpen";
    static constexpr std::string_view ShenqiLevel = "ShenqiLevel";
    static constexpr std::string_view QuestionState = "QuestionState";
    static constexpr std::string_view StrengthenFailed = "StrengthenFailed";
    static constexpr std::string_view PartnerFormation = "PartnerFormation";
    static constexpr std::string_view FightingPower = "FightingPower";
    static constexpr std::string_view ChuangongStatus = "ChuangongStatus";
    static constexpr std::string_view LSEndTime = "LSEndTime";
    static constexpr std::string_view TaskTriggerRadius = "TaskTriggerRadius";
    static constexpr std::string_view OfflineExpTimeTotal = "OfflineExpTimeTotal";
    static constexpr std::string_view AcceptHiredKillerCount = "AcceptHiredKillerCount";
    // Three keys write Ninjia: this one, NinjiaBookTrajectoryRed and NinjiaBookMovieRed. Others,
    // such as NinjaSkillGenre and NinjaLastChallengeTime, write Ninja. A search for one spelling
    // misses the other.
    static constexpr std::string_view NinjiaBookTrajectoryPage = "NinjiaBookTrajectoryPage";
    static constexpr std::string_view UseMercenary = "UseMercenary";
    static constexpr std::string_view MSTaskTimes = "MSTaskTimes";
    static constexpr std::string_view ShowingIndex = "ShowingIndex";
    static constexpr std::string_view IsAlone = "IsAlone";
    static constexpr std::string_view AdventureBookCompleteCount = "AdventureBookCompleteCount";
    static constexpr std::string_view TradeLevel = "TradeLevel";
    static constexpr std::string_view SingleLadderDayCount = "SingleLadderDayCount";
    static constexpr std::string_view RoleCreateTime = "RoleCreateTime";
    static constexpr std::string_view SP = "SP";
    static constexpr std::string_view MaxSP = "MaxSP";
    static constexpr std::string_view NinjiaBookTrajectoryRed = "NinjiaBookTrajectoryRed";
    static constexpr std::string_view NinjiaBookMovieRed = "NinjiaBookMovieRed";
    static constexpr std::string_view OfflineItemTime = "OfflineItemTime";
    static constexpr std::string_view EnchantLevel = "EnchantLevel";
    static constexpr std::string_view FailedEncNum = "FailedEncNum";
    static constexpr std::string_view NinjaLastChallengeTime = "NinjaLastChallengeTime";
    static constexpr std::string_view RandomPropPower = "RandomPropPower";
    static constexpr std::string_view NewPropPower = "NewPropPower";
    static constexpr std::string_view MaxTowerFloorID = "MaxTowerFloorID";
    static constexpr std::string_view AdventureBookBirthday = "AdventureBookBirthday";
    static constexpr std::string_view AdventureBookHeight = "AdventureBookHeight";
    static constexpr std::string_view AdventureBookBloodType = "AdventureBookBloodType";
    static constexpr std::string_view AdventureBookWeight = "AdventureBookWeight";
    static constexpr std::string_view SuppressLevelValue = "SuppressLevelValue";
    static constexpr std::string_view SeverLevel = "SeverLevel";
    static constexpr std::string_view NextSeverLevel = "NextSeverLevel";
    static constexpr std::string_view NextLevelDay = "NextLevelDay";
    static constexpr std::string_view HiredKillerLastRefrshTime = "HiredKillerLastRefrshTime";
    static constexpr std::string_view ZhanlingTaskRefresh = "ZhanlingTaskRefresh";
    static constexpr std::string_view NatureEnergy = "NatureEnergy";
    static constexpr std::string_view DailyKillNpcExp = "DailyKillNpcExp";
    static constexpr std::string_view QualityID = "QualityID";
    static constexpr std::string_view ContinuousSign = "ContinuousSign";
    static constexpr std::string_view InBattleState = "InBattleState";
    static constexpr std::string_view BagGridCap = "BagGridCap";
    static constexpr std::string_view Durability = "Durability";
    static constexpr std::string_view SceneType = "SceneType";
    static constexpr std::string_view ID = "ID";
    static constexpr std::string_view CanSellInAuctionTime = "CanSellInAuctionTime";
    static constexpr std::string_view EntryPropPower = "EntryPropPower";
    static constexpr std::string_view Script = "Script";
    static constexpr std::string_view CloneConfigId = "CloneConfigId";
    static constexpr std::string_view EquipPower = "EquipPower";
    static constexpr std::string_view BindStatus = "BindStatus";
    static constexpr std::string_view Auction = "Auction";
    // The same text as IsAlone above. The digit is needed because one scope cannot declare a name
    // twice; it is not part of the key. Changing the text of just one would split two constants
    // that now compare equal.
    static constexpr std::string_view IsAlone1 = "IsAlone";
    static constexpr std::string_view SceneMemberNum = "SceneMemberNum";
    static constexpr std::string_view CosmeticLockState = "CosmeticLockState";
    static constexpr std::string_view ShenqiFighting = "ShenqiFighting";
    static constexpr std::string_view unique_id = "unique_id";
    static constexpr std::string_view IsCanSingleChallenge = "IsCanSingleChallenge";
    static constexpr std::string_view AptitudeBias = "AptitudeBias";
    static constexpr std::string_view BalloonScore = "BalloonScore";
    static constexpr std::string_view FreeRefreshBalloonTimes = "FreeRefreshBalloonTimes";
    static constexpr std::string_view BuildingTowerItemSkillType = "BuildingTowerItemSkillType";
    static constexpr std::string_view WeddingLastDrinkingTime = "WeddingLastDrinkingTime";
    static constexpr std::string_view WeddingDrinkingCount = "WeddingDrinkingCount";
    static constexpr std::string_view PlaySpinwinCount = "PlaySpinwinCount";
    static constexpr std::string_view CanPlaySpiwinCount = "CanPlaySpiwinCount";
    static constexpr std::string_view FreeSpinwin = "FreeSpinwin";
    static constexpr std::string_view SpinwinAccumulatedRecharge = "SpinwinAccumulatedRecharge";

    // Record tables.
    static constexpr std::string_view QuestRecord = "QuestRecord";
    // A table's name and a property's name have the same type, string_view, so the compiler
    // accepts one where the other is meant. The suffix of the identifier, Record or Rec for nearly
    // the whole group, is the only hint at the place of use.
    static constexpr std::string_view QuestCriteriaRecord = "QuestCriteriaRecord";
    static constexpr std::string_view LoopQuestRecord = "LoopQuestRecord";
    // The words are in another order than in the identifier: the key is
    // "LoopQuestCanAcceptRecord". LoopQuestRecord, one line up, is a different table.
    static constexpr std::string_view CanLoopQuestRecord = "LoopQuestCanAcceptRecord";
    static constexpr std::string_view QuestAcceptRecord = "QuestAcceptRecord";
    static constexpr std::string_view QuestRedPointRemoveRecord = "QuestRedPointRemoveRecord";
    // No rule leads from identifier to key in this group. CapitalRecord becomes "capital_rec",
    // SkillGenreRecord becomes "skill_genre_record", and SkillColumnRecord stays as it is. A new
    // entry therefore needs its exact text; it cannot be inferred from the line above.
    static constexpr std::string_view CapitalRecord = "capital_rec";
    static constexpr std::string_view BuffRecord = "buff_rec";
    static constexpr std::string_view AttachRecord = "attach_rec";
    static constexpr std::string_view Equip_Enchant_Record = "equip_enchant_rec";
    static constexpr std::string_view SkillColumnRecord = "SkillColumnRecord";
    static constexpr std::string_view PartnerSkillColumnRecord = "PartnerSkillColumnRecord";
    static constexpr std::string_view CoolDownRecord = "cool_down_rec";
    static constexpr std::string_view SmallFightSkillRecord = "small_fight_skill_rec";
    static constexpr std::string_view DamageAbsorbRecord = "damage_absorb_rec";
    static constexpr std::string_view NinjaDelegaActivtiyRecord = "ninja_delega_activity_rec";
    // The key leaves out the Delega of the identifier, although the table on the line before keeps
    // it: "ninja_delega_activity_rec" is followed by "ninja_activity_award_rec".
    static constexpr std::string_view NinjaDelegaAwardRecord = "ninja_activity_award_rec";
    static constexpr std::string_view SkillGenreRecord = "skill_genre_record";
    static constexpr std::string_view SkillPointRecord = "skill_point_record";
    static constexpr std::string_view RedPointRec = "RedPointRec";
    // Both guide keys begin with Function, which their identifiers leave out:
    // "FunctionGuideFinishRec" and "FunctionGuideTriggerRec". FunctionSwitchRec below does the
    // opposite, with Function in the identifier and "switch_rec" as the key.
    static constexpr std::string_view GuideFinishRec = "FunctionGuideFinishRec";
    static constexpr std::string_view GuideTriggerRec = "FunctionGuideTriggerRec";
    // The identifier says Task and the key says Quest: "QuestFinishRecord". It belongs with the
    // other Quest tables when they are searched by text.
    static constexpr std::string_view TaskFinishRec = "QuestFinishRecord";
    static constexpr std::string_view TeamPKPersonalAwardRec = "TeamPKPersonalAwardRec";
    static constexpr std::string_view FunctionSwitchRec = "switch_rec";
    static constexpr std::string_view VipRec = "vip_record";
    static constexpr std::string_view SitDownRec = "sit_down_rec";
    static constexpr std::string_view QuestFlowNpcRecord = "QuestFlowNpcRecord";
    static constexpr std::string_view KillLordSceneRec = "KillLordSceneRec";
    static constexpr std::string_view QuestRandomTORFNpcRec = "QuestRandomTORFNpcRec";
    static constexpr std::string_view AdventureBookProxyRec = "AdventureBookProxyRec";
    static constexpr std::string_view FightBackRec = "fight_back_rec";
    // JoinGroupRecord stands for "team_rec", and RequestRecord on the next line for
    // "BeRequestRecord". In the first, identifier and key have no word but the record suffix in
    // common.
    static constexpr std::string_view JoinGroupRecord = "team_rec";
    static constexpr std::string_view RequestRecord = "BeRequestRecord";
    static constexpr std::string_view GuildAuctionRedPointRec = "guild_auction_redpoint_rec";
    static constexpr std::string_view QuestWhiteEyeRecord = "QuestWhiteEyeRecord";
    static constexpr std::string_view WorldWarRedPointRec = "WorldWarRedPointRec";
    static constexpr std::string_view WorldWarSealMemberRec = "WorldWarSealMemberRec";
    static constexpr std::string_view WorldWarChargeMemberRec = "WorldWarChargeMemberRec";
    static constexpr std::string_view RMGroupPlayerRec = "rm_group_player_num_rec";
    static constexpr std::string_view SocialUnLockRec = "sns_activity_unlock_rec";
    static constexpr std::string_view EnemyRecord = "EnemyRecord";
    static constexpr std::string_view FriendRecord = "FriendRecord";
    static constexpr std::string_view SkillPartnerRecord = "skill_partner_record";
    static constexpr std::string_view ToadGoldRec = "toad_gold_rec";
    // The key is just "GuildBuild", without the Record or Rec that other tables carry in their
    // text, so code that recognises tables by suffix would pass over it.
    static constexpr std::string_view Guild_Build_Record_Name = "GuildBuild";
    // The three ZL identifiers shorten what their keys spell out: ZLTaskRec is "ZhanlingTaskRec".
    // The properties with the same stem, ZhanlingLevel among them, use the long form in both
    // places.
    static constexpr std::string_view ZLTaskRec = "ZhanlingTaskRec";
    static constexpr std::string_view ZLRewardRec = "ZhanlingRewardRec";
    static constexpr std::string_view ZLBuyLevelRec = "ZhanlingBuyLevelRec";
    static constexpr std::string_view CumulativeAwardRec = "CumulativeAwardRec";

    // Container views.
    static constexpr std::string_view VIEWPORT_EQUIP = "1";
    // The view ids are numbers written as text. They compare as text, so "40" sorts before "6",
    // and code that holds an int has to convert one side before it compares.
    static constexpr std::string_view VIEWPORT_TOOL_BOX = "2";
    static constexpr std::string_view VIEWPORT_PARTNER = "6";
    static constexpr std::string_view VIEWPORT_TEMP_TOOL_BOX = "7";
    static constexpr std::string_view VIEWPORT_SKILL = "40";
    static constexpr std::string_view VIEWPORT_ANGER = "43";

    // Keys of the global gameplay constants.
    static constexpr std::string_view Stunt_Param = "Stunt_Param";
    // These are names under which constants are looked up, not the constants themselves: using
    // DashCD where a number is wanted does not compile, because a string_view does not convert to
    // one.
    static constexpr std::string_view Will_Param = "Will_Param";
    static constexpr std::string_view LockFrame = "LockFrame";
    static constexpr std::string_view SkillCD = "SkillCD";
    static constexpr std::string_view DashMaxDistance = "DashMaxDistance";
    static constexpr std::string_view DashCD = "DashCD";
    static constexpr std::string_view ColliderMoveSpeed = "ColliderMoveSpeed";
    static constexpr std::string_view ColliderMoveFrame = "ColliderMoveFrame";
    static constexpr std::string_view BasicCriDamageRatio = "BasicCriDamageRatio";
    static constexpr std::string_view DefReduceRatioA = "DefReduceRatioA";
    static constexpr std::string_view DefReduceRatioB = "DefReduceRatioB";
    // DodgeStaticRatio, CriStaticRatio, FPSuppressRatio and DamageAddRatio are numbered 1 to 3, so
    // a loop that builds the keys starts at 1; an index of 0 gives "DodgeStaticRatio0", which is
    // not declared. DefReduceRatio above uses the letters A and B instead.
    static constexpr std::string_view DodgeStaticRatio1 = "DodgeStaticRatio1";
    static constexpr std::string_view DodgeStaticRatio2 = "DodgeStaticRatio2";
    static constexpr std::string_view DodgeStaticRatio3 = "DodgeStaticRatio3";
    static constexpr std::string_view CriStaticRatio1 = "CriStaticRatio1";
    static constexpr std::string_view CriStaticRatio2 = "CriStaticRatio2";
    static constexpr std::string_view CriStaticRatio3 = "CriStaticRatio3";
    static constexpr std::string_view FPSuppressRatio1 = "FPSuppressRatio1";
    static constexpr std::string_view FPSuppressRatio2 = "FPSuppressRatio2";
    static constexpr std::string_view FPSuppressRatio3 = "FPSuppressRatio3";
    static constexpr std::string_view DamageAddRatio1 = "DamageAddRatio1";
    static constexpr std::string_view DamageAddRatio2 = "DamageAddRatio2";
    static constexpr std::string_view DamageAddRatio3 = "DamageAddRatio3";
    static constexpr std::string_view CriticalLimit = "CriticalLimit";
    static constexpr std::string_view DodgeLimit = "DodgeLimit";
    static constexpr std::string_view UpdateSkillOnekey = "UpdateSkillOnekey";
    // The key has three l's in a row and a small letter in location. Both count, since the text
    // has to match exactly.
    static constexpr std::string_view MeaningSkilllocation = "MeaningSkilllocation";
    static constexpr std::string_view ActivityValueMax = "ActivityValueMax";
    static constexpr std::string_view ResetSkillConsumeItem = "ResetSkillConsumeItem";
    static constexpr std::string_view FiveCirclesFunctionOpenLevel = "FiveCirclesFunctionOpenLevel";
    static constexpr std::string_view FiveCirclesHelpNoobNeedLevel = "FiveCirclesHelpNoobNeedLevel";
    static constexpr std::string_view FiveCirclesDefaultRefuseTime = "FiveCirclesDefaultRefuseTime";
    static constexpr std::string_view FiveCirclesNoticeBaishiTime = "FiveCirclesNoticeBaishiTime";
    static constexpr std::string_view FiveCirclesNoticeFriendTime = "FiveCirclesNoticeFriendTime";
    static constexpr std::string_view StoryNpcAlphaDistance = "StoryNpcAlphaDistance";

    // Both ids would fit in 32 bits, since they are far below 2147483647. Declared as int64_t,
    // they compare with 64-bit ids without a cast, while passing one in braces to an int parameter
    // is still accepted because its value is known at compile time.
    static constexpr int64_t FireNpcConfig = 69901032;
    static constexpr int64_t DiffcultChapterID = 70201001;

    // Requests between players.
    enum FriendSubMsg : int {
        // The values run from 1 to 38 without a gap, and 0 is not used, so a value left at zero
        // matches no request. The order follows the numbers and not the subject: the TEAM entries,
        // for example, lie between 17 and 38, with others among them.
        REQUESTTYPE_JOIN_SINGLEPLAYER = 1,
        REQUESTTYPE_EXCHANGE = 2,
        REQUESTTYPE_GUILD = 3,
        REQUESTTYPE_FRIEND = 4,
        REQUESTTYPE_BLACKLIST = 5,
        REQUESTTYPE_ACTION = 6,
        REQUESTTYPE_INVITE_STUTDENT = 7,
        REQUESTTYPE_INVITE_TEACHER = 8,
        REQUESTTYPE_FREE_TEACHRELATION = 9,
        REQUESTTYPE_MARRIAGE = 10,
        REQUESTTYPE_DIVORCMENT = 11,
        REQUESTTYPE_CLIECKNEWS = 12,
        REQUESTTYPE_CORPS = 13,
        REQUESTTYPE_TRANS_TOOL = 14,
        REQUESTTYPE_CHALLENGE = 15,
        // JOIN and INVITE are separate requests with separate numbers, often far apart:
        // JOIN_SINGLEPLAYER is 1 and INVITE_SINGLEPLAYER is 16, while JOIN_TEAM and INVITE_TEAM
        // are neighbours, 32 and 33.
        REQUESTTYPE_INVITE_SINGLEPLAYER = 16,
        REQUESTTYPE_INVITE_SMALLTEAM = 17,
        REQUESTTYPE_JOIN_LARGETEAM = 18,
        REQUESTTYPE_RANK_CHALLENGE = 19,
        REQUESTTYPE_LIFE_JOB_SHARE = 20,
        REQUESTTYPE_GET_ON_BATTLERCARRIER = 21,
        REQUESTTYPE_INVITEBC = 22,
        REQUESTTYPE_DUEL = 23,
        REQUESTTYPE_GET_ON_MOUNT = 24,
        REQUESTTYPE_INVITE_MOUNT = 25,
        REQUESTTYPE_INVITE_CHATROOM = 26,
        REQUESTTYPE_INVITE_ENTER_CLONE = 27,
        REQUESTTYPE_INVITE_ARENATEAM = 28,
        REQUESTTYPE_GUILD_RELATION = 29,
        REQUESTTYPE_JOIN_CAMPWAR = 30,
        REQUESTTYPE_DELETE_FRIEND = 31,
        REQUESTTYPE_JOIN_TEAM = 32,
        REQUESTTYPE_INVITE_TEAM = 33,
        REQUESTTYPE_TEAM_FALLIN = 34,
        REQUESTTYPE_INVITE_GUILD = 35,
        REQUESTTYPE_DELETE_TEACHER = 36,
        REQUESTTYPE_DELETE_STUDENT = 37,
        REQUESTTYPE_TEAM_INVITECREATETEAM = 38,
    };

    // The low byte is a GameDefine::MoveMode, and the next a kind of motion.
    enum MOTION_MODE : int {
        // The values up to MMODE_LOCATE fit in the low byte and have no kind of motion. Once a
        // kind is combined with them, test the mode with value & 0xFF; comparing the whole number
        // would miss it.
        MMODE_STOP = 0,
        MMODE_MOTION = 1,
        MMODE_JUMP = 2,
        MMODE_JUMPTO = 3,
        MMODE_FLY = 4,
        MMODE_SWIM = 5,
        MMODE_DRIFT = 6,
        MMODE_CLIMB = 7,
        MMODE_SLIDE = 8,
        MMODE_SINK = 9,
        MMODE_LOCATE = 10,
        // The kind is the value divided by 256: 6400 is 25 * 256, so this is kind 25 with a low
        // byte of 0, the same low byte as MMODE_STOP. Combined with MMODE_MOTION it becomes 6400 |
        // 1 = 6401; shifting that right by 8 gives 25 again, and 6401 & 0xFF gives 1.
        MMODE_MOTION_HITBACK = 6400,
        MMODE_MOTION_HITAIR = 6656,
        MMODE_MOTION_HITGROUND = 6912,
        MMODE_MOTION_SPRINT = 7168,
        MMODE_MOTION_DEAD = 7424,
        MMODE_MOTION_MOVE_NO_ROTATION = 7680,
        MMODE_MOTION_ROTATION = 7936,
        MMODE_MOTION_DASH = 8192,
        MMODE_MOTION_PASSIVE = 8448,
        MMODE_MOTION_DRAG = 8704,
        MMODE_MOTION_ATKMOVE1 = 8960,
        MMODE_MOTION_ATKMOVE2 = 9216,
        MMODE_MOTION_ATKMOVE3 = 9472,
        MMODE_MOTION_ATKMOVE4 = 9728,
        MMODE_MOTION_ATKMOVE5 = 9984,
        MMODE_MOTION_ATKMOVE6 = 10240,
        MMODE_MOTION_ATKMOVE7 = 10496,
        MMODE_MOTION_ATKMOVE8 = 10752,
        MMODE_MOTION_ATKSTOP = 11008,
        MMODE_MOTION_CARRYMOVE = 11264,
        MMODE_MOTION_CARRYSTOP = 11520,
        MMODE_MOTION_FIGHT_HOVER = 11776,
        MMODE_MOTION_STRIKE_SKILL_STOP = 12032,
        MMODE_MOTION_SPURT = 12288,
        MMODE_MOTION_COMPEL_STOP = 12544,
        MMODE_MOTION_ROTATION_IMA = 12800,
        MMODE_MOTION_EMBRACE = 13056,
        MMODE_MOTION_SNATCH = 13312,
        MMODE_MOTION_CLIMBING_TREE = 13568,
        MMODE_MOTION_CLIMBINGOff_TREE = 13824,
        // Kinds go up by one, that is by 256, from 25 to 54 at MMODE_MOTION_CLIMBINGOff_TREE. This
        // one is 15104 / 256 = 59, so kinds 55 to 58 have no name here, and a range test that
        // assumes an unbroken run would let them through.
        MMODE_MOTION_HANDSTAND_FOLLOW = 15104,
        MMODE_MOTION_HANDSTAND_FOLLOW_STOP = 15360,
    };

    // The values run from 0 to 8 without a gap. Since AI_STATE_BORN is 0, a state that was never
    // set cannot be told from a unit in that state.
    enum AI_STATE_MODE : int {
        AI_STATE_BORN = 0,
        AI_STATE_PATROL = 1,
        AI_STATE_FIGHT = 2,
        AI_STATE_BACK = 3,
        AI_STATE_DIED = 4,
        AI_STATE_FOLLOW = 5,
        AI_STATE_ESCAPE = 6,
        AI_RECUPERATE = 7,
        AI_STATE_ALERT = 8,
    };

    // Bit flags: what may be done with an event NPC.
    enum NpcHandleType : int {
        // Each flag is a single bit, so several fit in one number: picking up and clicking give 1
        // | 4 = 5, and all eight give 255. Test a flag with &, since == fails as soon as a second
        // bit is set. The result of | is an int and needs a cast to go back into the enum.
        EVENT_NPC_HANDLE_CAN_PICK_UP = 1,
        EVENT_NPC_HANDLE_CAN_PUSH = 2,
        EVENT_NPC_HANDLE_CAN_CLICK = 4,
        EVENT_NPC_HANDLE_CAN_BE_DAMAGE = 8,
        EVENT_NPC_HANDLE_CAN_GATHER = 16,
        EVENT_NPC_HANDLE_CAN_TALKDETECTION = 32,
        EVENT_NPC_HANDLE_CAN_SITDOWN = 64,
        EVENT_NPC_HANDLE_CAN_FIRE = 128,
    };

    // The ranges of cool-down ids.
    enum COOL_DOWN_MODE : int {
        // The enumerators are bounds, not ids in use. The item range ends at 8000 and the skill
        // range starts at 20000000, so the two cannot overlap, and the id alone tells which kind
        // of cool-down it is: 7005 lies in the first and 20000001 in the second.
        COOLDOWN_ITEM_BEGIN = 7000,
        COOLDOWN_ITEM_END = 8000,
        COOLDOWN_SKILL_BEGIN = 20000000,
        COOLDOWN_SKILL_END = 30000000,
    };

    // The number is the step itself, so the value can be used directly in arithmetic or as an
    // index from 0 to 2.
    enum JUMP_STEP_MODE : int {
        STEP_0 = 0,
        STEP_1 = 1,
        STEP_2 = 2,
    };

    // Zero means no squad type, so a value that was never set reads as NONE and not as a real
    // type. The four types follow as 1 to 4.
    enum E_WORLD_WAR_SQUAD_TYPE : int {
        WORLD_WAR_SQUAD_TYPE_NONE = 0,
        WORLD_WAR_SQUAD_TYPE_FEEL = 1,
        WORLD_WAR_SQUAD_TYPE_MEDICAL = 2,
        WORLD_WAR_SQUAD_TYPE_SEAL = 3,
        WORLD_WAR_SQUAD_TYPE_RAID = 4,
    };

    // The two values match false and true, so the enumerator can be tested directly in a
    // condition.
    enum E_WORLD_WAR_TRAP_VISUAL : int {
        WORLD_WAR_TRAP_VISUAL_NO = 0,
        WORLD_WAR_TRAP_VISUAL_YES = 1,
    };

    // Zero is kept for no camp, as in the squad type, so a test for a side has to rule out NONE
    // first: two units that are both at 0 have equal values but share no camp.
    enum E_WORLD_WAR_CAMP : int {
        WORLD_WAR_CAMP_NONE = 0,
        WORLD_WAR_CAMP_RED = 1,
        WORLD_WAR_CAMP_BLUE = 2,
    };

    // An enum class, because names as short as NONE, SAFE and FIGHT would otherwise land in the
    // outer scope beside the key constants. It does not convert to int by itself, so comparing it
    // with a received number needs a cast.
    enum class RM_FORCE_STATE : int {
        NONE = 0,
        SAFE = 1,
        FIGHT = 2,
    };

    // Zero stands for neither value, so code that picks one of two models or texts needs a third
    // case and should not treat everything that is not MAN as WOMAN.
    enum RealSexType : int {
        REAL_SEX_NONE = 0,
        REAL_SEX_MAN = 1,
        REAL_SEX_WOMAN = 2,
    };

    enum PayAwardType : int {
        // The empty value is -1 and not 0, because 0 is a real type, ONE_DAY_RECHARGE. A variable
        // of this type that is to start as none must be set to NIL; zero-initialising it selects
        // the daily recharge.
        OPERATING_ACTIVITY_TYPE_NIL = -1,
        OPERATING_ACTIVITY_TYPE_ONE_DAY_RECHARGE = 0,
        OPERATING_ACTIVITY_TYPE_ACCUMULATIVE_RECHARGE = 1,
        OPERATING_ACTIVITY_TYPE_CONTINUOUS_RECHARGE = 2,
        OPERATING_ACTIVITY_TYPE_ONCE_RECHARGE = 3,
        OPERATING_ACTIVITY_TYPE_ONE_DAY_COST = 4,
        OPERATING_ACTIVITY_TYPE_ACCUMULATIVE_COST = 5,
        OPERATING_ACTIVITY_TYPE_CONTINUOUS_LOGIN = 6,
        OPERATING_ACTIVITY_TYPE_CONTINUOUS_DAY_RECHARGE = 7,
        OPERATING_ACTIVITY_TYPE_JIGSAW = 8,
        OPERATING_ACTIVITY_TYPE_MAGATAMA = 9,
        OPERATING_ACTIVITY_TYPE_TIMETOSTRENGTHEN = 10,
        OPERATING_ACTIVITY_TYPE_SHURIKEN = 11,
        OPERATING_ACTIVITY_TYPE_TIEM_DOUBLE_REWARD = 12,
        OPERATING_ACTIVITY_TYPE_LEVEL_ACTIVE_RANK = 13,
        OPERATING_ACTIVITY_TYPE_LEVEL_PACK = 14,
        OPERATING_ACTIVITY_TYPE_TEHUI_PACK = 15,
        OPERATING_ACTIVITY_TYPE_THREE_DAY = 16,
        OPERATION_ACTIVITY_TYPE_EVERYDAY_CHARGE = 17,
        OPERATING_ACTIVITY_TYPE_FIGHT_REACH = 18,
        OPERATING_ACTIVITY_TYPE_FIGHT_RANK = 19,
        OPERATING_ACTIVITY_TYPE_GUILD_ACTIVE_TYPE = 20,
        // The value jumps from 20 to 24, so 21 to 23 have no name here. Do not size an array by
        // the number of enumerators or walk from the first to the last without allowing for the
        // gap.
        OPERATING_ACTIVITY_TYPE_QIANDAO_ACTIVE_TYPE = 24,
    };

    // Scoped, so None and World stay out of the outer struct. None is 0, which makes a
    // value-initialised CheckNpcType{} mean no kind.
    enum class CheckNpcType : int {
        None = 0,
        World = 1,
        HandStand = 2,
        Talk = 3,
    };

    // NormalHit is 0, so a value-initialised HitType{} is a normal hit; there is no value for no
    // hit at all. The enum class also keeps it apart from the string constant Hit above.
    enum class HitType : int {
        NormalHit = 0,
        DoubleHit = 1,
    };

    // The colours are kept as hexadecimal text and have to be parsed before use as a Color. Two
    // lengths occur: the panel colours with eight digits end in FF, full alpha, while the two
    // GroupItemPanel ones have six digits and no alpha, so a parser has to accept both.
    struct ColorDef {
        static constexpr std::string_view MainLeftPanel_Select = "#B6B0A2FF";
        static constexpr std::string_view MainLeftPanel_UnSelect = "#FFF0B6FF";
        static constexpr std::string_view CopyLevelInfoPanel_Pass = "#207000FF";
        static constexpr std::string_view CopyLevelInfoPanel_UnPass = "323232FF";
        static constexpr std::string_view GroupItemPanel_Online = "#c3ff00";
        static constexpr std::string_view GroupItemPanel_Offline = "#4D4D4D";
    };

    // Colours ready for use, with red, green, blue and alpha from 0 to 1 and not from 0 to 255.
    // They are inline, so files that include this header share one object per colour, and const,
    // so a panel that wants a faded variant has to copy one and change the copy.
    struct RGBColorDef {
        static inline const Color TeammateWhite{1, 1, 1, 1};
        static inline const Color TeammateGreen{0, 1, 0, 1};
        static inline const Color TeammateBlue{0, 0, 1, 1};
        // As bytes this is about 161, 33 and 240, each part multiplied by 255: 0.63 * 255 =
        // 160.65. The f suffix matters inside the braces when the parts are floats, as it keeps
        // the literals from being doubles.
        static inline const Color TeammatePurple{0.63f, 0.13f, 0.94f, 1};
        static inline const Color TeammateOrange{1, 0.65f, 0, 1};
    };

    // One object carries the type, the two texts, the argument and both callbacks, so a panel can
    // be opened with a single value. Declaring a constructor removes the default one: a message
    // box cannot be built with a part left out, though a callback may still be passed empty.
    struct MessageBoxPanelData {
        // Parameters are taken by value and moved into the members, so a caller that passes
        // temporaries pays for no second copy, and the record keeps its own strings after the
        // caller's are gone. info and title have the same type and stand side by side; swapping
        // them compiles without a warning.
        MessageBoxPanelData(int type, std::string info, std::string title, Any arg, Delegate<void(const Any&)> ok,
                            Delegate<void(const Any&)> cancel)
            : msg_type(type),
              msg_info(std::move(info)),
              msg_title(std::move(title)),
              msg_arg(std::move(arg)),
              msg_ok_call(std::move(ok)),
              msg_cancel_call(std::move(cancel)) {}

        int msg_type;
        std::string msg_info;
        std::string msg_title;
        // An Any, so the compiler does not check what is inside: whoever reads it has to know the
        // type that the caller put in. Both callbacks take an Any as well and so fit arguments of
        // different types.
        Any msg_arg;
        Delegate<void(const Any&)> msg_ok_call;
        Delegate<void(const Any&)> msg_cancel_call;
    };

    // The countdown before a quest switches scene.
    struct TransferDataInfo {
        // The scene id is an int when it goes into msg_arg, so it has to be read back from the Any
        // as an int before it can be handed to msg_ok_call, which takes one. The text stands
        // between the two int parameters, which keeps the scene id and the seconds from being
        // swapped unnoticed.
        TransferDataInfo(Delegate<void(int)> ok, Action cancel, int sceneId, std::string info, int seconds)
            : msg_ok_call(std::move(ok)),
              msg_cancel_call(std::move(cancel)),
              msg_arg(sceneId),
              msg_info(std::move(info)),
              msg_time(seconds) {}

        Delegate<void(int)> msg_ok_call;
        // Takes no argument, unlike msg_ok_call, so a cancel handler that needs the scene has to
        // capture it when the record is made.
        Action msg_cancel_call;
        Any msg_arg;
        std::string msg_info;
        // Whole seconds, filled from the constructor's last parameter. It is a plain public int,
        // and the record itself does no counting.
        int msg_time;
    };

    // Describes one plot to be played, with its table row wrapped in userdata. The row's type is
    // not visible here, so the reader has to unwrap it as the type that was put in.
    struct StoryPlotPanelData {
        // type and id are neighbouring ints, so swapping them compiles and only shows when the
        // wrong plot is played. skip comes last as a bool, and an int passed there by mistake
        // converts silently: any number but 0 turns it on.
        StoryPlotPanelData(std::string name, Any storyRow, int type, int id, bool skip)
            : plotName(std::move(name)), userdata(std::move(storyRow)), playType(type), plotID(id), isSkip(skip) {}

        std::string plotName;
        Any userdata;
        int playType;
        int plotID;
        bool isSkip;
    };

    // Has the same layout as StoryPlotPanelData, with clipName in place of plotName, but is a type
    // of its own. The two do not convert into each other, so a panel that is handed one inside an
    // Any cannot unwrap it as the other.
    struct VideoPlayerPanelData {
        // The argument order matches the plot record's, including the two neighbouring ints, so a
        // change to one constructor is best checked against the other.
        VideoPlayerPanelData(std::string name, Any storyRow, int type, int id, bool skip)
            : clipName(std::move(name)), userdata(std::move(storyRow)), playType(type), plotID(id), isSkip(skip) {}

        std::string clipName;
        Any userdata;
        int playType;
        int plotID;
        bool isSkip;
    };

    // Has no constructor, so it can be made empty and filled field by field, or in one go in the
    // order of the fields: SmallFightSkillData{id, 3, 1} sets useCount to 3 and index to 1.
    // Reordering the fields would silently change what such a list means for the two ints.
    struct SmallFightSkillData {
        int64_t skillID = 0;
        int useCount = 0;
        int index = 0;
    };

    // A default-made entry has guid 0, type 0 and the position that an empty Vector3 gives. It
    // holds plain values and no link to the unit, so it is a snapshot: it does not follow the unit
    // when that moves, and has to be filled again for a newer position.
    struct NpcAndPlayerSync {
        int64_t guid = 0;
        Vector3 position{};
        int objectType = 0;
    };
};

}  // namespace kage
