// The root of the client's copy of the server's world, for one connection.
#pragma once

namespace kage {

class GameClient {
public:
    // Empties the views; the scene and the player's id stay.
    bool ClearAll();
};

}  // namespace kage
