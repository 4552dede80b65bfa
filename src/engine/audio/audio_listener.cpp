/*
 * Lists the enabled listeners in the order in which they were enabled. The last is the current
 * one, so disabling it hands over to the one before. The volume is shared by all and independent
 * of them.
 */
#include "engine/audio/audio_listener.h"

#include "base/list.h"
#include "base/math.h"

namespace kage {
namespace {

List<Ref<AudioListener>> gEnabled;
float gVolume = 1;

}  // namespace

Ref<AudioListener> AudioListener::Current() { return gEnabled.Get(gEnabled.Count() - 1); }

float AudioListener::Volume() { return gVolume; }

void AudioListener::SetVolume(float volume) { gVolume = Math::Clamp01(volume); }

void AudioListener::OnEnabled() { gEnabled.Add(this); }

void AudioListener::OnDisabled() { gEnabled.Remove(this); }

}  // namespace kage
