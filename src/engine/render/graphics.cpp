/*
 * Draws each frame and keeps the state that outlasts it in gGraphics. In the Render phase the
 * counts are zeroed, the cameras draw in order, the overlay goes on top and the painter settles.
 * The static functions read or change that state, or draw at once through the painter, taking a
 * null target as the screen.
 */
#include "engine/render/graphics.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/internal/painter.h"

namespace kage {
namespace {

// How far in front of and behind the screen the overlay may reach, in pixels.
constexpr float kOverlayDepth = 100'000;

struct State {
    Shared<QualitySettings> quality = MakeShared<QualitySettings>();
    bool invertCulling = false;
    // The screen as it was last drawn, which a change of resolution or quality leaves alone.
    Shared<RenderTexture> picture;
    // Kept only to reuse its storage: DrawOverlay refills it before reading it, and its pointers
    // may be stale at other times.
    std::vector<const BatchGroup*> overlay;
} gGraphics;

void DrawOverlay(RenderTexture& screen) {
    std::vector<const BatchGroup*>& groups = gGraphics.overlay;
    groups.clear();
    for (const BatchGroup* group : BatchGroup::All()) {
        if (!group->visible || group->space != BatchGroup::Space::Overlay) continue;
        const auto order = [](const BatchGroup* listed) { return std::pair(listed->sortingOrder, listed->sequence); };
        // Keeps the list sorted by sortingOrder, then sequence, so higher orders are drawn later
        // and land on top.
        groups.insert(std::ranges::upper_bound(groups, order(group), {}, order), group);
    }
    const Rect whole = painter::WholeOf(screen);
    const Matrix4x4 projection = Matrix4x4::Ortho(0, whole.width, 0, whole.height, -kOverlayDepth, kOverlayDepth);
    // Views look along -z, so z is flipped: a group at z 10 lands at -10, ten units ahead.
    painter::Begin(screen, whole, painter::PlainView(Matrix4x4::Scale({1, 1, -1}), projection, whole));
    for (const BatchGroup* group : groups) painter::Draw(*group);
}

void DrawFrame() {
    painter::Statistics() = {};
    painter::ClearWhenDrawn(painter::ScreenTarget(), Color::Black());
    for (const Ref<Camera> camera : Camera::All()) {
        // Checked again here because hooks run by an earlier camera may have disabled or destroyed
        // this one.
        if (camera && camera->IsActiveAndEnabled()) camera->Render();
    }
    gGraphics.picture = painter::ScreenTarget();
    DrawOverlay(*gGraphics.picture);
    painter::Settle();
}

const FrameSystem gDraw(FramePhase::Render, &DrawFrame);
// A QualitySettings still held from before this is no longer the one in use.
const FrameSystem gReset(FramePhase::Shutdown, [] { gGraphics = {}; });

}  // namespace

bool Graphics::HasContext() { return Gpu::Current() != nullptr; }
Shared<QualitySettings> Graphics::Quality() { return gGraphics.quality; }
RenderStatistics Graphics::Statistics() { return painter::Statistics(); }
bool Graphics::InvertCulling() { return gGraphics.invertCulling; }
void Graphics::SetInvertCulling(bool invert) { gGraphics.invertCulling = invert; }
Shared<RenderTexture> Graphics::Picture() { return gGraphics.picture ? gGraphics.picture : painter::ScreenTarget(); }

void Graphics::Blit(Shared<Texture> source, Shared<RenderTexture> destination, Shared<Material> material, int pass) {
    if (!destination) destination = painter::ScreenTarget();
    painter::Blit(source.Get(), *destination, painter::WholeOf(*destination), material.Get(), pass);
}

void Graphics::BlitPart(Shared<Texture> source, Shared<RenderTexture> destination, Shared<Material> material, int pass,
                        const Rect& part) {
    if (!destination) destination = painter::ScreenTarget();
    const Rect whole = painter::WholeOf(*destination);
    const Vector2 low = Vector2::Max(part.Min(), whole.Min()), high = Vector2::Min(part.Max(), whole.Max());
    // The inner Max keeps the size from going negative: on a target 40 wide, a part from x 50 to
    // 60 gives low 50 and high 40, which becomes an empty part at 50.
    painter::Blit(source.Get(), *destination, whole, material.Get(), pass, Rect::MinMax(low, Vector2::Max(low, high)));
}

void Graphics::Clear(Shared<RenderTexture> target, Color color) {
    if (!target) target = painter::ScreenTarget();
    // Clear names no target, so Begin must aim the painter first.
    painter::Begin(*target, painter::WholeOf(*target), {});
    painter::Clear(color, true);
}

Shared<Texture> Graphics::CaptureScreen() {
    const Shared<Texture> capture = Picture()->ReadBack();
    const std::span<uint8_t> rgba = capture->EditPixels();
    // Cameras may leave any alpha on the screen (their default background has 0), so each fourth
    // byte is made opaque.
    for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    return capture;
}

}  // namespace kage
