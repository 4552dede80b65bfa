// Which server object a unit stands for.
#pragma once

#include <cstdint>
#include <string>

#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

class GameSceneObj;

struct UnitIdentity {
    // The unit's object in the current scene; a client-local NPC carries one made by the client.
    Shared<GameSceneObj> DataObject;
    // The server object's id, the unit's key in the registry.
    ObjID Ident;
    // Players: the server "Name". NPCs: the name that their instantiation chooses.
    std::string Name;
    // The server "RGuid" as read once at creation; the registry compares it with the local player's.
    int64_t mRGuid = 0;
    // Ident as text ("ident-serial"), written at creation.
    std::string ObjectID;
};

}  // namespace kage
