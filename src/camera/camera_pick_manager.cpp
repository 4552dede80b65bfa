/*
 * Pairs the hiding of a unit's model with its later showing, remembering the hidden units by id in
 * one static map.
 */
#include "camera/camera_pick_manager.h"

#include "unit/base/i_unit_object.h"

namespace kage {

void CameraPickManager::OnEnter(int objID, Ref<IUnitObject> obj) {
    if (sUnitRefObjDic.Contains(objID) || !obj) return;
    sUnitRefObjDic.Set(objID, obj);
    obj->ShowModel(false);
}

void CameraPickManager::OnExit(int objID) {
    const Ref<IUnitObject>* unit = sUnitRefObjDic.Find(objID);
    if (!unit || !*unit) return;
    (*unit)->ShowModel(true);
    sUnitRefObjDic.Remove(objID);
}

// Only forgets the entries; it shows no model again.
void CameraPickManager::Clear() { sUnitRefObjDic.Clear(); }

}  // namespace kage
