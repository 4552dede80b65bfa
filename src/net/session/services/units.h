// The unit registry, for the session: its hooks on the receiver, and the units that a login or a departure removes.
// The registry implements it (unit/registry/session_units.h). Each call is UnitObjectManager's on the manager there
// is, and throws NullReference without one, as that call would.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class GameReceiver;
class GameSceneObj;

class NO_SCRIPT UnitService {
public:
    // The objects of the scene, their properties, moves and links.
    virtual void RegisterCallback(const Shared<GameReceiver>& receiver) = 0;
    virtual void UnregisterCallback(const Shared<GameReceiver>& receiver) = 0;
    virtual void ClearAllUnit() = 0;
    // Whether the player's unit exists, and its server object or nothing.
    virtual bool HasPlayer() const = 0;
    virtual Shared<GameSceneObj> PlayerData() const = 0;

protected:
    ~UnitService() = default;
};

}  // namespace kage
