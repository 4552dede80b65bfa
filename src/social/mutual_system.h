// Fans out the server's system lines, menus and speech.
#pragma once

#include "base/shared.h"

namespace kage {

class GameReceiver;

class MutualSystem {
public:
    static void RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear);
    static void UnregistCallback(Shared<GameReceiver> iGameRecv);
};

}  // namespace kage
