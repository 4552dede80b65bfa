/*
 * Walks the transforms below the enabled root canvases, parents before children, and hands what
 * can be seen to a visitor. LayerGatherer turns it into the items of each canvas's layer,
 * HitFinder into the graphics under a screen point. The Context is copied on the way down, so that
 * a group or mask affects what is below it and not its siblings, while the counters live in the
 * visitor. A gathering also leaves a record in LastGathered, which later calls check or replay
 * without walking again.
 */
#include "engine/canvas/internal/canvas_tree.h"

#include "engine/canvas/internal/canvas_layer.h"
#include "engine/canvas/mask.h"
#include "engine/render/camera.h"

namespace kage::detail {
namespace {

// Closed panels are parked far off the screen. Nothing is looked at below a sorted canvas that lies further out than
// this many screens.
constexpr float kParkedScreens = 2;

Rect BoundsIn(const SceneTransform& space, const RectTransform& rectangle) {
    const Matrix4x4 toSpace = space.WorldToLocal();
    BoundingRect bounds;
    for (const Vector3 corner : rectangle.WorldCorners()) {
        const Vector3 point = toSpace.MultiplyPoint(corner);
        bounds.Add(point.x, point.y);
    }
    return bounds.Get();
}

// No `a` means no limit yet. Rectangles that do not meet give an empty one instead of a negative
// size: x from 0 to 10 and from 20 to 30 gives min 20 and max 20.
Rect Intersection(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const Vector2 min = Vector2::Max(a->Min(), b.Min());
    return Rect::MinMax(min, Vector2::Max(min, Vector2::Min(a->Max(), b.Max())));
}

bool IsParked(const Canvas& canvas, const Canvas& root) {
    if (root.Mode() == CanvasMode::World) return false;
    // Measured from the root's origin to both sides: a root 1000 wide reaches from -2500 to 2500.
    const Vector2 reach = root.Rectangle()->Size() * (0.5f + kParkedScreens);
    return !BoundsIn(*root.Transform(), *canvas.Rectangle()).Overlaps({-reach.x, -reach.y, 2 * reach.x, 2 * reach.y});
}

// Calls visitor.Visit(rectangle, parts, ownOrder, context, descend) in drawing order for each rectangle that can be
// seen. `ownOrder` is the canvas there if it starts a layer; descend(context) goes on to the children. Every canvas met
// is shown to visitor.Meet first, whether it is walked into or not.
template <class Visitor, class Context>
void Walk(Visitor& visitor, const Canvas& root, SceneTransform& node, const Context& context) {
    const Vector3 scale = node.LocalScale();
    // A scale of exactly 0 flattens the whole branch, so it is left out like an inactive one, and
    // the canvases in it are not met either.
    if (!node.Object()->ActiveSelf() || scale.x == 0 || scale.y == 0) return;
    const auto descend = [&](const Context& below) {
        for (int index = 0; index < node.ChildCount(); ++index) Walk(visitor, root, *node.GetChild(index), below);
    };
    const RectTransform* rectangle = RectTransform::Of(&node).Get();
    if (!rectangle) return descend(context);

    const CanvasParts& parts = rectangle->Parts();
    Canvas* canvas = parts.canvas.Get();
    const bool ownOrder = canvas && (canvas == &root || canvas->overrideSorting);
    if (canvas) visitor.Meet(*canvas);
    // Meet has to come first: an enabled canvas that is parked would be walked into once it lost
    // overrideSorting, so its flag must be on record even though nothing below it is visited.
    if (canvas && (!canvas->Enabled() || (ownOrder && IsParked(*canvas, root)))) return;
    visitor.Visit(*rectangle, parts, ownOrder ? canvas : nullptr, context, descend);
}

template <class Visitor>
void WalkRoots(Visitor& visitor) {
    for (const Ref<Canvas> canvas : EnabledCanvases()) {
        if (canvas->IsRoot()) Walk(visitor, *canvas, *canvas->Transform(), typename Visitor::Context{});
    }
}

// Places a canvas's layer in the drawing, as the `sequence`th of the frame.
void Open(Canvas& canvas, int sequence) {
    using Space = BatchGroup::Space;
    BatchGroup& group = canvas.Layer().group;
    group.camera = canvas.EventCamera();
    // A canvas outside the world without a camera becomes an overlay, so the camera read for the
    // culling mask below is not null.
    group.space = canvas.RootCanvas()->Mode() == CanvasMode::World ? Space::World
                  : group.camera                                   ? Space::Camera
                                                                   : Space::Overlay;
    group.layer = canvas.RootCanvas()->Object()->Layer();
    group.visible = group.space != Space::Camera || Layers::IsInMask(group.layer, group.camera->cullingMask);
    group.sortingOrder = canvas.SortingOrder();
    group.sequence = sequence;
    group.toWorld = canvas.Transform()->LocalToWorld();
}

// What the last gathering went by that no signal reports a change of: plain fields of the canvases, groups and masks
// that it met, and the canvases whose layers it opened, in their order.
class Gathered {
public:
    void Clear() {
        mFlags.clear();
        mOpened.clear();
    }
    void Note(const Canvas& canvas) {
        mFlags.push_back({canvas.TrackingId(), &FlagOf<Canvas>, canvas.overrideSorting});
    }
    void Note(const CanvasGroup& group) {
        mFlags.push_back({group.TrackingId(), &FlagOf<CanvasGroup>, group.ignoreParentGroups});
    }
    void Note(const Mask& mask) { mFlags.push_back({mask.TrackingId(), &FlagOf<Mask>, mask.showGraphic}); }
    void Opened(Canvas& canvas) { mOpened.push_back(&canvas); }

