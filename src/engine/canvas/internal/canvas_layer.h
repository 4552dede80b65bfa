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

    // What a graphic is to the batches as last joined: one item drawn, drawn by none of them, or drawn otherwise (as a
    // mask is, or by a layer out of sight), which only joining them again can follow.
    enum class Drawing { None, Item, Other };
    Drawing DrawingOf(const Graphic& graphic, int& item);
    // Builds the graphic of an item drawn and puts its triangles in place of those it had, if they are as many, join
    // in the same order, lie within the bounds that it had and keep their texture and material; says whether it did.
    // Only the item has changed then, and the batches stay as they would be joined.
    bool RedrawInPlace(int item);
    // Hands the mesh, once redrawn in places, to the drawing.
    void FinishRedrawing();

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

    // Where an item's triangles went, if it was drawn.
    struct Placed {
        int batch = -1;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        Rect bounds;
    };

    static Appearance AppearanceOf(const LayerItem& item);
    Placed Add(const Graphic& graphic, const Appearance& look);
    void ResizeVertices(int count);
    void FileItems();
    int BatchFor(const Appearance& look, const Rect& bounds);
    // Writes the item's vertices from the first on; gives the box around them.
    Rect WriteVertices(const Graphic& graphic, const Appearance& look, int first);

    std::vector<Appearance> mBatched;
    std::vector<Placed> mPlaced;
    // The items by the bits of their graphics' ids, sorted, for a graphic to find its own; filed when first asked.
    std::vector<std::pair<uint64_t, int>> mItemOf;
    bool mItemOfFiled = false;
    // The vertices written so far in a joining.
    int mVertexCount = 0;
    Matrix4x4 mWorldToLayer;
    float mScaleFactor = 1;
    bool mRedrawn = false;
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
