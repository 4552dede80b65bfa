// Drawing as the rest of the renderer sees it: the same calls, and the same counts, with or without a GL context.
#pragma once

#include "engine/render/graphics.h"
#include "engine/render/internal/draw_call.h"

namespace kage::painter {

// What every camera without a target of its own, and the overlay, draw into. It follows Screen and the quality.
Shared<RenderTexture> ScreenTarget();

Rect WholeOf(const Texture& texture);
// A view with no light and no fog.
ViewUniforms PlainView(const Matrix4x4& view, const Matrix4x4& projection, const Rect& viewport);

// The caller keeps `target` alive while it draws. With a `box` (in the target's pixels), the clears and draws until the
// next Begin touch no pixel outside it.
void Begin(RenderTexture& target, const Rect& viewport, const ViewUniforms& view, std::optional<Rect> box = {});
void Clear(std::optional<Color> color, bool depth);
// Clears the whole of `target` to `color` and its depth, but only once something draws into it or reads it: a clear of
// the whole of it takes this one's place, and a draw that paints over all of it leaves only the depth to clear.
void ClearWhenDrawn(Shared<RenderTexture> target, Color color);
// Carries out a clear that `target` waits for, before it is read.
void SettleFor(const RenderTexture& target);
// Carries out any clear that still waits, at the end of a frame.
void Settle();
void Draw(const DrawCall& call);
void Draw(const BatchGroup& group);
// Stretches `source` over a part of `target`; with a box, draws only the pixels within it.
void Blit(Texture* source, RenderTexture& target, const Rect& viewport, const Material* material = nullptr,
          int pass = -1, std::optional<Rect> box = std::nullopt);

RenderStatistics& Statistics();

}  // namespace kage::painter