    bool StillHolds() const {
        return std::ranges::all_of(mFlags, [](const Flag& noted) {
            const Tracked* component = noted.id.Resolve();
            return component && noted.read(*component) == noted.value;
        });
    }
    // Says whether every layer stays as much in sight as it was: one that comes into sight must be joined anew.
    bool Reopen() const {
        bool kept = true;
        // The position in mOpened is the sequence number, as the gatherer opens and records in
        // step. A canvas that is gone leaves its number unused, and the loop goes on after a
        // failure so that the rest are placed too.
        for (int sequence = 0; sequence < std::ssize(mOpened); ++sequence) {
            Canvas* canvas = mOpened[sequence].Get();
            if (!canvas) continue;
            const bool wasVisible = canvas->Layer().group.visible;
            Open(*canvas, sequence);
            kept &= wasVisible || !canvas->Layer().group.visible;
        }
        return kept;
    }

private:
    struct Flag {
        TrackedId id;
        bool (*read)(const Tracked&);
        bool value;
    };

    template <class T>
    static bool FlagOf(const Tracked& component) {
        // The cast holds because Note stores each id together with the reader for the same type.
        const T& known = static_cast<const T&>(component);
        if constexpr (std::is_same_v<T, Canvas>) return known.overrideSorting;
        if constexpr (std::is_same_v<T, CanvasGroup>) return known.ignoreParentGroups;
        if constexpr (std::is_same_v<T, Mask>) return known.showGraphic;
    }

    std::vector<Flag> mFlags;
    std::vector<Ref<Canvas>> mOpened;
};

Gathered& LastGathered() {
    static Gathered gathered;
    return gathered;
}

class LayerGatherer {
public:
    struct Context {
        Canvas* canvas = nullptr;
        // What the graphics here have in common.
        LayerItem item;
    };

    void Meet(const Canvas& canvas) { LastGathered().Note(canvas); }

    void Visit(const RectTransform& rectangle, const CanvasParts& parts, Canvas* ownOrder, Context context,
               const auto& descend) {
        LayerItem& item = context.item;
        if (ownOrder) {
            Open(*ownOrder, mSequence++);
            LastGathered().Opened(*ownOrder);
            context.canvas = ownOrder;
            // A new layer drops the clip, window and stencil depth around it but keeps the alpha,
            // so a fading group still reaches the canvases inside it.
            item = {.graphic = {}, .alpha = item.alpha, .clip = {}, .window = {}};
        }
        if (const CanvasGroup* group = IfEnabled(parts.group)) {
            LastGathered().Note(*group);
            // A group of 0.5 inside one of 0.5 gives 0.25, or 0.5 if it ignores its parents.
            item.alpha = group->Alpha() * (group->ignoreParentGroups ? 1 : item.alpha);
        }
        // The walk goes on at alpha 0, since a group further down may ignore its parents and show
        // again.
        item.graphic = item.alpha > 0 ? IfEnabled(parts.graphic) : nullptr;

        std::vector<LayerItem>& items = context.canvas->Layer().items;
        const Mask* mask = IfEnabled(parts.mask);
        if (mask) LastGathered().Note(*mask);
        if (item.graphic && (!mask || mask->showGraphic)) items.push_back(item);
        if (!mask) return descend(context);

        const Rect bounds = BoundsIn(*context.canvas->Transform(), rectangle);
        item.window = Intersection(item.window, bounds);
        // A mask without a graphic to draw, which includes one at alpha 0, cuts to its rectangle
        // and needs no stencil.
        if (!item.graphic) {
            item.clip = Intersection(item.clip, bounds);
            return descend(context);
        }
        // The push is at the outer depth d, the children and the pop at d + 1. Descending between
        // the two keeps the children's items in this layer enclosed by them.
        items.emplace_back(item).stencil = StencilUse::Push;
        ++item.stencilDepth;
        descend(context);
        items.emplace_back(item).stencil = StencilUse::Pop;
    }

private:
    int mSequence = 0;
};

class HitFinder {
public:
    struct Context {
        Ref<Camera> camera;
        Ray ray;
        int sortingOrder = 0;
        int sequence = 0;
        bool tested = false;
        bool passesThrough = false;
        bool masked = false;
    };

