/*
 * Reads single properties from a replicated object and turns a missing object into a neutral value
 * instead of a crash. Six typed readers hold the null check; each named getter only fixes a
 * property name and a type and passes its handle on to one of them. Nothing is cached, so every
 * call asks the object again. Callers cannot tell a missing object from a property that holds 0 or
 * an empty text, and must test the object themselves where that matters.
 */
#include "unit/base/entity_property_getter.h"

#include "common/client_const_define.h"

namespace kage {

// Returns its own text, so the result stays valid after the object is gone.
std::string EntityPropertyGetter::CheckGetPropertyString(Shared<IGameObj> dataObj, std::string_view propName) {
    return dataObj ? dataObj->QueryPropString(propName) : std::string();
}

// The 32-bit reader behind most named getters. Its 0 for a missing object is also a possible real
// value, for a state or an index as much as for a count.
int EntityPropertyGetter::CheckGetPropertyInt(Shared<IGameObj> dataObj, std::string_view propName) {
    return dataObj ? dataObj->QueryPropInt(propName) : 0;
}

float EntityPropertyGetter::CheckGetPropertyFloat(Shared<IGameObj> dataObj, std::string_view propName) {
    return dataObj ? dataObj->QueryPropFloat(propName) : 0.0f;
}

// The one reader here without a named getter on top; code that wants an object id passes the
// property name itself.
ObjID EntityPropertyGetter::CheckGetPropertyObject(Shared<IGameObj> dataObj, std::string_view propName) {
    return dataObj ? dataObj->QueryPropObject(propName) : ObjID::zero;
}

// For ids and amounts that may pass 2,147,483,647, the largest value a 32-bit int holds.
int64_t EntityPropertyGetter::CheckGetPropertyInt64(Shared<IGameObj> dataObj, std::string_view propName) {
    return dataObj ? dataObj->QueryPropInt64(propName) : 0;
}

// A double keeps whole numbers exact up to 9,007,199,254,740,992, a float only up to 16,777,216,
// so large values belong here and not in the float reader.
double EntityPropertyGetter::CheckGetPropertyDouble(Shared<IGameObj> dataObj, std::string_view propName) {
    return dataObj ? dataObj->QueryPropDouble(propName) : 0.0;
}

// The handle arrives by value and is moved on, which spares a second copy; it must not be used
// after the move. The getters below all follow this pattern.
int EntityPropertyGetter::GetEquipStar(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "EquipStar");
}

int EntityPropertyGetter::GetDurability(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "Durability");
}

int EntityPropertyGetter::GetLevel(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "Level");
}

int EntityPropertyGetter::GetSceneType(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "SceneType");
}

int EntityPropertyGetter::GetID(Shared<IGameObj> dataObj) { return CheckGetPropertyInt(std::move(dataObj), "ID"); }

// Two missing objects both give 0 and so compare as equal; a same-team test has to rule out
// missing objects and 0 first.
int EntityPropertyGetter::GetTeamID(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "TeamID");
}

// A property of its own, separate from the "FightingCapacity" that GetFightingCapacity reads;
// neither getter stands in for the other.
int EntityPropertyGetter::GetFightingPower(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "FightingPower");
}

// Gives 0 for a missing object, the same as for one that is not dead, whereas IUnitObject::IsDead
// counts a unit without a data object as dead.
int EntityPropertyGetter::GetDead(Shared<IGameObj> dataObj) { return CheckGetPropertyInt(std::move(dataObj), "Dead"); }

int EntityPropertyGetter::GetRandomPropPower(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "RandomPropPower");
}

int EntityPropertyGetter::GetEntryPropPower(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "EntryPropPower");
}

int EntityPropertyGetter::GetNewPropPower(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "NewPropPower");
}

int EntityPropertyGetter::GetSmeltFighting(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "SmeltFighting");
}

int EntityPropertyGetter::GetFightingCapacity(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "FightingCapacity");
}

int EntityPropertyGetter::GetBuildingTowerItemSkillType(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "BuildingTowerItemSkillType");
}

int EntityPropertyGetter::GetEquipPower(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "EquipPower");
}

int EntityPropertyGetter::GetBindStatus(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "BindStatus");
}

int EntityPropertyGetter::GetAuction(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "Auction");
}

int EntityPropertyGetter::GetEvilValue(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "EvilValue");
}

int EntityPropertyGetter::GetShowingState(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "ShowingState");
}

// The raw number, not a bool: the getter does not reduce it to 0 or 1. The same holds for
// GetIsCanSingleChallenge.
int EntityPropertyGetter::GetIsAlone(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "IsAlone");
}

