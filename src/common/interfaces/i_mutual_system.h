// The server's system texts, menus and speech, for the session, which hands over its receiver: MutualSystem
// (social/mutual_system.h) implements it.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class GameReceiver;

class NO_SCRIPT IMutualSystem {
public:
    // Its RegistCallback and UnregistCallback. With `clear` it also forgets what it kept.
    virtual void RegisterCallback(Shared<GameReceiver> receiver, bool clear) = 0;
    virtual void UnregisterCallback(Shared<GameReceiver> receiver) = 0;

protected:
    ~IMutualSystem() = default;
};

}  // namespace kage
