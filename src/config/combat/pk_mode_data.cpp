/*
 * Loads the rules of fighting between players and answers questions about them. The file
 * pk_mode_rule feeds two stores: its rule row fills mRuleInfo, and its other rows become the
 * ranges in mEvilDic. The file pk_mode_display fills mDisplayDic. A type found by GetPKEvilType
 * can then be passed to GetPKModeDisplay to choose a look.
 */
#include "config/combat/pk_mode_data.h"

#include <fmt/format.h>

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<PKModeData> kStaged;

namespace {

constexpr int kRuleRowId = 1;
constexpr int kModes = 3, kEvilTypes = 3;

// By evil type, then by kColor, kBlood and kIcon; each counted from 1.
constexpr int EnemyDisplay::*kCodes[kEvilTypes][3] = {
    {&EnemyDisplay::E1Color, &EnemyDisplay::E1Blood, &EnemyDisplay::E1Icon},
    {&EnemyDisplay::E2Color, &EnemyDisplay::E2Blood, &EnemyDisplay::E2Icon},
    {&EnemyDisplay::E3Color, &EnemyDisplay::E3Blood, &EnemyDisplay::E3Icon},
};

bool IsRule(const BinXmlNode& node) { return node.GetIntValue("ID") == kRuleRowId; }

// Reads the node through a column list of its own, since the rule shares no fields with
// PKEvilInfo. A BriberyCost cell of "2:500" sets BriberyType to 2 and BriberyCost to 500.
void ReadRule(const BinXmlNode& node) {
    TableFile<PKModeRule>("pk_mode_rule")
        .Column(&PKModeRule::MaxEvil, "MaxEvilValue")
        .Column(&PKModeRule::KillEvil, "KillEvilValue")
        .Column(&PKModeRule::AttackPunish, "AttackPunish")
        .Column(&PKModeRule::DeathBuff, "DeathBuff", As<int>())
        .Column(&PKModeRule::TransitBuff, "TransitBuff", As<int>())
        .Column(&PKModeRule::LevelProtect, "LevelProtect")
        .Column(&PKModeRule::SwitchPeace, "SwitchPeace")
        .Column(&PKModeRule::LeaveJailEvil, "LeaveJailEvil")
        .Column(&PKModeRule::AttackScene, "AttackScene", ListOf<int>(',', Empty::OnePiece))
        .Split("BriberyCost", ':', &PKModeRule::BriberyType, &PKModeRule::BriberyCost)
        .ReadInto(PKModeData::mRuleInfo, node);
}

// "100-200", or one value for both ends.
void ReadEvilRange(PKEvilInfo& evil, const BinXmlNode& node) {
    const Pieces ends(node.GetValue("EvilValue").value_or(""), '-');
    // The row keeps 0 for both ends, so its type matches the value 0 alone.
    if (ends.Count() > 2) return;
    evil.MinValue = ends.Number<int>(0);
    // The last piece is the upper end: index 1 for "100-200", but index 0 again for "100".
    evil.MaxValue = ends.Number<int>(ends.Count() - 1);
}

void ReadModes(PKModeDisplay& display, const BinXmlNode& node) {
    for (int mode = 1; mode <= kModes; ++mode) {
        // Added before its cells are read, so mode 2 is at index 1 whatever the row holds.
        // GetPKModeDisplay relies on that position.
        EnemyDisplay& enemy = *display.ModeList.Add(MakeShared<EnemyDisplay>());
        for (int evil = 1; evil <= kEvilTypes; ++evil) {
            const auto& [color, blood, icon] = kCodes[evil - 1];
            // For mode 2 and evil type 3 the cell is M2E3, and "4,1,7" there sets E3Color to 4,
            // E3Blood to 1 and E3Icon to 7.
            ReadTuple(enemy, node.GetStringValue(fmt::format("M{}E{}", mode, evil)), ',', Arity::Exactly, color, blood,
                      icon);
        }
    }
}

}  // namespace

void PKModeData::Declare(Table& table) const {
    // One row of this file is the rule, and every other is an evil type.
    table.File<PKEvilInfo>("pk_mode_rule")
        .Column(&PKEvilInfo::EvilType, "EvilType")
        .Hook(&ReadEvilRange)
        .Each([](const Shared<PKEvilInfo>&, const BinXmlNode& node) {
            // Where keeps this row out of mEvilDic by the same test, so the two must agree.
            if (IsRule(node)) ReadRule(node);
        })
        .Into(mEvilDic, &PKEvilInfo::EvilType, OnRepeat::Reject)
        .Where([](const PKEvilInfo&, const BinXmlNode& node) { return !IsRule(node); });

    table.File<PKModeDisplay>("pk_mode_display")
        .Column(&PKModeDisplay::Mode, "Mode")
        .Column(&PKModeDisplay::EvilType, "EvilType")
        .Hook(&ReadModes)
        .IntoNested(mDisplayDic, &PKModeDisplay::Mode, &PKModeDisplay::EvilType, OnRepeat::KeepFirst);
}

void PKModeData::Clear() {
    IConfigData::Clear();
    // The getters use mRuleInfo without a null check, so it is replaced and not reset. Until the
    // next load no scene allows attacks.
    mRuleInfo = MakeShared<PKModeRule>();
}

// With LevelProtect at 30, level 29 is protected and level 30 is not.
bool PKModeData::IsLevelProtect(int level) { return level < mRuleInfo->LevelProtect; }
bool PKModeData::IsAttackScene(int scene) { return mRuleInfo->AttackScene.Contains(scene); }

int PKModeData::GetPKEvilType(int evilValue) {
    for (const auto& [type, evil] : mEvilDic) {
        if (evil->MinValue <= evilValue && evilValue <= evil->MaxValue) return type;
    }
    // GetPKModeDisplay answers 0 for this type when it is given as playerEvil.
    return 0;
}

int PKModeData::GetPKModeDisplay(int roleMode, int roleType, int playerMode, int playerEvil, int getType) {
    const Shared<PKModeDisplay> display = FindNested(mDisplayDic, roleMode, roleType);
    // These bounds keep both indexes into kCodes between 0 and 2.
    if (!display || playerEvil < 1 || playerEvil > kEvilTypes || getType < kColor || getType > kIcon) return 0;
    // For playerMode 2, playerEvil 3 and kBlood this reads E3Blood of the entry at index 1.
    return FieldOf(display->ModeList.Get(playerMode - 1), kCodes[playerEvil - 1][getType - 1]);
}

}  // namespace kage
