// What an NPC's "Script" and "NpcType" make of it: whether it fights, which plate it carries, in which colour, and
// the names and visibility rules that need no scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "ui/hud/hud_manager.h"

namespace kage {

// The server's "NpcType" values.
struct NORMAL_NPC_TYPE {
    static constexpr int NPC_TYPE_NOMAL = 1;
    static constexpr int NPC_TYPE_ELITE = 2;
    static constexpr int NPC_TYPE_BOSS = 3;
    static constexpr int NPC_TYPE_DESC = 5;
    static constexpr int NPC_TYPE_AREN_NPC = 6;
    static constexpr int NPC_TYPE_NORMAL_BOSS = 7;
    static constexpr int NPC_TYPE_PARTNER = 8;
    static constexpr int NPC_TYPE_VISION = 9;
    static constexpr int NPC_TYPE_NO_BLOOD = 10;
    static constexpr int NPC_TYPE_WORLD_NO_NAME = 12;
    static constexpr int NPC_TYPE_WORLD_HAS_NAME = 13;
    static constexpr int NPC_TYPE_WORLD_Chump = 14;
    static constexpr int NPC_TYPE_WORLD_BOSS = 15;
    static constexpr int NPC_TYPE_MARRYNPC = 16;
    static constexpr int NPC_COPY_INVINCIBLE = 17;
    static constexpr int NPC_TYPE_LINGDANG = 18;
    static constexpr int NPC_TYPE_LINGDANG_SKILL = 19;
    static constexpr int NPC_TYPE_LINGDANG_BUFF = 20;
    static constexpr int NPC_TYPE_GUIDE = 30;
};

struct NpcRules {
    // Combat NPCs as they are created.
    static bool IsCombatAtCreation(std::string_view script);
    // Combat NPCs once their model is ready; the two lists differ.
    static bool IsCombatAtModel(std::string_view script);
    // Named service NPCs.
    static bool IsService(std::string_view script);
    // The world-war combat units.
    static bool IsWorldWar(std::string_view script);

    // The bosses of the camera.
    static bool IsCameraBoss(int npcType) { return npcType == 3 || npcType == 15; }
    // The types that show the will bar and the boss ring.
    static bool IsStrong(int npcType) { return npcType == 3 || npcType == 7 || npcType == 15; }
    static bool ShowsWill(int npcType, std::string_view script, int maxWill);
    // A player within this of a boss turns the camera to the boss.
    static constexpr float kBossCameraRange = 15;

    // The plate of a combat NPC.
    enum class Maker { None, Default, Npc, Normal, Player };
    struct Plate {
        Maker maker = Maker::None;
        HUDManager::HUDType kind = HUDManager::NONE;
        // The colour category of an NPC plate.
        int quality = 0;
        // The name becomes the character text of the config id.
        bool namedByConfig = false;
        bool emptyName = false;
        // 0 leaves it, else the unit's EnemyType.
        int enemyType = 0;
        bool hpBindings = false;
    };
    // `sameSide`: the local player and the NPC are on one side. `guideType` and `bossHud` come from the NPC's row.
    static Plate ChoosePlate(std::string_view script, int npcType, bool sameSide, int guideType, bool bossHud);

    // A name that contains "{0}" takes the player's name there; any other brace is kept as it stands.
    static std::string MirrorName(std::string_view name, std::string_view playerName);
    // Every "{Name}" becomes the player's name.
    static std::string FillPlayerName(std::string_view text, std::string_view playerName);

    // Chapter ids up to this are of the simple copies; above it, of the hard ones.
    static constexpr int64_t kLastSimpleChapter = 70201000;
    // The door of chapter copies is hidden for these ids at this level, with `openLevel` the level of the hard ones.
    static bool HidesChapterDoor(const List<int64_t>& chapterIds, int level, int openLevel);
};

}  // namespace kage
