/*
 * Advances each animation by game time and writes the result to the renderer's property block, the
 * object's scale or the line's points. Each of the three timed components keeps its own progress,
 * and Rewind sets that to the start and shows it at once. The sprite sheet and the texture scroll
 * share PlaceMainTexture, except in rain mode, which writes its own shader values.
 */
#include "fx/authored_animations.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace kage {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

// Without a scale, the material's tiling stays.
void PlaceMainTexture(Component& owner, std::optional<Vector2> scale, Vector2 offset) {
    const Ref<Renderer> renderer = owner.GetComponent<Renderer>();
    if (!renderer) return;
    const Shared<Material> material = renderer->SharedMaterial();
    // Starts from the present block, so other values already in it survive.
    ShaderValues block = renderer->GetPropertyBlock();
    block.SetTextureScale(kMainTexture, scale      ? *scale
                                        : material ? material->GetTextureScale(kMainTexture)
                                                   : Vector2{1, 1});
    block.SetTextureOffset(kMainTexture, offset);
    renderer->SetPropertyBlock(block);
}

}  // namespace

// With 4 by 2 tiles, a frameCount of 6 gives 6, while 0 or 12 gives 8. The result is at least 1,
// which the clamp in Show and the fmod in OnFrame need.
int SpriteSheetAnimation::Cells() const {
    const int sheet = std::max(tilesX, 1) * std::max(tilesY, 1);
    return frameCount > 0 && frameCount < sheet ? frameCount : sheet;
}

void SpriteSheetAnimation::Show(int index) {
    mFrame = Math::Clamp(index, 0, Cells() - 1);
    const int columns = std::max(tilesX, 1);
    const int rows = std::max(tilesY, 1);
    const Vector2 cell{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    // Texture rows count up from the bottom, the sheet's from the top.
    const int column = mFrame % columns;
    const int row = mFrame / columns;
    // Cell 5 of a 4 by 2 sheet is column 1, row 1, so the offset is 0.25 across and 1 - 2 * 0.5 =
    // 0 up.
    const Vector2 offset{static_cast<float>(column) * cell.x, 1 - static_cast<float>(row + 1) * cell.y};
    if (!rain) return PlaceMainTexture(*this, cell, offset);
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    ShaderValues block = renderer->GetPropertyBlock();
    block.SetVector("_TF", {cell.x, cell.y, offset.x, offset.y});
    block.SetFloat("_A", rainOpacity);
    renderer->SetPropertyBlock(block);
}

// Leaves mEnded alone, so an animation that has ended does not call onEnd again; Restart clears it
// first.
void SpriteSheetAnimation::Rewind() {
    mTime = 0;
    Show(0);
}

void SpriteSheetAnimation::Restart() {
    mEnded = false;
    Rewind();
}

void SpriteSheetAnimation::ShowFrame(int index) {
    mHolding = true;
    Show(index);
}

void SpriteSheetAnimation::PlayNormally() {
    mHolding = false;
    // Cell 15 at 30 a second resumes from 0.5 seconds, so play does not jump back to where it was
    // held.
    mTime = framesPerSecond > 0 ? static_cast<float>(mFrame) / framesPerSecond : 0;
}

void SpriteSheetAnimation::OnFrame() {
    if (mHolding || !(framesPerSecond > 0)) return;
    mTime += Time::Delta();
    const int cells = Cells();
    // A double, so that a long loop keeps its cell exact.
    const double played = std::floor(static_cast<double>(mTime) * framesPerSecond);
    // With 8 cells at 10 a second, 1.25 seconds make 12 cells played: a loop shows cell 4, and a
    // single play stays on cell 7.
    int frame = static_cast<int>(std::fmod(played, static_cast<double>(cells)));
    if (!loop && played >= cells) frame = cells - 1;
    if (loop) mTime = static_cast<float>(std::fmod(static_cast<double>(mTime), cells / framesPerSecond));
    if (frame != mFrame) Show(frame);
    if (loop || mEnded || played < cells) return;
    // Set before the call, so that a Restart by the listener is not undone.
    mEnded = true;
    // The listener may put the animation away, or destroy it.
    if (const Delegate<void(Ref<SpriteSheetAnimation>)> ended = onEnd) ended(this);
}

// The scale is taken once, and Apply multiplies that instead of the current one, so the factors
// never pile up.
void CurveAnimation::OnFirstFrame() {
    mStartScale = Transform()->LocalScale();
    Apply();
}

void CurveAnimation::Apply() {
    if (!mStartScale || scaleCurve.keys.Count() == 0) return;
    // A duration of 0 or less goes straight to the curve's end. Without loop, time past the
    // duration stays there too.
    const float progress = duration > 0 ? Math::Clamp01(mTime / duration) : 1;
    Transform()->SetLocalScale(*mStartScale * scaleCurve.Evaluate(progress));
}

void CurveAnimation::Rewind() {
    mTime = 0;
    Apply();
}

void CurveAnimation::OnFrame() {
    mTime += Time::Delta();
    if (loop && duration > 0) mTime = Math::Repeat(mTime, duration);
    Apply();
}

void TextureScrollAnimation::Apply() { PlaceMainTexture(*this, std::nullopt, mOffset); }

void TextureScrollAnimation::Rewind() {
    mOffset = {0, 0};
    Apply();
}

void TextureScrollAnimation::OnFrame() {
    const Vector2 moved = mOffset + scrollSpeed * Time::Delta();
    // Kept within one width, since a texture repeats and a large offset loses precision.
    mOffset = {Math::Repeat(moved.x, 1), Math::Repeat(moved.y, 1)};
    Apply();
}

void LineBetweenEnds::OnLateFrame() {
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    const Ref<SceneTransform> start = Transform()->Find("start");
    const Ref<SceneTransform> end = Transform()->Find("end");
    if (!line || !start || !end) return;
    // The points below are world positions, so the line must not add its own transform.
    line->useWorldSpace = true;
    line->positions = {start->Position(), end->Position()};
}

}  // namespace kage
