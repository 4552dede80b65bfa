// Property bindings on server objects, kept by object id for the whole process: made before a unit exists or for an
// id that has none, called after the unit's own handlers, and dropped with the unit.
#pragma once

#include <string_view>

#include "base/delegate.h"
#include "base/ref.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

class GameSceneObj;
class IUnitObject;

// Called with the object whose property changed; with nothing on a first call made without an object.
using BindCallBackDelelage = Delegate<void(Shared<GameSceneObj>)>;

class BindPropManager {
public:
    // False, with a log line, for a missing unit or callback or an empty name.
    static bool BindProp(Ref<IUnitObject> mObj, std::string_view prop, BindCallBackDelelage callback, bool FirstCall);
    static void UnBindAllProp(ObjID strIdent);
};

}  // namespace kage
