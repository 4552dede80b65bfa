// The components with which artists animate an effect template. The two that move a texture write the property block of
// the renderer on their object, so the copies of one template animate apart while they share its materials.
#pragma once

#include <optional>

#include "base/curve.h"
#include "base/delegate.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

// Steps "_MainTex" through the cells of a sheet, row by row from the top left. In rain mode, for the rain's splashes,
// it writes the cell as the vector "_TF" (cell width, height, offset x, y) and its opacity as the float "_A" instead.
class SpriteSheetAnimation : public Component {
public:
    SAVED bool rain = false;
    // The opacity of a rain splash, from 0 to 1.
    SAVED float rainOpacity = 1;
    // Once a play without `loop` has shown its last cell for its time; a looping one never ends.
    Delegate<void(Ref<SpriteSheetAnimation>)> onEnd;

    SAVED int tilesX = 1;
    SAVED int tilesY = 1;
    // Cells a second, in game time.
    SAVED float framesPerSecond = 30;
    // The cells in use, from the first; 0, or more than the sheet holds, means all of them.
    SAVED int frameCount = 0;
    // Without it the last cell stays once reached.
    SAVED bool loop = true;

    // Back to the first cell. A held animation stays held.
    void Rewind();
    // Plays again from the first cell, ending once more.
    void Restart();
    // Holds one cell, until PlayNormally; an index outside the sheet holds the nearest end.
    void ShowFrame(int index);
    // Plays on from the cell shown.
    void PlayNormally();
    PROPERTY int CurrentFrame() const { return mFrame; }
    PROPERTY bool IsHolding() const { return mHolding; }

protected:
    void OnEnabled() override { Show(mFrame); }
    void OnFrame() override;

private:
    int Cells() const;
    void Show(int index);

    // Seconds played since the first cell.
    float mTime = 0;
    int mFrame = 0;
    bool mHolding = false;
    bool mEnded = false;
};

// Scales its object by a curve over a span of time, as effects swell and fade.
class CurveAnimation : public Component {
public:
    // Seconds that the curve takes; warning effects stretch it to their warning time.
    SAVED float duration = 1;
    SAVED bool loop = false;
    // A factor on the scale that the object had on its first frame, over a time of 0 to 1. Without keys the scale is
    // left alone.
    SAVED AnimationCurve scaleCurve;

    void Rewind();
    // Seconds into the curve.
    PROPERTY float ElapsedTime() const { return mTime; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Apply();

    std::optional<Vector3> mStartScale;
    float mTime = 0;
};

// Slides "_MainTex" across its surface, as flowing water and energy do.
class TextureScrollAnimation : public Component {
public:
    // Texture widths a second, in game time.
    SAVED Vector2 scrollSpeed{0, 0};

    // Back to the texture's own place.
    void Rewind();
    // Within 0 to 1 on both axes.
    PROPERTY Vector2 Offset() const { return mOffset; }

protected:
    void OnFrame() override;

private:
    void Apply();

    Vector2 mOffset{0, 0};
};

// Draws the LineRenderer on its object from its child "start" to its child "end", wherever those are moved, as the
// line templates of linked units are authored.
class LineBetweenEnds : public Component {
protected:
    void OnLateFrame() override;
};

// Spawns copies of its object, so an effect that has one cannot be replayed.
class EffectDuplicator : public Component {};

}  // namespace kage
