#include "engine/canvas/canvas.h"

#include "engine/canvas/internal/canvas_layer.h"
#include "engine/canvas/internal/canvas_tree.h"
#include "engine/canvas/internal/glyph_atlas.h"
#include "engine/canvas/layout.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace kage {
namespace {

using detail::EnabledCanvases;

// Building one graphic can spoil another: by filling the glyph atlas, or as rich text does to its emoji.
constexpr int kMostBuildPasses = 5;

void FitRoots() {
    for (const Ref<Canvas> canvas : EnabledCanvases()) canvas->Fit();
}

// Says whether every graphic ended up built.
bool BuildLayers() {
    const List<Ref<Canvas>>& canvases = EnabledCanvases();
    bool anyBuilt = true;
    int pass = 0;
    for (; anyBuilt && pass < kMostBuildPasses; ++pass) {
        anyBuilt = false;
        for (int index = 0; index < canvases.Count(); ++index) {
            const Canvas& canvas = *canvases[index];
            anyBuilt |= canvas.Layer().RefreshGeometry(canvas.ScaleFactor());
        }
    }
    for (const Ref<Canvas> canvas : canvases) {
        if (canvas->Layer().group.visible) canvas->Layer().RefreshBatches(*canvas->Transform());
    }
    return !anyBuilt || pass < kMostBuildPasses;
}

// All that the canvases' drawing follows, as the change signals count it. While it stays the same, and the plain fields
// that the last walk went by too, a frame finds what the last one found.
struct Signals {
    uint64_t hierarchy = SceneObject::HierarchyVersion();
    uint64_t moves = SceneTransform::ReportedMoves();
    uint64_t looks = Graphic::LookVersion();
    uint32_t glyphs = detail::GlyphAtlas::Instance().Generation();

    bool operator==(const Signals&) const = default;
};

// Of the frame that last walked and built, once all was built.
std::optional<Signals> gBuiltFor;

// Draws the graphics that changed on their own, where that leaves the batches as they are; says whether it did so for
// every one of them.
bool RedrawChanged() {
    const List<Ref<Canvas>>& canvases = EnabledCanvases();
    bool redrawn = true;
    for (const Ref<Graphic> graphic : Graphic::TakeChanged()) {
        if (!graphic || !redrawn) continue;
        for (const Ref<Canvas> canvas : canvases) {
            detail::CanvasLayer& layer = canvas->Layer();
            int item = -1;
            const detail::CanvasLayer::Drawing drawing = layer.DrawingOf(*graphic, item);
            if (drawing == detail::CanvasLayer::Drawing::None) continue;
            redrawn = drawing == detail::CanvasLayer::Drawing::Item && layer.RedrawInPlace(item);
            break;
        }
    }
    for (const Ref<Canvas> canvas : canvases) canvas->Layer().FinishRedrawing();
    return redrawn;
}

// Fitting comes before the pointers too, so that a frame sees the size that the window has just taken.
const FrameSystem gFitting(FramePhase::Pointer, &FitRoots, -1);
const FrameSystem gBuilding(FramePhase::Layout, &Canvas::UpdateAll);

Ref<Canvas> CanvasOn(Ref<SceneTransform> transform) {
    const Ref<RectTransform> rectangle = RectTransform::Of(transform);
    return rectangle ? rectangle->Parts().canvas : nullptr;
}

}  // namespace

Canvas::Canvas() : mLayer(std::make_unique<detail::CanvasLayer>()) { mLayer->group.visible = false; }
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Nearest(Ref<SceneTransform> transform) {
    for (; transform; transform = transform->Parent()) {
        if (Canvas* canvas = detail::IfEnabled(CanvasOn(transform))) return canvas;
    }
    return nullptr;
}

Ref<Canvas> Canvas::RootCanvas() const {
    Ref<Canvas> root = const_cast<Canvas*>(this);
    for (Ref<SceneTransform> above = Transform()->Parent(); above; above = above->Parent()) {
        if (const Ref<Canvas> canvas = CanvasOn(above)) root = canvas;
    }
    return root;
}

void Canvas::SetMode(CanvasMode mode) {
    mMode = mode;
    Graphic::NoteLookChange();
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const { return mCamera ? mCamera : RootCanvas()->mCamera; }

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    mCamera = camera;
    Graphic::NoteLookChange();
    Fit();
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = *RootCanvas();
    if (root.mMode == CanvasMode::Overlay) return nullptr;
    return root.mCamera || root.mMode == CanvasMode::Camera ? root.mCamera : Camera::Main();
}

