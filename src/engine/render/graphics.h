// Drawing outside cameras, and the settings that hold for all of them.
#pragma once

#include "base/annotations.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace kage {

struct QualitySettings {
    // The game's own number for the level that these settings stand for.
    int level = 2;
    // Samples for each pixel of the screen; 0 and 1 mean no anti-aliasing.
    int antiAliasing = 0;
    bool shadows = true;
    // From 0 to 3: a shadow map of 512 pixels, doubled that many times.
    int shadowResolution = 1;
    // How far ahead of a camera shadows reach.
    float shadowDistance = 30;
};

// These count with or without a GL context.
struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
    // Of the sun's shadow maps: those that the cameras drew into (a map is cleared whole).
    int shadowMapTexels = 0;
    // Clears of a part of a target, which the software renderer draws as a quad over that part where it clears a
    // whole target at once.
    int partClears = 0;
    // Clears of targets, whole or in part. The screen's clear at the start of a frame waits for the first draw into
    // it, and is left out where that draw covers it whole, or joined to a clear of the whole screen.
    int clears = 0;
};

class Graphics {
public:
    // With none, everything keeps its state and timing, and nothing is drawn.
    PROPERTY static bool HasContext();
    static Shared<QualitySettings> Quality();
    // Since the last frame began to draw.
    PROPERTY static RenderStatistics Statistics();

    // Covers `destination` (nothing means the screen) with `source`, as the "_MainTex" of `material` if there is one.
    // A negative `pass` means each in turn.
    static void Blit(Shared<Texture> source, Shared<RenderTexture> destination, Shared<Material> material = nullptr,
                     int pass = -1);
    // The same, drawing only the pixels of `destination` within `part` (in its pixels), each as the whole blit leaves
    // it; the others keep what they held.
    NO_SCRIPT static void BlitPart(Shared<Texture> source, Shared<RenderTexture> destination, Shared<Material> material,
                                   int pass, const Rect& part);
    static void Clear(Shared<RenderTexture> target, Color color);

    // Swaps the front and back of every triangle, for drawing a mirrored view.
    PROPERTY static bool InvertCulling();
    static void SetInvertCulling(bool invert);

    // The screen as it was last drawn.
    NO_SCRIPT static Shared<RenderTexture> Picture();
    // An opaque copy of it; black when there is no GL context.
    static Shared<Texture> CaptureScreen();
};

}  // namespace kage
