#include "screens/main/screen_blocks.h"

#include <algorithm>
#include <span>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"

namespace kage {

namespace {

constexpr ScreenBlock kMainScreenBlocks[] = {
    {"MainLeftPanel", "content/LT/ShortCut"},
    {"MainLeftPanel", "content/LT/Image"},
    {"MainPanel", "content/LT"},
    // The frame of the locked target, while a lock shows it.
    {"MainFightPanel", "content/LT"},
    {"MiniMapPanel", "content"},
    {"JoyStickPanel", "Joystick"},
    {"JoyStickPanel", "RB"},
};
// Of those, the panels that cover what lies under them whole, and the stick and the combat buttons.
constexpr std::span<const ScreenBlock> kPanelBlocks{kMainScreenBlocks, 5};
constexpr std::span<const ScreenBlock> kControlBlocks{kMainScreenBlocks + 5, 2};
static_assert(kControlBlocks[0].path == "Joystick" && kControlBlocks[1].path == "RB");
static_assert(kPanelBlocks.back().view == "MiniMapPanel");

// Low on the screen, which the head plates' bubbles never reach: the chat box and the experience bar.
constexpr ScreenBlock kLowScreenBlocks[] = {
    {"ChatPanel", "content/CB/ChatContent"},
    {"JoyStickPanel", "CB"},
};
// The panels beside those that cover a plate whole, as the plates' canvas lies below theirs, and that the plates'
// bubbles need not keep clear of: the chat window while it is open, and the chat box.
constexpr ScreenBlock kLowPanelBlocks[] = {
    {"ChatMainPanel", "content/LC"},
    kLowScreenBlocks[0],
};
// The experience bar and its readout, each graphic on its own: the bar is a thin strip along the whole of the screen's
// bottom, with the readout standing over its middle, and the two as one rectangle would be a band as high as the
// readout across the screen.
constexpr ScreenBlock kExperienceBar = kLowScreenBlocks[1];
static_assert(kLowPanelBlocks[1].view == "ChatPanel" && kExperienceBar.view == "JoyStickPanel");

std::optional<Rect> Overlap(Rect a, Rect b) {
    const Vector2 low = Vector2::Max(a.Min(), b.Min()), high = Vector2::Min(a.Max(), b.Max());
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return Rect::MinMax(low, high);
}

Rect Union(Rect a, Rect b) { return Rect::MinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max())); }

bool FadedOut(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group && group->Enabled() && group->Alpha() < kSeenAlpha;
}

bool Seen(const SceneObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (!graphic || !graphic->Enabled() || graphic->Color().a * graphic->Tint().a < kSeenAlpha) return false;
    const Ref<TextLabel> label = object.GetComponent<TextLabel>();
    return !label || !label->Text().empty();
}

class BoundsWalk {
public:
    BoundsWalk(const RectTransform& root, Ref<Camera> rootCamera) : mRoot(root), mRootCamera(std::move(rootCamera)) {}

    void Visit(const Ref<SceneTransform>& node, std::optional<Rect> clip) {
        const SceneObject& object = *node->Object();
        if (!object.ActiveInHierarchy() || FadedOut(object)) return;
        if (const Ref<RectTransform> rect = RectTransform::Of(node)) {
            std::optional<Rect> area = InRoot(rect);
            if (area && clip) area = Overlap(*area, *clip);
            if (area && Seen(object)) {
                mBounds = mBounds ? Union(*mBounds, *area) : *area;
                mPieces.Add(*area);
            }
            const Ref<Mask> mask = object.GetComponent<Mask>();
            if (mask && mask->Enabled()) {
                // What a mask of no area cuts away is all of its contents.
                if (!area) return;
                clip = area;
            }
        }
        for (int child = 0; child < node->ChildCount(); ++child) Visit(node->GetChild(child), clip);
    }

    std::optional<Rect> Bounds() const { return mBounds; }
    const List<Rect>& Pieces() const { return mPieces; }

private:
    // None for a rectangle that is collapsed, scaled to nothing, or turned edge-on to the root's camera.
    std::optional<Rect> InRoot(const Ref<RectTransform>& rect) const {
        const Ref<Canvas> canvas = Canvas::Nearest(rect);
        const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
        Vector2 low{}, high{};
        bool first = true;
        for (const Vector3& corner : rect->WorldCorners()) {
            Vector2 local;
            if (!mRoot.ScreenToLocal(RectTransform::WorldToScreen(corner, camera), mRootCamera, local))
                return std::nullopt;
            low = first ? local : Vector2::Min(low, local);
            high = first ? local : Vector2::Max(high, local);
            first = false;
        }
        if (high.x <= low.x || high.y <= low.y) return std::nullopt;
        return Rect::MinMax(low, high);
    }

