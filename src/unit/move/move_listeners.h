// The ways in which other parts hear of a unit's moves and paths. Each may hold several handlers, run in the order
// added; an empty one is skipped.
#pragma once

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class IUnitObject;

using MoveListener = Event<void(bool bPlayMove)>;
using BreakPathListener = Event<void(Vector3 end)>;
using PathStartPointListener = Event<void(Vector3 point)>;
using PathNextPointListener = Event<void(Vector3 point)>;
using PathInterruptedListener = Event<void(Vector3 point)>;
using PathEndListener = Event<void()>;
using LuaPathEndListener = Event<void()>;
using LuaPathNextListener = Event<void(Vector3 point)>;
using LuaOnPathFindEndListener = Event<void(List<Vector3> corners)>;
using LuaBreakPathListener = Event<void(Vector3 end)>;
using UnitBreakPathListener = Event<void(Ref<IUnitObject> unit, Vector3 end)>;
using UnitPathEndListener = Event<void(Ref<IUnitObject> unit)>;

struct MoveListeners {
    // Raised by each straight move, and with false when the move is cleared; the unit base points it at MoveState.
    MoveListener moveListener;
    // A path request found no path.
    BreakPathListener breakPathListener;
    // Raised by nothing in the client.
    PathStartPointListener pathStartPointListener;
    // The walk to each further corner begins.
    PathNextPointListener pathNextPointListener;
    // Raised by nothing in the client.
    PathInterruptedListener pathInterruptedListener;
    // A path ends.
    PathEndListener pathEndListener;
    LuaPathEndListener luaPathEndListener;
    LuaPathNextListener luaPathNextListener;
    // A path request found a path, with its corners.
    LuaOnPathFindEndListener luaPathFindEndListener;
    LuaBreakPathListener luaBreakPathListener;
    UnitBreakPathListener unitBreakPathListener;
    UnitPathEndListener unitPathEndListener;
};

}  // namespace kage
