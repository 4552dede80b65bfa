/*
 * Plays the audio sources of scene objects, and clips loaded by path, at volumes taken from the
 * player's settings. StaticSoundComponent starts its source when enabled and then follows the
 * music events until disabled, while EffectSoundComponent decides once, on being enabled. Both
 * pass effects through PlayEffect, where a static list limits the hurt sounds. SoundController
 * keeps a source of its own and reuses the last clip when the same path is asked for again.
 */
#include "audio/source_sounds.h"

#include "audio/game_sound_manager.h"
#include "audio/internal/sound_rules.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "resources/res_manager.h"

namespace kage {
namespace {

constexpr float kInaudible = 0.01f;

// Nothing until the settings exist too.
Ref<GameSoundManager> Sounds() { return Settings() ? GameSoundManager::Instance() : nullptr; }

void PlayInScene(Ref<AudioSource> source, float volume) {
    source->SetVolume(volume * Sounds()->SceneBGSoundDel());
    if (!source->IsPlaying()) source->Play();
}

void PlayEffect(Ref<AudioSource> source) {
    if (const Ref<BeHurtSoundCheck> hurt = source->GetComponent<BeHurtSoundCheck>()) {
        // With three hurt sounds counted, a fourth is not played at all. A place comes free when
        // OnFrame sees that a counted source has ended.
        if (BeHurtSoundCheck::IsMax()) return;
        hurt->AudioSource = source;
        BeHurtSoundCheck::Add(hurt);
    }
    PlayInScene(source, Sounds()->AudioVolume());
}

}  // namespace

void BeHurtSoundCheck::OnFrame() {
    if (AudioSource && !AudioSource->IsPlaying()) Remove(this);
}

void StaticSoundComponent::OnEnabled() {
    // Registered before the early returns, so a component that does not start playing here still
    // hears a later unmute.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::MusicMuteChange,
                                 {this, &StaticSoundComponent::MusicMuteChangeCallBack});
        events->AddEventListener(ClientEventDefine::MusicVolumeChange,
                                 {this, &StaticSoundComponent::MusicVolumeChangeCallBack});
    }
    if (!mAudio) mAudio = GetComponent<AudioSource>();
    const Ref<GameSoundManager> sounds = Sounds();
    if (!mAudio || !IsEnablePlay || !sounds) return;

    if (IsMusic ? sounds->MuteMusic() : sounds->MuteAudio()) return mAudio->Stop();
    IsMusic ? PlayInScene(mAudio, sounds->MusicVolume()) : PlayEffect(mAudio);
}

void StaticSoundComponent::OnDisabled() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    events->RemoveEventListener(ClientEventDefine::MusicMuteChange,
                                {this, &StaticSoundComponent::MusicMuteChangeCallBack});
    events->RemoveEventListener(ClientEventDefine::MusicVolumeChange,
                                {this, &StaticSoundComponent::MusicVolumeChangeCallBack});
}

void StaticSoundComponent::MusicMuteChangeCallBack(const Any& muted) {
    if (!mAudio) return;
    const Ref<GameSoundManager> sounds = Sounds();
    if (IsMusic ? muted.As<bool>() : sounds->MuteAudio()) return mAudio->Stop();
    // An effect is started again only if it loops, so a one-shot effect is not repeated by a
    // change of the music setting.
    const bool restart = IsMusic ? !sounds->MuteMusic() : mAudio->Loop;
    if (restart && !mAudio->IsPlaying()) PlayInScene(mAudio, sounds->MusicVolume());
}

void StaticSoundComponent::MusicVolumeChangeCallBack(const Any&) {
    if (IsMusic && mAudio) mAudio->SetVolume(Sounds()->MusicVolume() * Sounds()->SceneBGSoundDel());
}

void EffectSoundComponent::OnEnabled() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    const Ref<GameSoundManager> sounds = Sounds();
    if (!source || !sounds) return;
    sounds->MuteAudio() || sounds->UpdateMuteAudio ? source->Stop() : PlayEffect(source);
}

void SoundController::PlayClip(std::string path) {
    if (path == lastPath && audioClip) return Play();
    lastPath = path;
    Stop();
    if (As) As->Clip = nullptr;
    // Cleared before the load, so that Play cannot start the previous clip if the new one fails to
    // load.
    audioClip = nullptr;
    IResManager::Instance()->LoadAsset(path, {this, &SoundController::OnClipLoaded}, {}, IResExtend::Ogg, true, false);
}

void SoundController::OnClipLoaded(const Any& asset, const Any&) {
    const auto clip = asset.As<Shared<AudioClip>>();
    if (!clip) return;
    audioClip = clip;
    Play();
}

void SoundController::Play() {
    if (!As) As = SceneObject::Create("TempAudio")->AddComponent<AudioSource>();
    float loudness = volume * (Settings() ? Settings()->AudioVolume() : 1);
    // Without a local player the state counts as 0, so outside a fight scene the interface factor
    // is left out.
    if (IsFightScene() || PlayerLogicState().value_or(0) != 0) loudness *= GameSoundManager::Instance()->UISoundDel();
    // Volume 0.1 at a setting of 0.05 gives 0.005, which is not played. Returning before Stop
    // leaves a clip that is already playing alone.
    if (!audioClip || loudness <= kInaudible) return;

    Stop();
    As->Clip = audioClip;
    As->SetVolume(loudness);
    As->Loop = false;
    As->Play();
}

void SoundController::Stop() {
    if (As) As->Stop();
}

void SoundController::OnDestroyed() {
    Stop();
    // The source sits on an object of its own, so it has to be destroyed separately from this
    // component.
    if (As) SceneObject::Destroy(As->Object());
}

}  // namespace kage
