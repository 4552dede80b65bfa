/*
 * Steps through the captions of a film by game time, one line at a time, and empties the label
 * between them. A second component releases the image's render texture when it is destroyed.
 */
#include "scene/movie_text_player.h"

#include "config/world/captions_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/render_texture.h"

namespace kage {

void MovieTextPlayer::OnCreated() {
    if (!mShowText) mShowText = GetComponent<TextLabel>();
}

void MovieTextPlayer::PlayMovieText(int movieID) {
    if (bInText) ClearLine();
    cItem = CaptionsData::GetTimelineItem(movieID);
    // An item without lines is treated like an unknown film: nothing is shown.
    if (cItem && !cItem->timeLines) cItem = nullptr;
    timelineIndex = 0;
    mdurationTime = Time::Now();
    bRunning = true;
}

void MovieTextPlayer::SetPause(bool val) {
    // Only a real change passes, so a second pause cannot overwrite the time at which the first
    // began.
    if (val != bRunning) return;
    bRunning = !val;
    if (val) {
        mPauseTime = Time::Now();
    } else {
        // A pause from second 5 to second 8 moves the start on by 3, so the captions resume where
        // they stopped.
        mdurationTime += Time::Now() - mPauseTime;
    }
}

void MovieTextPlayer::OnFrame() {
    if (!bRunning || !cItem || !mShowText) return;
    const Shared<TimelineList> line = cItem->timeLines->Get(timelineIndex);
    if (!line) {
        cItem = nullptr;
        return;
    }
    const double milliseconds = (Time::Now() - mdurationTime) * 1000;
    const double end = line->startTime + line->duration;
    // Start and duration are in milliseconds. A line with 1000 and 2000 appears from 1000 and goes
    // in the first frame past 3000. At most one line is passed per frame, so after a long hitch
    // the overdue ones are skipped one by one.
    if (milliseconds > end) {
        ClearLine();
        ++timelineIndex;
    } else if (!bInText && milliseconds >= line->startTime && milliseconds < end) {
        bInText = true;
        mShowText->SetText(CaptionsData::GetItemText(line->showText).value_or(""));
    }
}

void MovieTextPlayer::ClearLine() {
    bInText = false;
    if (mShowText) mShowText->SetText("");
}

void MovieTextPlayer::OnDestroy() {
    mShowText = nullptr;
    cItem = nullptr;
    bRunning = false;
}

void MovieContentCleaner::OnCreated() { movieContent = GetComponent<RawImage>(); }

void MovieContentCleaner::OnDestroyed() {
    if (!movieContent) return;
    // Other kinds of texture are left alone.
    if (const auto target = movieContent->Texture().As<RenderTexture>()) target->Release();
}

}  // namespace kage
