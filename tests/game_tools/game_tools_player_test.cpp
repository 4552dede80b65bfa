/*
 * Checks the helpers that depend on game data: the local player's properties and purse, level
 * locks and the scene table. Tests first ask without a player, where the answer is mostly no, and
 * then call SpawnPlayer and fill in its data object. Property and record names must match the
 * strings the helpers look up.
 */
#include "config/core/game_data.h"
#include "config/world/un_lock_data.h"
#include "game_tools/game_tools.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "support/game/table_files.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class ToolPlayerTest : public AppTest {
protected:
    // Registers a player as the local one and gives it an empty data object. The reference
    // returned stays valid only while the player keeps that object.
    GameObj& SpawnPlayer() {
        const Ref<RoleObject> player = Spawn<RoleObject>();
        mLaunch->AddComponent<UnitObjectManager>()->mRoleObject = player;
        player->DataObject = MakeShared<GameSceneObj>();
        return *player->DataObject;
    }

    LogCapture mLog;
};

TEST_F(ToolPlayerTest, ReadsThePlayersProperties) {
    EXPECT_FALSE(GameTools::IsRoleCaptain());
    GameObj& player = SpawnPlayer();
    player.UpdateProperty("RGuid", Var(VarType::Int64, int64_t{200}));
    // With only the own id known there is no leader to equal, so the answer stays no.
    EXPECT_FALSE(GameTools::IsRoleCaptain());
    player.UpdateProperty("LeaderID", Var(VarType::Int64, int64_t{200}));
    EXPECT_TRUE(GameTools::IsRoleCaptain());

    player.UpdateProperty("Dead", Var(VarType::Bool, true));
    player.UpdateProperty("Speed", Var(VarType::Float, 0.1f));
    // Names are replaced and nothing is calculated. True becomes 1, and a property the player
    // lacks becomes 0.
    EXPECT_EQ(GameTools::FormatFormula("@RGuid*@Speed+@Dead-@None"), "200*0.1+1-0");

    mPrefs->SetRedSort("1,2");
    // The key carries the player's RGuid, so the setting is kept per player.
    EXPECT_EQ(Preferences::GetString("RedSort_200"), "1,2");
}

TEST_F(ToolPlayerTest, AffordsUpToTheLastCoin) {
    const auto affords = [](int64_t price) {
        // Empty until the callback runs, which keeps "not enough" apart from "never answered".
        std::optional<bool> answer;
        GameTools::CanDecCapital(price, GameDefine::CapitalType_Cooper, [&](bool enough, auto) { answer = enough; });
        return answer;
    };
    // Without a purse even a price of 0 is refused.
    EXPECT_EQ(affords(0), false);

    const auto purse = MakeShared<GameRecord>(3);
    purse->InsertRow(0);
    // The columns hold 0, 50 and 100. Affording 100 but not 101 shows that the last one was read.
    for (int column = 0; column < 3; ++column) {
        purse->SetColType(column, VarType::Int64);
        purse->SetValue(0, column, Var(VarType::Int64, int64_t{column * 50}));
    }
    SpawnPlayer().AddRecord2Set("capital_rec", purse);
    EXPECT_EQ(affords(100), true);
    EXPECT_EQ(affords(101), false);
}

TEST_F(ToolPlayerTest, ALevelLockTellsWhyItIsShut) {
    const auto isOpen = [](uint8_t lockType, int level) {
        // Replaces entry 1 each time, so the cases do not affect each other.
        UnLockData::mUnLockDataDic.Set(
            1, MakeShared<UnLockItemData>(UnLockItemData{.lockType = lockType, .level = level, .des = "Step {0}"}));
        return GameTools::GetLockState(1);
    };
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    EXPECT_FALSE(GameTools::GetLockState(1));
    EXPECT_FALSE(isOpen(0, 0));
    // Without a player only type 3 counts as open.
    for (const uint8_t lockType : {1, 2, 3, 4}) EXPECT_EQ(isOpen(lockType, 0), lockType == 3);

    SpawnPlayer();
    EXPECT_TRUE(isOpen(0, 0));
    EXPECT_TRUE(tips->IsEmpty());
    // Level 1 is not reached, and only this refusal shows a tip, with the required level put in
    // place of {0}.
    EXPECT_FALSE(isOpen(0, 1));
    EXPECT_EQ(*tips, List<Any>{"Step 1"});
}

TEST_F(ToolPlayerTest, ScenesCompareByTheirRows) {
    TableFiles tables;
    tables.AddRows("scene", {"ID='1' SceneType='22' MainId='5'", "ID='2' SceneType='23' MainId='5'"});
    GameData().Init();
    EXPECT_TRUE(GameTools::SceneIsBigWorld(1));
    EXPECT_FALSE(GameTools::SceneIsBigWorld(2));
    EXPECT_TRUE(GameTools::IsSameScene(1, 2));
    // A scene without a row is not the same as any other, not even as itself.
    EXPECT_FALSE(GameTools::IsSameScene(3, 3));
}

}  // namespace
}  // namespace kage
