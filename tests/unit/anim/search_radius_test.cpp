// The enemy search radius of auto-battle by scene mode, from the game-data setting.
#include <gmock/gmock.h>

#include "config/core/game_data.h"
#include "support/engine/engine_test.h"
#include "unit/anim/auto_fight_component.h"

namespace kage {
namespace {

// The radii once read are kept for the engine's life, and this one ends with the test.
using SearchRadius = EngineTest;

TEST_F(SearchRadius, ModesComeFromTheSettingAndOthersGetFifteen) {
    GameData::mGameDataDic.Clear();
    EXPECT_EQ(AutoFightComponent::GetSearchRadius(1), 15) << "no setting yet";
    // The empty table is read again, so a setting that arrives later counts.
    GameData::mGameDataDic.Set("AutoFightSearchRange", "1,20;2;22,8.5;1,25");
    EXPECT_EQ(AutoFightComponent::GetSearchRadius(1), 25) << "a later entry replaces an earlier one";
    EXPECT_EQ(AutoFightComponent::GetSearchRadiusByEnum(22), 8.5f);
    EXPECT_EQ(AutoFightComponent::GetSearchRadius(2), 15) << "an entry without a radius is skipped";
    // Once read, the table is kept.
    GameData::mGameDataDic.Set("AutoFightSearchRange", "1,3");
    EXPECT_EQ(AutoFightComponent::GetSearchRadius(1), 25);
    GameData::mGameDataDic.Clear();
}

}  // namespace
}  // namespace kage
