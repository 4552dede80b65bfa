// The decoders of the server's messages.
#pragma once

#include "base/annotations.h"

namespace kage {

class SocketRevMsgHandle;

class RecvPacket {
public:
    // Gives a new intake the decoder of each message id.
    NO_SCRIPT static void InstallDecoders(SocketRevMsgHandle& intake);
};

}  // namespace kage
