// Idle floating-number objects, and the digit image they are built from.
#pragma once

#include "base/list.h"
#include "base/ref.h"

namespace kage {

class HUDImageNumber;
class SceneObject;

class HUDNumPool {
public:
    // More idle numbers than this and a returned one is destroyed.
    static constexpr int MAX_COUNT = 30;

    void Init(Ref<SceneObject> bloodNum) { mBloodNum = bloodNum; }
    // A copy of the digit image, or none before the template has arrived.
    Ref<SceneObject> GetBloodNum();
    // The oldest idle number, or a new one under the number root.
    Ref<HUDImageNumber> GetHudBlood();
    void FreeBloodNum(Ref<HUDImageNumber> bn);
    void UnInit() {}

    int IdleCount() const { return mListHudImageNumber.Count(); }

private:
    Ref<SceneObject> mBloodNum;
    List<Ref<HUDImageNumber>> mListHudImageNumber;
};

}  // namespace kage
