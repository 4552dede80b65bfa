// What kind of unit it is, as its class and its NPC row set it. Code that must be sure of the kind tests the class.
#pragma once

namespace kage {

struct UnitKindFlags {
    // How the target frame shows it: 0 no enemy frame, 1 ordinary monster, 2 strong monster without a boss bar,
    // 3 boss with a boss bar.
    int EnemyType = 0;
    bool IsKillBoss = false;
    bool IsBoss = false;
    // The local player's unit.
    bool IsRole = false;
    // Another player's unit.
    bool IsPlayer = false;
    bool IsNpc = false;
    bool IsTrajactoryNpcObject = false;
    // Marks the cells it stands on in the dynamic walkable grid every frame.
    bool IsComputeCollision = false;
    // For scripts.
    bool isCollider = false;
    bool hasCollision = false;
    // A client-made copy of an NPC that walks a story path.
    bool IsCopy = false;
    // The server "NpcType".
    int NpcType = 0;
    // Cells it occupies in the dynamic walkable grid: 1 for players, the row's CollideRadius for NPCs.
    int mCollisionSize = 0;
};

}  // namespace kage
