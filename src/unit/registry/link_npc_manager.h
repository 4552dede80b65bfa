// A link record: it ties a linked unit (carried, ridden or embraced) to the target unit that it follows.
#pragma once

#include "base/math.h"
#include "base/ref.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;

class LinkNpcManager {
public:
    // None is a new or cleared record; START waits for the target or for the linked unit's model.
    enum class LinkState : int { None = 0, START = 1, SUCCESS = 2, END = 3 };

    LinkState linkState = LinkState::None;
    PROPERTY Ref<IUnitObject> target() const { return mTarget; }
    void Settarget(Ref<IUnitObject> unit) { mTarget = unit; }
    PROPERTY Ref<IUnitObject> self() const { return mSelf; }
    void Setself(Ref<IUnitObject> unit) { mSelf = unit; }

    ObjID targetObjID;
    ObjID selfObjId;

private:
    Ref<IUnitObject> mTarget;
    Ref<IUnitObject> mSelf;
};

}  // namespace kage
