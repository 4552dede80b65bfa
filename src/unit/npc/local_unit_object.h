// A unit that the client makes itself: quest-flow and scenery NPCs, and through its kinds the map NPC and the patrol.
// Its data object is a local one that construction makes empty and that only the client writes; the server never
// names it.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class LocalUnitObject : public NpcObject {
public:
    LocalUnitObject();

    void CreateObject() override;
    void FreeHUD() override;
    void DestroyObject() override;
    // Runs while it moves and idles when it stops; unlike a server NPC it ignores "MoveType".
    void MoveState(bool move) override;

    // The local "CantMove" becomes 1, so that the unit cannot move.
    void SetCanMove();
    // The local "MoveSpeed", metres a second.
    void SetMoveSpeed(float moveSpeed);
};

}  // namespace kage
