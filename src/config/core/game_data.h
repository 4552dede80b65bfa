// The gameplay constants, kept as texts that each reader parses for itself, and the table of scenes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"
#include "common/game_define.h"
#include "config/core/bin_xml.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class GameData : public IConfigData {
public:
    void Clear() override;

    // Exactly as the file has it.
    static std::optional<std::string> GetGameData(std::string_view key);

    // These are parsed as the file loads, and outlive Clear.
    static float DeadHeightMax() { return mDeadHeightMax; }
    static float DeadHeightMin() { return mDeadHeightMin; }
    static float DeadActionPointTime() { return mDeadActionPointTime; }
    static float DeadActionContinueTime() { return mDeadActionContinueTime; }
    static float DeadActionDelayTime() { return mDeadActionDelayTime; }
    static float AutoFightMaxDistance() { return mAutoFightMaxDistance; }
    static int64_t SkillChargeTime() { return mSkillChargeTime; }
    static int JoyPressAutoFightWait() { return mJoyPressAutoFightWait; }
    static int AttackAutoFightWait() { return mAttackAutoFightWait; }

    // Where the balloons of the shuriken practice hang. The first list that can be read serves for the engine's life;
    // until then a missing or malformed constant is logged and gives an empty one.
    static Shared<List<Vector2>> GetPositions();
    // Whether the NPC's name is a format that takes the player's name.
    static bool HasModifyNameByID(int64_t npcID);

    // Adds the scenes at the row path below `doc` to those there are; a repeated id is logged and left out.
    static void ParseSceneXml(const BinXmlNode& doc, std::string_view head);
    static Shared<GameDefine::SceneInfo> GetSceneInfo(int sceneId);
    // The Type of the current scene, or 0.
    static int GetSceneDataType();

    static inline Map<std::string, std::string> mGameDataDic;
    static inline RowMap<int, GameDefine::SceneInfo> mSceneInfoDic;

private:
    void Declare(Table& table) const override;
    static void DeriveConstants();

    static inline float mDeadHeightMax = 0;
    static inline float mDeadHeightMin = 0;
    static inline float mDeadActionPointTime = 0.1f;
    static inline float mDeadActionContinueTime = 0.3f;
    static inline float mDeadActionDelayTime = 0.3f;
    static inline float mAutoFightMaxDistance = 15;
    static inline int64_t mSkillChargeTime = 6000;
    static inline int mJoyPressAutoFightWait = 15;
    static inline int mAttackAutoFightWait = 30;

    static inline std::optional<List<int64_t>> mModifyNames;
};

}  // namespace kage
