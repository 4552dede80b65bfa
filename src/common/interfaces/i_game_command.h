// The custom messages to the game server, for the tier below the network's: GameCommand
// (net/transport/game_command.h) implements it.
#pragma once

#include "base/annotations.h"
#include "base/any.h"
#include "base/list.h"

namespace kage {

class NO_SCRIPT IGameCommand {
public:
    // Its SendCustom: false when it could not be sent.
    virtual bool SendCustomMessage(int message, const List<Any>& objects) = 0;

protected:
    ~IGameCommand() = default;
};

}  // namespace kage
