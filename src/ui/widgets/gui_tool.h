// The one player of interface sounds.
#pragma once

#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class AudioClip;
class AudioSource;

class GUITool {
public:
    // Drops a clip that was the last one played, less than 0.1 s ago. The pitch is not applied, and the result is
    // always nothing.
    static Ref<AudioSource> PlaySound(Shared<AudioClip> clip, float volume = 1, float pitch = 1);

    static bool GetActive(Ref<Component> component) { return component && component->IsActiveAndEnabled(); }
    static bool GetActive(Ref<SceneObject> element);

    // A stored volume for scripts; PlaySound does not heed it.
    PROPERTY static float soundVolume();
    static void SetsoundVolume(float volume);
};

}  // namespace kage
