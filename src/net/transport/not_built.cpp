/*
 * Gives two GameCommand methods bodies that run NOT_BUILT, SendCustom returning false.
 */
#include "base/not_built.h"

#include "net/transport/game_command.h"

namespace kage {

bool GameCommand::SendCustom(int, const List<Any>&) {
    NOT_BUILT();
    return false;
}

void GameCommand::Clear() { NOT_BUILT(); }

}  // namespace kage
