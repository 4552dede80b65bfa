// What the sound designers author: banks of events, and the buses that they play on. Each is an ".asset" file.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/list.h"
#include "base/shared.h"
#include "engine/audio/audio_clip.h"

namespace kage {

enum class SoundActionKind { Play, Stop, Pause, Resume };

struct SoundAction {
    SAVED SoundActionKind kind = SoundActionKind::Play;
    SAVED std::string bus;
    // Stop, Pause and Resume reach the bus's sounds on the event's object, or with this on every object.
    SAVED bool everywhere = false;

    // Play takes this clip, or the file that the poster gives for that external slot.
    SAVED Shared<AudioClip> clip;
    SAVED std::string external;
    SAVED float volume = 1;
    SAVED bool loop = false;
    // Above 0, the sound comes from its object and fades out over that distance.
    SAVED float range = 0;

    // With a group, the action runs only while the object's switch, or else the global state, has that value.
    SAVED std::string group;
    SAVED std::string value;
};

struct SoundEventDefinition {
    SAVED std::string name;
    SAVED List<SoundAction> actions;
};

struct SoundBank {
    SAVED List<SoundEventDefinition> events;
};

struct SoundBus {
    SAVED std::string name;
    // The parameter that is its volume, from 0 to 100.
    SAVED std::string parameter;
};

struct SoundEngineSettings {
    SAVED List<SoundBus> buses;
    SAVED std::string bankFolder = "SoundBankData/";
    // Where the ".ogg" files of external sources lie.
    SAVED std::string externalFolder = "Sound/";
};

// How a template names an event. One without a name is missing.
struct SoundEventRef {
    SAVED std::string name;
};

}  // namespace kage
