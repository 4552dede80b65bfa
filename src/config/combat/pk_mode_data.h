// The rules of fighting between players, and how another player's name plate looks under them.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// A player's PKStatus.
enum PKMode : int { PKMode_None = 0, PKMode_Peace = 1, PKMode_Justice = 2, PKMode_Massacre = 3 };

struct PKModeRule {
    int MaxEvil = 0;
    int KillEvil = 0;
    int AttackPunish = 0;
    int64_t DeathBuff = 0;
    int64_t TransitBuff = 0;
    // Players below this level cannot be attacked.
    int LevelProtect = 0;
    int SwitchPeace = 0;
    int LeaveJailEvil = 0;
    int BriberyType = 0;
    int BriberyCost = 0;
    // The scenes where players may attack one another.
    List<int> AttackScene;
};

// The evil values, both ends included, that make a type.
struct PKEvilInfo {
    int EvilType = 0;
    int MinValue = 0;
    int MaxValue = 0;
};

// The colour of the name, the style of the health bar and the icon, for a player of evil type 1, 2 and 3.
struct EnemyDisplay {
    int E1Color = 0;
    int E1Blood = 0;
    int E1Icon = 0;
    int E2Color = 0;
    int E2Blood = 0;
    int E2Icon = 0;
    int E3Color = 0;
    int E3Blood = 0;
    int E3Icon = 0;
};

// What a local player of one mode and evil type sees of others in the modes 1, 2 and 3.
struct PKModeDisplay {
    int Mode = 0;
    int EvilType = 0;
    RowList<EnemyDisplay> ModeList;
};

class PKModeData : public IConfigData {
public:
    // What GetPKModeDisplay is asked for.
    static constexpr int kColor = 1, kBlood = 2, kIcon = 3;

    void Clear() override;

    // Never null. A reload rewrites it; Clear makes another.
    static Shared<PKModeRule> GetPKModeRule() { return mRuleInfo; }
    static bool IsLevelProtect(int level);
    static bool IsAttackScene(int scene);
    // The first type whose range holds the value, or 0.
    static int GetPKEvilType(int evilValue);
    // From the local player's mode and evil type and then the other player's; 0 if the table has no answer.
    static int GetPKModeDisplay(int roleMode, int roleType, int playerMode, int playerEvil, int getType);

    static inline Shared<PKModeRule> mRuleInfo = MakeShared<PKModeRule>();
    static inline RowMap<int, PKEvilInfo> mEvilDic;
    static inline NestedRowMap<int, int, PKModeDisplay> mDisplayDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
