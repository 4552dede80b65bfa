// Components for the films that play inside panels.
#pragma once

#include "engine/core/component.h"

namespace kage {

class RawImage;
class TextLabel;
struct CaptionItem;

// Shows a film's captions on the label of its object.
class MovieTextPlayer : public Component {
public:
    void PlayMovieText(int movieID);
    void SetPause(bool val);
    void OnDestroy();

    SAVED Ref<TextLabel> mShowText;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { OnDestroy(); }
    void ClearLine();

    // Empty once the captions have ended.
    Shared<CaptionItem> cItem;
    int timelineIndex = 0;
    // Game time: the start, moved on by every pause, and the beginning of the last pause.
    double mdurationTime = 0;
    double mPauseTime = 0;
    bool bRunning = false;
    bool bInText = false;
};

// Frees the render texture of its object's image.
class MovieContentCleaner : public Component {
private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<RawImage> movieContent;
};

}  // namespace kage
