/*
 * Registers itself as the sound of the element's event listener, and plays its clip through
 * GUITool when the event that comes in matches its trigger. Without a clip, the sound is loaded by
 * name first; OnClipLoaded keeps it, so later pointer events play it without another load.
 */
#include "ui/widgets/gui_play_sound.h"

#include "engine/audio/audio_clip.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_tool.h"

namespace kage {

void GUIPlaySound::OnCreated() {
    GUIEventListener::GetOrAdd(Object(), ListenerType)->sound = this;
    sInstance = this;
}

void GUIPlaySound::OnEnabled() {
    if (!IsEnablePlay || trigger != Trigger::OnEnable || (firstPlay && AlreadyPlay)) return;
    if (delayTime > 0) {
        Invoke("DelayPlay", delayTime);
    } else {
        DelayPlay();
    }
    // Set as soon as the sound is requested, so with firstPlay a second enabling during the delay
    // or the load starts nothing.
    AlreadyPlay = true;
}

void GUIPlaySound::PlayFor(Trigger cause) {
    if (!canPlay() || trigger != cause) return;
    audioClip ? Play() : DelayPlay();
}

void GUIPlaySound::Play() {
    if (audioClip) GUITool::PlaySound(audioClip, volume, pitch);
}

void GUIPlaySound::DelayPlay() {
    if (!audioName.empty()) SetClip(ResourcesDefine::mUINewSoundPath + audioName);
}

void GUIPlaySound::SetClip(std::string_view path) {
    IResManager::Instance()->LoadAsset(path, {this, &GUIPlaySound::OnClipLoaded}, {}, IResExtend::Ogg, true, false);
}

void GUIPlaySound::OnClipLoaded(const Any& asset, const Any&) {
    const auto clip = asset.As<Shared<AudioClip>>();
    // A load that yields no clip leaves the former one in place and plays nothing.
    if (!clip) return;
    audioClip = clip;
    Play();
}

}  // namespace kage
