/*
 * Measures a line once, piece by piece, so that At can turn a share of its length into a position
 * for Along. The constructor fills the running lengths, which never decrease, and At searches
 * them.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace kage {
namespace {

constexpr int kFinestResolution = 1000;

}  // namespace

TweenPath::TweenPath(List<Vector3> points, PathKind kind, int resolution)
    : mPoints(std::move(points)),
      mKind(kind),
      mResolution(kind == PathKind::Linear ? 1 : std::clamp(resolution, 1, kFinestResolution)) {
    Vector3 previous = mPoints[0];
    mLengths.Add(0);
    // A single point makes no pieces, leaving only the length 0.
    for (int piece = 1; piece <= (mPoints.Count() - 1) * mResolution; ++piece) {
        const Vector3 point = Along(static_cast<float>(piece) / mResolution);
        mLengths.Add(mLengths.Last() + Vector3::Distance(std::exchange(previous, point), point));
    }
}

Vector3 TweenPath::At(float share) const {
    const float length = Math::Clamp01(share) * mLengths.Last();
    // The first length beyond the wanted one, so the piece before it is never of zero length. With
    // lengths 0, 1 and 4, share 0.5 wants 2 and lands a third into the second piece.
    const int after = static_cast<int>(std::ranges::upper_bound(mLengths, length) - mLengths.begin());
    if (after == mLengths.Count()) return mPoints.Last();
    return Along((after - 1 + Math::InverseLerp(mLengths[after - 1], mLengths[after], length)) / mResolution);
}

Vector3 TweenPath::Along(float position) const {
    // The very end belongs to the last segment, with t at 1.
    const int segment = std::min(static_cast<int>(position), mPoints.Count() - 2);
    const float t = position - segment;
    const Vector3 from = mPoints[segment];
    const Vector3 to = mPoints[segment + 1];
    if (mKind == PathKind::Linear) return Vector3::Lerp(from, to, t);

    // Beyond either end the line is taken to go straight on.
    const Vector3 before = mPoints.Get(segment - 1, from * 2 - to);
    const Vector3 after = mPoints.Get(segment + 2, to * 2 - from);
    const Vector3 square = before * 2 - from * 5 + to * 4 - after;
    const Vector3 cube = after - before + (from - to) * 3;
    // The Catmull-Rom polynomial, giving `from` at 0 and `to` at 1.
    return from + ((to - before) + (square + cube * t) * t) * (t / 2);
}

}  // namespace kage
