// A line through points, walked at an even speed.
#pragma once

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"

namespace kage {

enum class PathKind { Linear, CatmullRom };

class NO_SCRIPT TweenPath {
public:
    // `points` must not be empty. A curve's length is measured in `resolution` pieces between two points.
    TweenPath(List<Vector3> points, PathKind kind, int resolution);

    // The point at that share of the length.
    Vector3 At(float share) const;

private:
    // `position` counts segments: 1.5 is halfway from the second point to the third.
    Vector3 Along(float position) const;

    List<Vector3> mPoints;
    PathKind mKind;
    int mResolution;
    // The length up to the end of each piece, from 0.
    List<float> mLengths;
};

}  // namespace kage
