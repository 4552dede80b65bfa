// Where a widget of a laid-out template lies, measured in the space of an object above it, for tests of layouts.
#pragma once

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "base/math.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_transform.h"

namespace kage {

// The rectangle of the widget at `path` below `root`, in `root`'s local units; an empty one, with a failure of the
// test, where no widget with a rectangle stands there.
inline Rect RectIn(const Ref<SceneTransform>& root, std::string_view path) {
    const Ref<SceneTransform> part = root->Find(path);
    EXPECT_TRUE(part) << path;
    const Ref<RectTransform> rect = part ? RectTransform::Of(part) : nullptr;
    if (!rect) return Rect{};
    const Rect own = rect->LocalRect();
    const Vector3 low = root->InverseTransformPoint(rect->TransformPoint({own.x, own.y, 0}));
    const Vector3 high = root->InverseTransformPoint(rect->TransformPoint({own.XMax(), own.YMax(), 0}));
    return Rect::MinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                        {std::max(low.x, high.x), std::max(low.y, high.y)});
}

}  // namespace kage
