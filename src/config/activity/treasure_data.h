// The treasure hunt: when its items can be used, and how the dog that leads the way behaves. Times are in seconds.
#pragma once

#include <cstdint>

#include "base/any.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct TreasureUseConditionData {
    int64_t ID = 0;
    int ItemId = 0;
    int NeedPeople = 0;
};

// What the dog does within one band of distance from the treasure.
struct TreasureDogActionData {
    int64_t ID = 0;
    float DistanceMin = 0;
    float DistanceMax = 0;
    List<int> Action;
    List<int> Text;
    float DuringTime = 0;
    float CDMin = 0;
    float CDMax = 0;
    // How often it acts; below 1 there is no limit.
    int IsOnce = 0;

    bool CheckIsInDistance(float distance) const { return DistanceMin <= distance && distance <= DistanceMax; }
    float GetRandomCd() const;
    // Drawn anew each time; 0 from an empty list.
    int GetActionId() const;
    int GetTextId() const;
};

struct TreasureDogStateData {
    int64_t ID = 0;
    float MoveSpeed1 = 0;
    // How far the player may fall behind while the dog leads, and while it stands idle.
    float RoleDistance1 = 0;
    float RoleDistance2 = 0;
    float WaitPlayerTime = 0;
    float GoPlayerTime = 0;
    float SearchStayWaitTime = 0;
    float SearchStayTime = 0;
    float SearchMoveSpeed = 0;
    float SearchSlowWaitTime = 0;
    float SearchSlowTime = 0;
};

class TreasureData : public IConfigData {
public:
    // For scripts that have a file of their own.
    static void LoadTreasureUseConditionDataComplete(const Any& asset, const Any& userObject = {});
    static void LoadTreasureDogActionDataComplete(const Any& asset, const Any& userObject = {});
    static void LoadTreasureDogStateDataComplete(const Any& asset, const Any& userObject = {});

    static Shared<TreasureUseConditionData> GetTreasureUseConditionData(int itemId);
    // The stored row itself: the dog tells a new band by its identity.
    static Shared<TreasureDogActionData> GetDogActionDataByDistance(float distance);
    static Shared<TreasureDogStateData> GetDogStateData(int id);

    static inline RowMap<int, TreasureUseConditionData> mTreasureUseConditionDataList;
    static inline RowMap<int64_t, TreasureDogActionData> mTreasureDogActionDataList;
    static inline RowMap<int64_t, TreasureDogStateData> mTreasureDogStateDataList;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
