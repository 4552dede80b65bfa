// The compact forms that a server using the simple protocol gives to seven of its messages.
#pragma once

#include "base/bytes.h"

namespace kage {

class StreamByteWriter;

// The full form, written over whatever `out` held; the message itself if it has no compact form; empty, after a
// warning, if it is cut short.
ByteView ExpandCompactForm(ByteView message, StreamByteWriter& out);

}  // namespace kage
