// Canvases, which draw the graphics below them in hierarchy order, and the small components that qualify them.
#pragma once

#include <memory>

#include "engine/canvas/canvas_component.h"

namespace kage {

namespace detail {
class CanvasLayer;
}

enum class CanvasMode {
    // Fills the screen, over all that the cameras draw. World units are pixels.
    Overlay,
    // Fills the view of its camera, at a distance in front of it, as long as the camera sees the layer of its object.
    // Without a camera it is an overlay.
    Camera,
    // Stays where it is put, for any camera to see.
    World,
};

// Totals since start-up.
struct NO_SCRIPT CanvasStatistics {
    int64_t graphicsBuilt = 0;
    int64_t layersBatched = 0;
};

// A canvas inside another takes mode, camera and scale from the outermost one. If it overrides sorting, it is drawn and
// hit by its own order and escapes the masks above it. Disabling it hides all below.
class Canvas final : public CanvasComponent {
public:
    Canvas();
    ~Canvas() override;

    static Ref<Canvas> Nearest(Ref<SceneTransform> transform);
    PROPERTY Ref<Canvas> RootCanvas() const;
    PROPERTY bool IsRoot() const { return RootCanvas() == this; }

    SAVED CanvasMode Mode() const { return mMode; }
    void SetMode(CanvasMode mode);
    // Its own if it has been given one, else the root's.
    SAVED Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    // What converts between the screen and this canvas: nothing for an overlay.
    PROPERTY Ref<Camera> EventCamera() const;
    SAVED float planeDistance = 100;

    SAVED bool overrideSorting = false;
    // Reads as the order in force, which is that of the canvas above unless it is a root or overrides sorting. Meshes
    // and particles that the same camera draws are sorted among the canvases by their own orders.
    SAVED int SortingOrder() const;
    void SetSortingOrder(int order);
    SAVED bool pixelPerfect = false;

    // Screen pixels for each unit.
    PROPERTY float ScaleFactor() const { return RootCanvas()->mScaleFactor; }

    // Does at once what the end of the frame would: fits the roots, runs the layouts, builds the geometry.
    static void UpdateAll();
    NO_SCRIPT static CanvasStatistics& Statistics();

    // Sizes and places a root after the screen or its camera.
    NO_SCRIPT void Fit();
    NO_SCRIPT detail::CanvasLayer& Layer() const { return *mLayer; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    CanvasMode mMode = CanvasMode::Overlay;
    Ref<Camera> mCamera;
    int mSortingOrder = 0;
    float mScaleFactor = 1;
    std::unique_ptr<detail::CanvasLayer> mLayer;
};

enum class ScreenMatch {
    WidthOrHeight,
    // The canvas is never smaller than the reference.
    Expand,
    // The canvas is never larger than the reference.
    Shrink,
};

// Scales the root canvas beside it so that a design for one resolution fits any screen.
class CanvasScaler final : public CanvasComponent {
public:
    SAVED Vector2 referenceResolution{1334, 750};
    SAVED ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;
    // 0 keeps the reference's width, 1 its height.
    SAVED float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screenSize) const;

private:
    void OnEnabled() override;
};

// Lets pointers hit the graphics of the canvas beside it, and of nested canvases that have no tester of their own.
class PointerHitTester final : public CanvasComponent {};

// Fades, locks or lets pointers through all the graphics at and below its object.
class CanvasGroup final : public CanvasComponent {
public:
    SAVED float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    SAVED bool interactable = true;
    SAVED bool blocksHits = true;
    SAVED bool ignoreParentGroups = false;

private:
    float mAlpha = 1;
};

}  // namespace kage