void Canvas::SetSortingOrder(int order) {
    mSortingOrder = order;
    Graphic::NoteLookChange();
}

int Canvas::SortingOrder() const {
    const Ref<Canvas> above = overrideSorting ? nullptr : Nearest(Transform()->Parent());
    return above ? above->SortingOrder() : mSortingOrder;
}

void Canvas::Fit() {
    if (!IsActiveAndEnabled() || !IsRoot()) return;
    RectTransform& rectangle = *Rectangle();
    if (mMode == CanvasMode::World) {
        if (std::exchange(mScaleFactor, 1.0f) != 1) Graphic::NoteLookChange();
        return rectangle.StopDriving();
    }

    const Ref<Camera> camera = EventCamera();
    const Vector2 pixels = camera ? camera->PixelRect().Size() : Screen::Size();
    if (!(pixels.x > 0 && pixels.y > 0)) return;
    const CanvasScaler* scaler = detail::IfEnabled(GetComponent<CanvasScaler>());
    const float scaleFactor = scaler ? scaler->ScaleFor(pixels) : 1;
    if (std::exchange(mScaleFactor, scaleFactor) != scaleFactor) Graphic::NoteLookChange();

    Vector3 position{pixels.x / 2, pixels.y / 2, 0};
    Quaternion rotation;
    float scale = mScaleFactor;
    if (camera) {
        const float halfHeight = camera->orthographic
                                     ? camera->orthographicSize
                                     : planeDistance * std::tan(camera->fieldOfView / 2 * Math::kDegToRad);
        position = camera->Transform()->Position() + camera->Transform()->Forward() * planeDistance;
        rotation = camera->Transform()->Rotation();
        scale *= 2 * halfHeight / pixels.y;
    }
    if (const Ref<SceneTransform> parent = rectangle.Parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = Quaternion::Inverse(parent->Rotation()) * rotation;
        if (const float parentScale = parent->WorldScale().y; parentScale != 0) scale /= parentScale;
    }

    // Writing a pose, even the same one, would have everything below batched again.
    rectangle.Drive(pixels / mScaleFactor, position);
    if (!detail::Identical(rectangle.LocalRotation(), rotation.Normalized())) rectangle.SetLocalRotation(rotation);
    if (!detail::Identical(rectangle.LocalScale(), {scale, scale, scale}))
        rectangle.SetLocalScale({scale, scale, scale});
}

void Canvas::UpdateAll() {
    // A graphic's build may run a script that asks for an update.
    static bool updating = false;
    if (std::exchange(updating, true)) return;
    Guarded(typeid(Canvas), "UpdateAll", [] {
        FitRoots();
        LayoutController::ArrangeAll();
        // In a frame in which only some graphics changed on their own, nothing needs walking or joining anew.
        if (gBuiltFor == Signals{} && detail::GatheredStillHolds() && detail::ReopenLayers() && RedrawChanged() &&
            gBuiltFor == Signals{}) {
            return;
        }
        gBuiltFor.reset();
        detail::GatherLayers();
        const bool built = BuildLayers();
        // What this frame built is drawn; what changed while it built is built in the next.
        Graphic::TakeChanged();
        if (built) gBuiltFor = Signals{};
    });
    updating = false;
}

CanvasStatistics& Canvas::Statistics() {
    static CanvasStatistics statistics;
    return statistics;
}

void Canvas::OnEnabled() {
    EnabledCanvases().Add(this);
    Fit();
}

void Canvas::OnDisabled() {
    EnabledCanvases().Remove(this);
    mLayer->group.visible = false;
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const float x = screenSize.x / std::max(referenceResolution.x, 1.0f);
    const float y = screenSize.y / std::max(referenceResolution.y, 1.0f);
    if (screenMatch == ScreenMatch::Expand) return std::min(x, y);
    if (screenMatch == ScreenMatch::Shrink) return std::max(x, y);
    // Blending the ratios this way lets twice the width and half the height cancel out.
    return std::pow(x, 1 - matchWidthOrHeight) * std::pow(y, matchWidthOrHeight);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Math::Clamp01(alpha);
    if (std::exchange(mAlpha, alpha) != alpha) Graphic::NoteLookChange();
}

void CanvasScaler::OnEnabled() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace kage