    const RectTransform& mRoot;
    Ref<Camera> mRootCamera;
    std::optional<Rect> mBounds;
    List<Rect> mPieces;
};

}  // namespace

std::optional<Rect> DrawnBounds(Ref<SceneTransform> block, const RectTransform& root, Ref<Camera> rootCamera) {
    if (!block) return std::nullopt;
    // A group above the block fades it with all it holds.
    for (Ref<SceneTransform> above = block->Parent(); above; above = above->Parent())
        if (FadedOut(*above->Object())) return std::nullopt;
    BoundsWalk walk(root, std::move(rootCamera));
    walk.Visit(block, std::nullopt);
    return walk.Bounds();
}

List<Rect> DrawnPieces(Ref<SceneTransform> block, const RectTransform& root, Ref<Camera> rootCamera) {
    if (!block) return {};
    for (Ref<SceneTransform> above = block->Parent(); above; above = above->Parent())
        if (FadedOut(*above->Object())) return {};
    BoundsWalk walk(root, std::move(rootCamera));
    walk.Visit(block, std::nullopt);
    return walk.Pieces();
}

namespace {

// Calls `visit` with the transform that each block names in its view, for the views that are made (null where the
// view holds no such child).
template <class Visit>
void VisitBlocks(std::span<const ScreenBlock> from, const Visit& visit) {
    const Ref<GUIManager> views = GUIManager::Instance();
    if (!views) return;
    for (const ScreenBlock& block : from) {
        const Ref<IView> view = views->GetView(block.view);
        if (view && view->ViewObject) visit(view->ViewObject->Transform()->Find(block.path));
    }
}

// The drawn bounds of each block, added to `blocks`.
void AddDrawn(std::span<const ScreenBlock> from, const RectTransform& root, const Ref<Camera>& rootCamera,
              List<Rect>& blocks) {
    VisitBlocks(from, [&](const Ref<SceneTransform>& block) {
        if (const std::optional<Rect> bounds = DrawnBounds(block, root, rootCamera)) blocks.Add(*bounds);
    });
}

// The graphics of each block, each on its own, added to `blocks`.
void AddPieces(std::span<const ScreenBlock> from, const RectTransform& root, const Ref<Camera>& rootCamera,
               List<Rect>& blocks) {
    VisitBlocks(from, [&](const Ref<SceneTransform>& block) {
        for (const Rect& piece : DrawnPieces(block, root, rootCamera)) blocks.Add(piece);
    });
}

}  // namespace

List<Rect> MainScreenBlocks(const RectTransform& root, Ref<Camera> rootCamera) {
    List<Rect> blocks;
    AddDrawn(kMainScreenBlocks, root, rootCamera, blocks);
    return blocks;
}

List<Rect> PointerScreenBlocks(const RectTransform& root, Ref<Camera> rootCamera) {
    List<Rect> blocks = MainScreenBlocks(root, rootCamera);
    AddDrawn(kLowScreenBlocks, root, rootCamera, blocks);
    return blocks;
}

void TellPlatesTheBlocks(bool shown) {
    const Ref<HUDManager> plates = HUDManager::Instance();
    if (!plates) return;
    const Ref<RectTransform> root = shown ? plates->HUDRoot() : nullptr;
    if (!root) {
        plates->ScreenBlocks.Clear();
        plates->PanelBlocks.Clear();
        plates->ControlBlocks.Clear();
        return;
    }
    const Ref<Canvas> canvas = Canvas::Nearest(root);
    const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    plates->ScreenBlocks = MainScreenBlocks(*root, camera);
    plates->PanelBlocks.Clear();
    AddDrawn(kPanelBlocks, *root, camera, plates->PanelBlocks);
    AddDrawn(kLowPanelBlocks, *root, camera, plates->PanelBlocks);
    AddPieces({&kExperienceBar, 1}, *root, camera, plates->PanelBlocks);
    plates->ControlBlocks.Clear();
    AddPieces(kControlBlocks, *root, camera, plates->ControlBlocks);
    int order = 0;
    if (const Ref<GUIManager> views = GUIManager::Instance()) {
        for (const ScreenBlock& block : kMainScreenBlocks)
            if (const Ref<IView> view = views->GetView(block.view)) order = std::max(order, view->SortOrder());
    }
    plates->ScreenBlocksOrder = order;
}

}  // namespace kage
