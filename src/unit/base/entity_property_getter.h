// Typed reads of any replicated object's properties that are safe without an object: a missing object reads as 0,
// the empty text or the zero id. The named getters cover the properties that scripts and panels read most.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/ref.h"
#include "net/model/game_obj.h"
#include "net/transport/obj_id.h"

namespace kage {

// Holds no state and has static methods only, so it is called without an instance. The typed
// readers come first and take any property name; the named getters after them are shorthands
// grouped by result type. A new getter needs the type in which the property is to be read, since
// that picks the reader.
class EntityPropertyGetter {
public:
    // The name is a view and is used only during the call, so a literal or a living string will
    // do.
    static std::string CheckGetPropertyString(Shared<IGameObj> dataObj, std::string_view propName);
    static int CheckGetPropertyInt(Shared<IGameObj> dataObj, std::string_view propName);
    static float CheckGetPropertyFloat(Shared<IGameObj> dataObj, std::string_view propName);
    // Compare the result with ObjID::zero to notice a missing object.
    static ObjID CheckGetPropertyObject(Shared<IGameObj> dataObj, std::string_view propName);
    static int64_t CheckGetPropertyInt64(Shared<IGameObj> dataObj, std::string_view propName);
    static double CheckGetPropertyDouble(Shared<IGameObj> dataObj, std::string_view propName);

    // From here to GetStrengthenFailed the results are 32-bit ints, flags and states included; the
    // numbers come through without any range check.
    static int GetEquipStar(Shared<IGameObj> dataObj);
    static int GetDurability(Shared<IGameObj> dataObj);
    static int GetLevel(Shared<IGameObj> dataObj);
    static int GetSceneType(Shared<IGameObj> dataObj);
    static int GetID(Shared<IGameObj> dataObj);
    static int GetTeamID(Shared<IGameObj> dataObj);
    static int GetFightingPower(Shared<IGameObj> dataObj);
    static int GetDead(Shared<IGameObj> dataObj);
    static int GetRandomPropPower(Shared<IGameObj> dataObj);
    static int GetEntryPropPower(Shared<IGameObj> dataObj);
    static int GetNewPropPower(Shared<IGameObj> dataObj);
    static int GetSmeltFighting(Shared<IGameObj> dataObj);
    static int GetFightingCapacity(Shared<IGameObj> dataObj);
    static int GetBuildingTowerItemSkillType(Shared<IGameObj> dataObj);
    static int GetEquipPower(Shared<IGameObj> dataObj);
    static int GetBindStatus(Shared<IGameObj> dataObj);
    static int GetAuction(Shared<IGameObj> dataObj);
    static int GetEvilValue(Shared<IGameObj> dataObj);
    static int GetShowingState(Shared<IGameObj> dataObj);
    static int GetIsAlone(Shared<IGameObj> dataObj);
    static int GetShowingIndex(Shared<IGameObj> dataObj);
    static int GetSceneMemberNum(Shared<IGameObj> dataObj);
    // Reads the property "HandleType".
    static int GetHandtype(Shared<IGameObj> dataObj);
    static int GetCosmeticLockState(Shared<IGameObj> dataObj);
    static int GetShenqiLevel(Shared<IGameObj> dataObj);
    static int GetShenqiFighting(Shared<IGameObj> dataObj);
    static int GetGroupPKMirethane(Shared<IGameObj> dataObj);
    static int GetSmeltColor(Shared<IGameObj> dataObj);
    static int GetQuestionState(Shared<IGameObj> dataObj);
    static int GetIsCanSingleChallenge(Shared<IGameObj> dataObj);
    static int GetNpcState(Shared<IGameObj> dataObj);
    static int GetAptitudeBias(Shared<IGameObj> dataObj);
    static int GetStrengthenFailed(Shared<IGameObj> dataObj);

    // From here to Getunique_id the results are 64-bit. Keep them in an int64_t: stored in an int,
    // a value such as 3,000,000,000 would not survive.
    static int64_t GetLeaderID(Shared<IGameObj> dataObj);
    static int64_t GetTeamTarget(Shared<IGameObj> dataObj);
    static int64_t GetRGuid(Shared<IGameObj> dataObj);
    static int64_t GetCloneConfigId(Shared<IGameObj> dataObj);
    static int64_t GetHelpSkillCDBegin(Shared<IGameObj> dataObj);
    static int64_t GetHelpSkillCD(Shared<IGameObj> dataObj);
    // The current and the maximum value come from two separate reads, so a ratio needs both calls
    // on the same object.
    static int64_t GetHp(Shared<IGameObj> dataObj);
    static int64_t GetMaxHp(Shared<IGameObj> dataObj);
    static int64_t GetMaxHpAdd(Shared<IGameObj> dataObj);
    static int64_t GetMp(Shared<IGameObj> dataObj);
    static int64_t GetMaxMp(Shared<IGameObj> dataObj);
    static int64_t GetMaxMpAdd(Shared<IGameObj> dataObj);
    static int64_t GetLSEndTime(Shared<IGameObj> dataObj);
    static int64_t GetPlayerExp(Shared<IGameObj> dataObj);
    static int64_t GetPlayerUpgradeExp(Shared<IGameObj> dataObj);
    static int64_t Getunique_id(Shared<IGameObj> dataObj);

    // The only named getter with a float result.
    static float GetTaskTriggerRadius(Shared<IGameObj> dataObj);

    // The only one with a double; storing it in a float would lose precision on large values.
    static double GetCanSellInAuctionTime(Shared<IGameObj> dataObj);

    // The three text getters return by value, so each call builds a string; keep the result when
    // it is needed repeatedly.
    static std::string GetScript(Shared<IGameObj> dataObj);
    static std::string GetNpcName(Shared<IGameObj> dataObj);
    static std::string GetName(Shared<IGameObj> dataObj);
};

}  // namespace kage
