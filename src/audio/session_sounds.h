// The sounds as the session sees them.
#pragma once

namespace kage {

class SoundService;

// Calls the AudioEventManager there is at each call.
SoundService& SessionSounds();

}  // namespace kage
