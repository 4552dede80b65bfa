/*
 * Adds up time in mDelta, moves mCurFrame one sprite on when a step is due, and puts that sprite
 * into the image. Without Loop, forward play ends in Stop, which empties the image and calls the
 * delegate, while reverse play ends in Pause with the first sprite still showing.
 */
#include "ui/widgets/gui_sprite_animation.h"

#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {

void GUISpriteAnimation::OnFirstFrame() { AutoPlay ? Play() : Pause(); }

void GUISpriteAnimation::Play() {
    IsPlaying = Foward = true;
    ShowFrame();
}

void GUISpriteAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void GUISpriteAnimation::Stop() {
    mCurFrame = 0;
    if (const Ref<Image> image = GetComponent<Image>()) image->SetSprite(nullptr);
    IsPlaying = false;
    VoidOverDelegate();
}

void GUISpriteAnimation::Rewind() {
    mCurFrame = 0;
    Play();
}

void GUISpriteAnimation::ShowFrame() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image || !SpriteFrames.HasIndex(mCurFrame)) return;
    image->SetSprite(SpriteFrames[mCurFrame]);
    image->SetNativeSize();
}

void GUISpriteAnimation::OnFrame() {
    if (!IsPlaying || SpriteFrames.IsEmpty()) return;
    mDelta += Time::Delta();
    // At 5 FPS a step needs more than 0.2 s. Whatever is over is dropped, so a long frame still
    // moves on by one sprite.
    if (mDelta <= 1 / FPS) return;
    mDelta = 0;

    const int next = mCurFrame + (Foward ? 1 : -1);
    if (SpriteFrames.HasIndex(next)) {
        mCurFrame = next;
    } else if (Loop) {
        // With three sprites, forward play goes from 2 to 3 and wraps to 0; reverse play goes from
        // 0 to -1 and wraps to 2.
        mCurFrame = next < 0 ? FrameCount() - 1 : 0;
    } else {
        return next < 0 ? Pause() : Stop();
    }
    ShowFrame();
}

}  // namespace kage
