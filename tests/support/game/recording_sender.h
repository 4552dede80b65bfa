// A sender that keeps its messages in place of sending them.
#pragma once

#include <string>
#include <vector>

#include "net/transport/game_sender.h"

namespace kage {

class RecordingSender final : public GameSender {
public:
    // A new one, to which GameCommand now sends.
    static Shared<RecordingSender> Install();

    // The messages since the last call, in lower-case hexadecimal.
    std::vector<std::string> TakeHex();
    // The custom messages among them, as text: "301 0 1.5f 2d 7L 'name' 5-7".
    std::vector<std::string> TakeCustoms();

    // While this is false, sends fail as on a closed socket.
    bool accepts = true;

private:
    bool Transmit(ByteView message) override;

    std::vector<Bytes> mMessages;
};

}  // namespace kage