    explicit HitFinder(Vector2 screen) : mScreen(screen) {}

    void Meet(const Canvas&) {}

    void Visit(const RectTransform& rectangle, const CanvasParts& parts, Canvas* ownOrder, Context context,
               const auto& descend) {
        if (ownOrder) {
            context.camera = ownOrder->EventCamera();
            context.ray = RectTransform::RayThrough(mScreen, context.camera);
            context.sortingOrder = ownOrder->SortingOrder();
            context.sequence = mSequence++;
            // Masks above do not clip a canvas with its own order, just as the gatherer drops
            // their clips; `tested` and `passesThrough` are inherited.
            context.masked = false;
        }
        // The nearest hit tester, here or above, decides; a disabled one turns testing off for its
        // branch until another is met.
        if (parts.hitTester) context.tested = parts.hitTester->Enabled();
        if (const CanvasGroup* group = IfEnabled(parts.group)) {
            // Below a group that lets hits through, one with blocksHits set stops them only if it
            // also ignores its parents.
            context.passesThrough = !group->blocksHits || (context.passesThrough && !group->ignoreParentGroups);
        }
        if (IfEnabled(parts.mask) && !rectangle.IsCrossedBy(context.ray)) context.masked = true;

        const Graphic* graphic = IfEnabled(parts.graphic);
        // Alpha is not asked about, so an invisible graphic with hitTarget set still catches the
        // pointer.
        if (graphic && graphic->hitTarget && context.tested && !context.passesThrough && !context.masked &&
            rectangle.IsCrossedBy(context.ray)) {
            mFound.push_back({{rectangle.Object(), context.camera, context.sortingOrder}, context.sequence});
        }
        descend(context);
    }

    List<PointerHit> TopmostFirst() {
        // Sorts from bottom to top and then reverses. Without a camera the depth counts as
        // infinite, which puts overlays in front. Hits equal in all three keys keep their walk
        // order, so after reversing the one drawn last comes first.
        std::ranges::stable_sort(mFound, {}, [](const Found& found) {
            return std::tuple(found.hit.camera ? found.hit.camera->depth : INFINITY, found.hit.sortingOrder,
                              found.sequence);
        });
        List<PointerHit> hits;
        for (const Found& found : mFound) hits.Add(found.hit);
        hits.Reverse();
        return hits;
    }

private:
    struct Found {
        PointerHit hit;
        int sequence;
    };

    Vector2 mScreen;
    int mSequence = 0;
    std::vector<Found> mFound;
};

}  // namespace

List<Ref<Canvas>>& EnabledCanvases() {
    static List<Ref<Canvas>> canvases;
    return canvases;
}

void GatherLayers() {
    for (const Ref<Canvas> canvas : EnabledCanvases()) {
        // Canvases that the walk does not reach, such as those below a parked one, would otherwise
        // keep their old items.
        canvas->Layer().group.visible = false;
        canvas->Layer().items.clear();
    }
    LastGathered().Clear();
    LayerGatherer gatherer;
    WalkRoots(gatherer);
}

bool GatheredStillHolds() { return LastGathered().StillHolds(); }

bool ReopenLayers() { return LastGathered().Reopen(); }

List<PointerHit> HitGraphics(Vector2 screen) {
    HitFinder finder(screen);
    WalkRoots(finder);
    return finder.TopmostFirst();
}

}  // namespace kage::detail
