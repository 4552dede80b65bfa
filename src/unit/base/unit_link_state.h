// A unit's links to others: carried, ridden, embraced, seated, and the social actions it plays.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "base/shared.h"
#include "common/game_define.h"

namespace kage {

class LinkNpcManager;

struct UnitLinkState {
    // A list of callbacks: adding appends, and clearing drops them all.
    using LinkListener = Event<void()>;

    // Its own link record while it is linked to a target unit.
    Shared<LinkNpcManager> linkObj;
    // The character controller as it was before riding a carrier or taking another radius.
    GameDefine::CharacterControllData characterContrlData;
    // The link records whose target is this unit.
    List<Shared<LinkNpcManager>> bLinkNpcList;
    // Records whose target is this unit that arrived before its model, moved to bLinkNpcList once it is ready.
    List<Shared<LinkNpcManager>> cacheLinkNpcList;
    // Putting an embraced partner down, and the embrace animation playing.
    bool mPutEmbraceing = false;
    bool mEmbraceIng = false;
    // What it carries is a box, is lifted, is carried hidden.
    bool isMoveBox = false;
    bool isLiftState = false;
    bool isLinkHideStatus = false;
    // Rides a carrier NPC.
    bool mIsCarrier = false;
    // Sits.
    bool mSitDownState = false;
    // Waits for its seat NPC to take it; the seat clears it when it sits the unit down.
    bool WaitSitDown = false;
    // Wait for this unit's model before its own link starts, and before reverse links bind.
    LinkListener linkListener;
    LinkListener linkToListener;
    // Its ObjAddOrRemove is among the registry's add and remove callbacks, once however many links start.
    bool mLinkWatching = false;
};

}  // namespace kage
