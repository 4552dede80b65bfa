// The unit registry, for the tiers below the units': the session's hooks on the receiver, the units that a login or a
// departure removes, the settings' refresh of the shown players, and what the model, the tables and the platform read
// of the local player's unit. UnitObjectManager (unit/registry/unit_object_manager.h) implements it.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/ref.h"
#include "base/shared.h"
#include "engine/core/installed.h"

namespace kage {

class GameReceiver;
class GameSceneObj;
class RoleObject;
class VarList;

class NO_SCRIPT IUnitObjectManager {
public:
    // The objects of the scene, their properties, moves and links, and the server's custom messages about units.
    virtual void RegisterCallback(Shared<GameReceiver> receiver) = 0;
    virtual void UnregisterCallback(Shared<GameReceiver> receiver) = 0;
    virtual void ClearAllUnit() = 0;
    // Shows or hides the other players by the count of shown players.
    virtual void FreshUnitEmptyRes() = 0;
    // The server's death on the spot, which the custom messages' manager hands on.
    virtual void OnUnitObjectSituDead(const VarList& args) = 0;

    // Whether the player's unit exists, and its server object or nothing.
    virtual bool HasPlayer() const = 0;
    virtual Shared<GameSceneObj> PlayerData() const = 0;
    // Of the player's unit: each throws NullReference when there is none.
    virtual int PlayerLevel() const = 0;
    virtual int64_t PlayerRGuid() const = 0;
    virtual std::string PlayerName() const = 0;
    // The id of its server object, as text ("ident-serial").
    virtual std::string PlayerIdent() const = 0;
    // The same of that unit, which must be there.
    virtual std::string IdentOf(Ref<RoleObject> player) const = 0;
    // The "RGuid" property of the player's server object; 0 without one.
    virtual int64_t PlayerDataRGuid() const = 0;

    // For code that also runs without a registry: false, or nothing, then.
    NO_SCRIPT static bool HasPlayerIfInstalled() {
        return Installed<IUnitObjectManager>::IsInstalled() && Installed<IUnitObjectManager>::Get().HasPlayer();
    }
    NO_SCRIPT static Shared<GameSceneObj> PlayerDataIfInstalled() {
        if (!Installed<IUnitObjectManager>::IsInstalled()) return nullptr;
        return Installed<IUnitObjectManager>::Get().PlayerData();
    }

protected:
    ~IUnitObjectManager() = default;
};

}  // namespace kage
