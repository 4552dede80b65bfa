// Sends requests to the game server on behalf of code that holds no connection.
#pragma once

#include "base/any.h"

namespace kage {

class GameCommand {
public:
    static bool SendCustom(int iMSG, const List<Any>& objects);
    // Forgets the last selected target.
    static void Clear();
};

}  // namespace kage
