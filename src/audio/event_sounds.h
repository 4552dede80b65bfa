// Components that post sound events on their own object, so that artists can make things sound without code.
#pragma once

#include <string>

#include "engine/canvas/pointer_event.h"
#include "engine/core/component.h"
#include "host/sound_bank.h"

namespace kage {

class UIEventSounds : public Component, public ClickHandler, public PressHandler, public HoverHandler {
public:
    enum class Trigger { OnClick, OnPointDown, OnPointUp, OnPointEnter, OnPointExit };

    void OnPointerClick(PointerEvent&) override { Sound(Trigger::OnClick); }
    void OnPointerDown(PointerEvent&) override { Sound(Trigger::OnPointDown); }
    void OnPointerUp(PointerEvent&) override { Sound(Trigger::OnPointUp); }
    void OnPointerEnter(PointerEvent&) override { Sound(Trigger::OnPointEnter); }
    void OnPointerExit(PointerEvent&) override { Sound(Trigger::OnPointExit); }

    // Whichever the trigger is.
    SAVED SoundEventRef OnPointerDownSound;
    SAVED Trigger trigger = Trigger::OnPointDown;

private:
    void Sound(Trigger happened);
};

class ObjEventSounds : public Component {
public:
    SAVED SoundEventRef OnEnableSound;
    SAVED SoundEventRef OnDisableSound;
    SAVED SoundEventRef OnDestrySound;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

// Posts its one event when it is enabled, and again when it is disabled.
class AmbientSound : public Component {
public:
    SAVED SoundEventRef OnEnableSound;

private:
    void OnEnabled() override;
    void OnDisabled() override { OnEnabled(); }
};

class ObjSound : public Component {
public:
    enum class Type { None, Enable, Disable, Destroy };

    void PlayAudio() {}

    SAVED SoundEventRef mSoundEvent;
    SAVED Type mPlayType = Type::None;
    // Enable stops nothing.
    SAVED Type mStopType = Type::None;

private:
    void OnEnabled() override { React(Type::Enable); }
    void OnDisabled() override { React(Type::Disable); }
    void OnDestroyed() override { React(Type::Destroy); }
    void React(Type happened);
};

// Unloads its bank when it is destroyed.
class SoundBankHolder : public Component {
public:
    void LoadSoundBank(std::string bankName);

    SAVED std::string mBankName;

private:
    void OnDestroyed() override;
};

}  // namespace kage
