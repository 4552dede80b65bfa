// The audio manager as the tiers below see it.
#pragma once

namespace kage {

class AudioService;

// Calls the AudioEventManager there is at each call.
AudioService& GameAudio();

}  // namespace kage
