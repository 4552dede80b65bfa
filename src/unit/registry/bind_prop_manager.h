// Property bindings on server objects, kept by object id for the engine's life: made before a unit exists or for an
// id that has none, called after the unit's own handlers, and dropped with the unit.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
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
    // An equal callback is kept once; FirstCall calls it at once with sceneObj, bound before or not.
    static void BindProp(ObjID strIdent, std::string_view prop, BindCallBackDelelage callback, bool FirstCall,
                         Shared<GameSceneObj> sceneObj);

    // `b` has no effect. False when nothing equal was bound.
    static bool UnBindProp(Ref<IUnitObject> mObj, std::string_view prop, const BindCallBackDelelage& callback, bool b);
    static bool UnBindProp(ObjID strIdent, std::string_view prop, const BindCallBackDelelage& callback, bool b);
    static void UnBindAllProp(ObjID strIdent);
    static void OnRemoveObject(ObjID strIdent);

    static void CallBackProp(Ref<IUnitObject> mObj, std::string_view prop);
    // With the current scene's object of that id, or nothing.
    static void CallBackProp(ObjID strIdent, std::string_view prop);
    // Calls those bound when it begins, skipping any removed meanwhile. An exception ends it and reaches the caller.
    static void CallBackProp(ObjID strIdent, std::string_view prop, Shared<GameSceneObj> sceneObj);

    static bool IsHaveBind(ObjID strIdent);
    // The number of ids with bindings.
    static int BoundCount();
    static void Clear();

private:
    using Callbacks = List<BindCallBackDelelage>;
    using PropTable = Map<std::string, Callbacks>;

    static inline Map<ObjID, PropTable> callBackTable;
};

}  // namespace kage
