// Decodes a film that lies in memory, through FFmpeg.
#pragma once

#include <memory>

#include "base/shared.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"

namespace kage {

class Film {
public:
    // Throws an Error if the clip has no picture that can be played.
    explicit Film(Shared<VideoClip> clip);
    ~Film();

    double Length() const { return mLength; }
    // The whole sound track, or nothing.
    Shared<AudioClip> Sound() const { return mSound; }
    Shared<Texture> Picture() const { return mPicture; }

    // Brings the picture to that moment. Going back decodes from the start again.
    void Show(double seconds);

private:
    class Track;

    Shared<VideoClip> mClip;
    std::unique_ptr<Track> mVideo;
    Shared<AudioClip> mSound;
    Shared<Texture> mPicture;
    double mLength = 0;
    double mShown = 0;
    // Whether the track holds a frame that is not yet due.
    bool mHasNext = false;
};

}  // namespace kage
