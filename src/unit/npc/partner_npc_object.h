// A ninja who fights beside a player. It wears no plate and casts no shadow disc; the local player's own partner
// draws the camera's eye when it appears.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class PartnerNpcObject : public NpcObject {
public:
    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
};

}  // namespace kage
