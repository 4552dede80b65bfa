// The units that the camera hides because they stand between it and the player; scripts fill it.
#pragma once

#include "base/map.h"
#include "base/ref.h"

namespace kage {

class IUnitObject;

class CameraPickManager {
public:
    // Hides the unit, once per id.
    static void OnEnter(int objID, Ref<IUnitObject> obj);
    // Shows it again, if it still exists; the entry of a unit that has gone stays until Clear.
    static void OnExit(int objID);
    static void Clear();

    static inline Map<int, Ref<IUnitObject>> sUnitRefObjDic;
};

}  // namespace kage