// A result of 0 can be a real index 0 or a missing object.
int EntityPropertyGetter::GetShowingIndex(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "ShowingIndex");
}

int EntityPropertyGetter::GetSceneMemberNum(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "SceneMemberNum");
}

// The property is spelled "HandleType", unlike the getter; search for that spelling to find its
// other uses.
int EntityPropertyGetter::GetHandtype(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "HandleType");
}

int EntityPropertyGetter::GetCosmeticLockState(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "CosmeticLockState");
}

int EntityPropertyGetter::GetShenqiLevel(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "ShenqiLevel");
}

int EntityPropertyGetter::GetShenqiFighting(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "ShenqiFighting");
}

// The text must match the property's name letter for letter, so a tidier spelling here would ask
// for another property.
int EntityPropertyGetter::GetGroupPKMirethane(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "GroupPKMirethane");
}

int EntityPropertyGetter::GetSmeltColor(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "SmeltColor");
}

int EntityPropertyGetter::GetQuestionState(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "QuestionState");
}

int EntityPropertyGetter::GetIsCanSingleChallenge(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "IsCanSingleChallenge");
}

int EntityPropertyGetter::GetNpcState(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "NpcState");
}

int EntityPropertyGetter::GetAptitudeBias(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "AptitudeBias");
}

int EntityPropertyGetter::GetStrengthenFailed(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt(std::move(dataObj), "StrengthenFailed");
}

// Read as a plain 64-bit number and not as an ObjID, so compare it with numbers; 0 also stands for
// a missing object.
int64_t EntityPropertyGetter::GetLeaderID(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "LeaderID");
}

int64_t EntityPropertyGetter::GetTeamTarget(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "TeamTarget");
}

int64_t EntityPropertyGetter::GetRGuid(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "RGuid");
}

int64_t EntityPropertyGetter::GetCloneConfigId(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "CloneConfigId");
}

int64_t EntityPropertyGetter::GetHelpSkillCDBegin(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "HelpSkillCDBegin");
}

int64_t EntityPropertyGetter::GetHelpSkillCD(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "HelpSkillCD");
}

// The one getter that takes its property name from a shared constant instead of a literal.
int64_t EntityPropertyGetter::GetHp(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), ClientConstDefine::Hp);
}

// A missing object gives 0, so test the result before dividing by it for a health ratio.
int64_t EntityPropertyGetter::GetMaxHp(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "MaxHp");
}

// Read on its own: GetMaxHp does not include this value, and a caller that wants the sum adds the
// two. GetMaxMp and GetMaxMpAdd are split in the same way.
int64_t EntityPropertyGetter::GetMaxHpAdd(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "MaxHpAdd");
}

int64_t EntityPropertyGetter::GetMp(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "Mp");
}

int64_t EntityPropertyGetter::GetMaxMp(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "MaxMp");
}

int64_t EntityPropertyGetter::GetMaxMpAdd(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "MaxMpAdd");
}

int64_t EntityPropertyGetter::GetLSEndTime(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "LSEndTime");
}

int64_t EntityPropertyGetter::GetPlayerExp(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "PlayerExp");
}

int64_t EntityPropertyGetter::GetPlayerUpgradeExp(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "PlayerUpgradeExp");
}

int64_t EntityPropertyGetter::Getunique_id(Shared<IGameObj> dataObj) {
    return CheckGetPropertyInt64(std::move(dataObj), "unique_id");
}

// Without an object the radius is 0.0.
float EntityPropertyGetter::GetTaskTriggerRadius(Shared<IGameObj> dataObj) {
    return CheckGetPropertyFloat(std::move(dataObj), "TaskTriggerRadius");
}

double EntityPropertyGetter::GetCanSellInAuctionTime(Shared<IGameObj> dataObj) {
    return CheckGetPropertyDouble(std::move(dataObj), "CanSellInAuctionTime");
}

// Asks the object at each call and returns a fresh text, while IUnitObject::ScriptText keeps the
// text of its first read; prefer that one for a unit that is asked every frame.
std::string EntityPropertyGetter::GetScript(Shared<IGameObj> dataObj) {
    return CheckGetPropertyString(std::move(dataObj), "Script");
}

std::string EntityPropertyGetter::GetNpcName(Shared<IGameObj> dataObj) {
    return CheckGetPropertyString(std::move(dataObj), "NpcName");
}

// Reads "Name", a different property from the "NpcName" of GetNpcName; neither falls back to the
// other.
std::string EntityPropertyGetter::GetName(Shared<IGameObj> dataObj) {
    return CheckGetPropertyString(std::move(dataObj), "Name");
}

}  // namespace kage
