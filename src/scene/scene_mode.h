// The kinds of scene, numbered as the server's "SceneType".
#pragma once

namespace kage {

// Gives names to the scene numbers, so that code can cast the property and compare it, as
// SceneLoaded does with ChapterScene, 2. The values skip 12, 31 and 33, so a new kind needs its
// number written out rather than counted on from its neighbour.
enum class SceneMode : int {
    None = 0,
    NormalScene = 1,
    ChapterScene = 2,
    CloneScene = 3,
    BattlefieldScene = 4,
    ArenaScene = 5,
    MultiScene = 6,
    TowerScene = 7,
    PVP15Scene = 8,
    PVP15ReadyScene = 9,
    TeamPVPReadyScene = 10,
    TeamPVPScene = 11,
    PracticingScene = 13,
    LoveScene = 14,
    MarryScene = 15,
    TreasureScene = 16,
    KillStartScene = 17,
    GuildScene = 18,
    AdventureGroupScene = 19,
    PartnerBattleScene = 20,
    QueltoBattleScene = 21,
    SouthBaseArea = 22,
    NorthBaseArea = 23,
    SmallBattPre = 24,
    SmallBattReal = 25,
    JailScene = 26,
    TeamCompetitionReady = 27,
    TeamCompetition = 28,
    Quelto = 29,
    NinJaPVP = 30,
    NinjaTrain = 32,
    PraceticePartner = 34,
};

}  // namespace kage
