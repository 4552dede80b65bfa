// The local player, for the tiers below the units': what they read of the player's unit and its replicated object.
// The unit registry implements it (unit/registry/local_player.h).
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class GameObj;
class RoleObject;

class NO_SCRIPT LocalPlayerService {
public:
    // False before the player's unit exists, or without a unit registry.
    virtual bool Exists() const = 0;
    // Of the player's unit: each throws NullReference when there is none.
    virtual int Level() const = 0;
    virtual int64_t RGuid() const = 0;
    virtual std::string Name() const = 0;
    // Its replicated object, or nothing.
    virtual Shared<GameObj> Data() const = 0;
    // The "RGuid" property of that object; 0 without one.
    virtual int64_t DataRGuid() const = 0;
    // The id of its server object, as text ("ident-serial"): throws NullReference when there is none.
    virtual std::string Ident() const = 0;
    // The same of that unit, which must be there.
    virtual std::string IdentOf(Ref<RoleObject> player) const = 0;

protected:
    ~LocalPlayerService() = default;
};

}  // namespace kage
