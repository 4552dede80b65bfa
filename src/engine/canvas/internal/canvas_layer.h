// The draw calls of one canvas that has a sorting order of its own.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/batch_group.h"

namespace kage::detail {

// One drawing of one graphic. Rectangles are in the space of the layer's canvas.
struct LayerItem {
    Ref<Graphic> graphic;
    float alpha = 1;
    StencilUse stencil = StencilUse::Inside;
    int stencilDepth = 0;
    // What the masks without a shape of their own leave.
    std::optional<Rect> clip;
    // What all masks leave; a graphic outside it is not drawn at all.
    std::optional<Rect> window;
};

class CanvasLayer {
public:
    // Filled anew in every frame, in drawing order.
    std::vector<LayerItem> items;
    BatchGroup group;

    // Builds the out-of-date geometry of the items; says whether there was any.
    bool RefreshGeometry(float scaleFactor);
    // Joins the items into batches, unless they would be the same as last time.
    void RefreshBatches(const SceneTransform& canvas);

private:
    // All that decides how an item looks.
    struct Appearance {
        TrackedId graphic;
        uint32_t geometryVersion;
        uint32_t poseVersion;
        Color tint;
        Shared<Texture> texture;
        Shared<Material> material;
        StencilUse stencil;
        int stencilDepth;
        std::optional<Rect> clip;
        std::optional<Rect> window;

        bool operator==(const Appearance&) const = default;
    };

    // What the painted batches cover so far, filed by the cells of a grid over the layer, so that finding what an item
    // would be drawn across looks only near the item, however many items the layer has.
    class Coverage {
    public:
        void Clear();
        void Add(int batch, const Rect& bounds);
        // The last batch above `after` with a part that `bounds` overlaps, or `after` when there is none.
        int LastOverlapped(const Rect& bounds, int after) const;

    private:
        struct Part {
            Rect bounds;
            int batch;
        };
        struct Cells {
            int left, bottom, right, top;
        };

        // Layer units on a side: a screen canvas's units are pixels of its reference resolution.
        static constexpr float kCellSize = 64;
        // A rectangle over more cells than this a side is listed apart, and is compared with every item.
        static constexpr int kMostCells = 8;
        static constexpr int kBuckets = 256;

        static std::optional<Cells> CellsOf(const Rect& bounds);
        static int BucketOf(int x, int y);
        // The last batch of `parts` above `after` that `bounds` overlaps.
        int LastIn(const std::vector<Part>& parts, const Rect& bounds, int after) const;

        // For each batch, the box around its parts.
        std::vector<Rect> mAll;
        std::vector<std::vector<Part>> mBuckets = std::vector<std::vector<Part>>(kBuckets);
        std::vector<int> mUsedBuckets;
        std::vector<Part> mWide;
        std::vector<Part> mEvery;
    };

    static Appearance AppearanceOf(const LayerItem& item);
    void Add(const Graphic& graphic, const Appearance& look, const Matrix4x4& worldToLayer);
    int BatchFor(const Appearance& look, const Rect& bounds);

    std::vector<Appearance> mBatched;
    Coverage mCoverage;
    // The last batch of masks, below which no item is drawn earlier than its turn; -1 for none.
    int mLastMaskBatch = -1;
    Shared<Mesh> mMesh = MakeShared<Mesh>();
};

// The box around points of the xy plane.
class BoundingRect {
public:
    void Add(float x, float y) {
        mLeft = std::min(mLeft, x), mRight = std::max(mRight, x);
        mBottom = std::min(mBottom, y), mTop = std::max(mTop, y);
    }
    void Add(const Rect& rect) { Add(rect.x, rect.y), Add(rect.x + rect.width, rect.y + rect.height); }
    Rect Get() const { return {mLeft, mBottom, mRight - mLeft, mTop - mBottom}; }

private:
    float mLeft = INFINITY, mRight = -INFINITY, mBottom = INFINITY, mTop = -INFINITY;
};

}  // namespace kage::detail
