// Plays an interface sound when its element is touched or shown.
#pragma once

#include "base/shared.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {

class AudioClip;

class GUIPlaySound : public Component {
public:
    enum class Trigger { OnClick, OnPress, OnDragOut, onEnter, onExit, OnEnable };

    SAVED kage::ListenerType ListenerType = kage::ListenerType::Normal;
    SAVED Shared<AudioClip> audioClip;
    // Within the folder of interface sounds; loaded when there is no clip.
    SAVED std::string audioName;
    SAVED Trigger trigger = Trigger::OnClick;
    SAVED float volume = 1;
    SAVED float pitch = 1;
    // These concern the trigger OnEnable. With firstPlay it sounds only once.
    SAVED float delayTime = 0;
    SAVED bool IsEnablePlay = true;
    SAVED bool firstPlay = true;
    bool AlreadyPlay = false;

    // The one created last.
    PROPERTY static Ref<GUIPlaySound> Instance() { return sInstance; }
    PROPERTY bool canPlay() const { return Enabled(); }

    void OnClick() { PlayFor(Trigger::OnClick); }
    void OnPress() { PlayFor(Trigger::OnPress); }
    void OnDragOut() { PlayFor(Trigger::OnDragOut); }
    void OnEnter() { PlayFor(Trigger::onEnter); }
    void OnExit() { PlayFor(Trigger::onExit); }

    void Play();
    // These load a clip, and play it.
    void DelayPlay();
    void SetClip(std::string_view path);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void PlayFor(Trigger cause);
    void OnClipLoaded(const Any& asset, const Any&);

    static inline Ref<GUIPlaySound> sInstance;
};

}  // namespace kage
