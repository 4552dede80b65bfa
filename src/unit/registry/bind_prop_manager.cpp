/*
 * Stores callbacks by object id, then property name, then in a list. The overloads that take a
 * unit reduce it to its id and data object, so both kinds share one table. A change ends in the
 * last CallBackProp overload, whose callbacks may bind and unbind freely while it runs. An unbind
 * that empties a list or an id's table drops it, so that IsHaveBind and BoundCount see just the
 * ids that still have callbacks.
 */
#include "unit/registry/bind_prop_manager.h"

#include "common/log_manager.h"
#include "engine/core/engine.h"
#include "net/model/game_client.h"
#include "net/session/net_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

std::string UnitText(const Ref<IUnitObject>& unit) { return unit ? unit->Ident.ToString() : std::string(); }

// The callbacks belong to the engine's objects and scripts, and end with them.
const FrameSystem gForget(FramePhase::Shutdown, &BindPropManager::Clear);

}  // namespace

bool BindPropManager::BindProp(Ref<IUnitObject> mObj, std::string_view prop, BindCallBackDelelage callback,
                               bool FirstCall) {
    if (!mObj || !callback || prop.empty()) {
        LogManager::Log("error:", UnitText(mObj), "|", callback ? "callback" : "", "|", prop);
        return false;
    }
    BindProp(mObj->Ident, prop, std::move(callback), FirstCall, mObj->DataObject);
    return true;
}

void BindPropManager::BindProp(ObjID strIdent, std::string_view prop, BindCallBackDelelage callback, bool FirstCall,
                               Shared<GameSceneObj> sceneObj) {
    if (!callback) return;
    Callbacks& callbacks = callBackTable[strIdent][prop];
    // Stored before the first call below, so a callback that unbinds itself during that call finds
    // its entry and stays removed.
    if (!callbacks.Contains(callback)) callbacks.Add(callback);
    if (FirstCall) {
        const BindCallBackDelelage call = callback;
        call(sceneObj);
    }
}

bool BindPropManager::UnBindProp(Ref<IUnitObject> mObj, std::string_view prop, const BindCallBackDelelage& callback,
                                 bool b) {
    return mObj && UnBindProp(mObj->Ident, prop, callback, b);
}

bool BindPropManager::UnBindProp(ObjID strIdent, std::string_view prop, const BindCallBackDelelage& callback,
                                 bool /*b*/) {
    PropTable* props = callBackTable.Find(strIdent);
    if (!props) return false;
    Callbacks* callbacks = props->Find(prop);
    if (!callbacks || !callbacks->Remove(callback)) return false;
    // Prunes from the inside out. For an id with one callback on each of two properties, the first
    // unbind drops one property and BoundCount still counts the id; the second drops the id as
    // well.
    if (callbacks->IsEmpty()) props->Remove(prop);
    if (props->IsEmpty()) callBackTable.Remove(strIdent);
    return true;
}

void BindPropManager::UnBindAllProp(ObjID strIdent) { callBackTable.Remove(strIdent); }

// If a callback causes this in the middle of CallBackProp, the callbacks not yet reached are
// skipped, as their id is no longer found.
void BindPropManager::OnRemoveObject(ObjID strIdent) { callBackTable.Remove(strIdent); }

void BindPropManager::CallBackProp(Ref<IUnitObject> mObj, std::string_view prop) {
    if (!mObj) {
        LogManager::Log("CallBackProp: mObj is null");
        return;
    }
    CallBackProp(mObj->Ident, prop, mObj->DataObject);
}

void BindPropManager::CallBackProp(ObjID strIdent, std::string_view prop) {
    const Ref<NetManager> net = NetManager::Instance();
    Shared<GameSceneObj> sceneObj;
    // Without a connection or client the object stays null, and the callbacks are still called,
    // with nothing.
    if (net && net->GameClient) sceneObj = net->GameClient->GetSceneObj(strIdent);
    CallBackProp(strIdent, prop, sceneObj);
}

void BindPropManager::CallBackProp(ObjID strIdent, std::string_view prop, Shared<GameSceneObj> sceneObj) {
    const PropTable* props = callBackTable.Find(strIdent);
    const Callbacks* listed = props ? props->Find(prop) : nullptr;
    if (!listed) return;
    // Those bound meanwhile wait for the next change; those removed meanwhile are not called.
    const Callbacks snapshot = *listed;
    for (const BindCallBackDelelage& callback : snapshot) {
        // Looked up anew for each callback, because the one before may have dropped the list or
        // the id's whole table, leaving earlier pointers dangling. With A, B and C bound, if A
        // unbinds B and binds D, then A and C are called.
        const PropTable* now = callBackTable.Find(strIdent);
        const Callbacks* live = now ? now->Find(prop) : nullptr;
        if (live && live->Contains(callback)) callback(sceneObj);
    }
}

bool BindPropManager::IsHaveBind(ObjID strIdent) { return callBackTable.Contains(strIdent); }

int BindPropManager::BoundCount() { return callBackTable.Count(); }

void BindPropManager::Clear() { callBackTable.Clear(); }

}  // namespace kage
