// The value types of geometry. Space is left-handed, y up, z forward; angles are degrees, applied in the order z, x, y.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/annotations.h"

namespace kage {

// Stateless scalar helpers that the types below build on. Lengths and angles are plain floats, so
// a caller has to keep track of which one it holds.
struct Math {
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kDegToRad = kPi / 180;
    static constexpr float kRadToDeg = 180 / kPi;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // NaN gives `low`.
    static float Clamp(float value, float low, float high) { return value > high ? high : value >= low ? value : low; }
    // The low bound is tested first, the reverse of the float version, which shows only when `low`
    // exceeds `high`: Clamp(4, 5, 3) is 5 here but 3 for floats.
    static int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
    // The clamping interpolators below pass `t` through here, so a NaN `t` counts as 0 and yields
    // the start value.
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // 1 for zero.
    static float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
    static bool Approximately(float a, float b);

    // Cannot overshoot: Lerp(2, 6, 1.5) is 6, where LerpUnclamped gives 8.
    static float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
    // At `t` = 1 the result equals `to` only up to rounding. From 1e8 to 1 the difference rounds
    // to -1e8 in float, and the result is 0 rather than 1.
    static float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
    // Works for a falling range too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. An empty range
    // gives 0, which keeps the division from being by zero.
    static float InverseLerp(float from, float to, float value) {
        return from == to ? 0 : Clamp01((value - from) / (to - from));
    }
    static float SmoothStep(float from, float to, float t);
    static float MoveTowards(float from, float to, float step);
    // A critically damped spring that arrives in about `smoothTime`.
    static float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

    // Rounds the quotient down rather than towards zero, so negative values wrap upwards:
    // Repeat(-30, 360) is -30 + 360 = 330. A tiny negative value can round to `length` itself, and
    // a `length` of 0 gives NaN.
    static float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
    // Wraps over twice the length and folds the second half back. With length 3, a value of 4
    // gives 3 - |4 - 3| = 2, and 6 is back at 0.
    static float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }
    // The short way, in (-180, 180].
    static float DeltaAngle(float from, float to);
    // The result is not wrapped: from 350 to 10 the difference is 20, so `t` = 1 gives 370, not
    // 10. Wrap it with Repeat where the range matters.
    static float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
    static float MoveTowardsAngle(float from, float to, float step);
};

// Vectors are equal when they are less than 1e-5 apart, and one shorter than that normalises to zero.
struct Vector2 {
    SAVED float x = 0;
    SAVED float y = 0;

    static Vector2 Zero() { return {}; }
    static Vector2 One() { return {1, 1}; }
    static Vector2 Up() { return {0, 1}; }
    static Vector2 Right() { return {1, 0}; }

    // Needs no square root, so prefer it for comparing lengths, and square the limit as operator==
    // does.
    PROPERTY float SqrMagnitude() const { return x * x + y * y; }
    PROPERTY float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    PROPERTY Vector2 Normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Angle(Vector2 a, Vector2 b);
    // Multiplies axis by axis. It has a name because operator* takes only a scalar.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // std::fmin and std::fmax pass over a NaN and return the other operand, unlike the comparisons
    // in Vector3.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(Vector2 from, Vector2 to, float step);
    static Vector2 ClampMagnitude(Vector2 vector, float most);

    Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Division by zero is not checked and gives infinities or NaN.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares squared lengths, hence 1e-10 for a distance of 1e-5. The relation is not
    // transitive: x values of 0, 0.8e-5 and 1.6e-5 are equal pairwise in order, but the first and
    // last differ. Don't use it for hashing or for keys. A vector holding NaN or infinity does not
    // even equal itself.
    bool operator==(Vector2 v) const { return (*this - v).SqrMagnitude() < 1e-10f; }
    NO_SCRIPT Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    NO_SCRIPT Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    NO_SCRIPT Vector2& operator*=(float s) { return *this = *this * s; }
    NO_SCRIPT Vector2& operator/=(float s) { return *this = *this / s; }
    // The index is not checked: anything but 0 means y.
    NO_SCRIPT float& operator[](int axis) { return axis == 0 ? x : y; }
    NO_SCRIPT float operator[](int axis) const { return axis == 0 ? x : y; }
};

struct Vector3 {
    SAVED float x = 0;
    SAVED float y = 0;
    SAVED float z = 0;

    static Vector3 Zero() { return {}; }
    static Vector3 One() { return {1, 1, 1}; }
    static Vector3 Up() { return {0, 1, 0}; }
    static Vector3 Down() { return {0, -1, 0}; }
    static Vector3 Right() { return {1, 0, 0}; }
    static Vector3 Left() { return {-1, 0, 0}; }
    static Vector3 Forward() { return {0, 0, 1}; }
    static Vector3 Back() { return {0, 0, -1}; }

    PROPERTY float SqrMagnitude() const { return x * x + y * y + z * z; }
    PROPERTY float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    PROPERTY Vector3 Normalized() const;
    Vector2 XY() const { return {x, y}; }
    Vector2 XZ() const { return {x, z}; }
    // False as soon as one component is NaN or infinite, which the comparisons above and below
    // would not report.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands decides the sign: Cross(Up(), Forward()) is Right(), and swapping
    // them gives Left(). Parallel vectors give zero, so check the length before using the result
    // as an axis.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // From 0 to 180; 0 if either has no length.
    static float Angle(Vector3 a, Vector3 b);
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // With a NaN on either side std::min and std::max return their first argument, so a NaN in `a`
    // stays and a NaN in `b` is dropped.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Turns the direction and lerps the length.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float step);
    static Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime);
    static Vector3 ClampMagnitude(Vector3 vector, float most);
    static Vector3 Project(Vector3 vector, Vector3 onto);
    // What remains once the part along `normal` is taken away, so this and Project add up to
    // `vector` again.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
    // `normal` must have length 1, since its length enters the result squared; which side it
    // points to does not matter. (1, -1, 0) against Up() has a dot product of -1 and becomes (1,
    // 1, 0).
    static Vector3 Reflect(Vector3 vector, Vector3 normal) { return vector - normal * (2 * Dot(vector, normal)); }

    Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    bool operator==(Vector3 v) const { return (*this - v).SqrMagnitude() < 1e-10f; }
    NO_SCRIPT Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    NO_SCRIPT Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    NO_SCRIPT Vector3& operator*=(float s) { return *this = *this * s; }
    NO_SCRIPT Vector3& operator/=(float s) { return *this = *this / s; }
    // The index is not checked: anything but 0 and 1 means z.
    NO_SCRIPT float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    NO_SCRIPT float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

struct Vector4 {
    SAVED float x = 0;
    SAVED float y = 0;
    SAVED float z = 0;
    SAVED float w = 0;

    static Vector4 Zero() { return {}; }
    static Vector4 One() { return {1, 1, 1, 1}; }
    // Drops w without dividing by it. For a projected point use Matrix4x4::MultiplyPoint, which
    // divides.
    Vector3 XYZ() const { return {x, y, z}; }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Math::Clamp01(t); }

    Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    bool operator==(Vector4 v) const { return Dot(*this - v, *this - v) < 1e-10f; }
    NO_SCRIPT float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    NO_SCRIPT float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
};

// These allow the scalar on the left for Vector2 and Vector3; a Vector4 takes it only on the
// right.
inline Vector2 operator*(float s, Vector2 v) { return v * s; }
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation, expected to have length 1. The default w of 1 makes a default-constructed value the
// identity, whereas four zeros are no rotation at all.
struct Quaternion {
    SAVED float x = 0;
    SAVED float y = 0;
    SAVED float z = 0;
    SAVED float w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The identity for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Each from 0 to 360.
    PROPERTY Vector3 EulerAngles() const;
    // The identity if it has no length.
    PROPERTY Quaternion Normalized() const;

    // Only the conjugate, which is the inverse just for length 1. For other lengths the product
    // with `q` has the squared length as its w instead of 1, so normalise first.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    // These all take the short way.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float degrees);

    // `q` first, then this.
    Quaternion operator*(Quaternion q) const;
    Vector3 operator*(Vector3 v) const;
    // A quaternion and its negation are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so this limit accepts rotations up to
    // about 0.16 degrees apart. Both sides must have length 1.
    bool operator==(Quaternion q) const { return std::abs(Dot(*this, q)) > 0.999999f; }
};

// Channels from 0 to 1.
struct Color {
    SAVED float r = 0;
    SAVED float g = 0;
    SAVED float b = 0;
    SAVED float a = 1;

    // With three values given, alpha keeps its default of 1, so these colours are opaque; Clear()
    // has to pass its 0.
    static Color White() { return {1, 1, 1}; }
    static Color Black() { return {0, 0, 0}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static Color Red() { return {1, 0, 0}; }
    static Color Green() { return {0, 1, 0}; }
    static Color Blue() { return {0, 0, 1}; }
    static Color Yellow() { return {1, 0.92f, 0.016f}; }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVector() const { return {r, g, b, a}; }
    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
    static Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

    // Arithmetic does not clamp and includes alpha: Red() + White() is (2, 1, 1, 2).
    Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Fades as well as darkens, because alpha is scaled too. Follow with WithAlpha to keep the
    // opacity.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Uses the tolerance of Vector4. One step of a Color32 channel is about 0.0039, far above
    // 1e-5, so neighbouring byte values still differ.
    bool operator==(Color c) const { return ToVector() == c.ToVector(); }
};

// One byte per channel, and opaque black by default like Color. Its comparison is exact.
struct Color32 {
    SAVED uint8_t r = 0;
    SAVED uint8_t g = 0;
    SAVED uint8_t b = 0;
    SAVED uint8_t a = 255;

    static Color32 From(Color color);
    // Divides by 255 rather than 256, so that 255 becomes exactly 1.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

// (x, y) is the lower left corner.
struct Rect {
    SAVED float x = 0;
    SAVED float y = 0;
    SAVED float width = 0;
    SAVED float height = 0;

    // The corners are not sorted. If `max` is below `min` the size turns negative, and Contains is
    // then false for every point.
    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    PROPERTY Vector2 Min() const { return {x, y}; }
    PROPERTY Vector2 Max() const { return {x + width, y + height}; }
    PROPERTY Vector2 Size() const { return {width, height}; }
    PROPERTY Vector2 Center() const { return Min() + Size() / 2; }
    PROPERTY float XMax() const { return x + width; }
    PROPERTY float YMax() const { return y + height; }

    // The upper and right edges lie outside.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    // All four tests are strict, so rectangles that merely share an edge do not overlap: one from
    // 0 to 1 and one from 1 to 2 are apart. One without size can still overlap when it lies
    // strictly inside, although it contains no point.
    bool Overlaps(Rect other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    // Exact, unlike the vectors: the same rectangle computed in two ways may compare unequal by a
    // rounding error.
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    // Of length 1.
    Vector3 direction;

    // `distance` is a true length only while `direction` has length 1. Negative values give points
    // behind the origin.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
    SAVED Vector3 center;
    // Half the size.
    SAVED Vector3 extents;

    static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    // `min` must not exceed `max` on any axis, or the extents become negative.
    static Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    PROPERTY Vector3 Min() const { return center - extents; }
    PROPERTY Vector3 Max() const { return center + extents; }
    PROPERTY Vector3 Size() const { return extents * 2; }

    // Tests the point as a box without size, so whatever Intersects decides about touching faces
    // holds here too.
    bool Contains(Vector3 point) const { return Intersects({point, {}}); }
    bool Intersects(Bounds other) const;
    // Clamps each axis to the box on its own; a point inside comes back unchanged.
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(point, Max())); }
    // Grows the box through its corners. A default Bounds is a point at the origin, not an empty
    // box, so adding (4, 0, 0) to it gives centre (2, 0, 0) and extents (2, 0, 0). Start from the
    // first real point when the origin should not count.
    void Encapsulate(Vector3 point) { *this = MinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    void Encapsulate(Bounds other);
};

// The points p for which Dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal;
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);
    // Signed: positive on the side `normal` points to. With Up() and a distance of -2 the plane is
    // y = 2, and a point at y = 5 gives 3. It is a true distance only if the normal has length 1.
    float DistanceTo(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // Whether the ray meets the plane, and how far along.
    bool Raycast(Ray ray, float& along) const;
};

// Multiplies column vectors, and is stored by columns as OpenGL wants it.
struct Matrix4x4 {
    // Each group of four is a column, so the translation sits in m[12], m[13] and m[14]. Starts as
    // the identity.
    SAVED std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The empty braces for the rotation mean the identity, because Quaternion's w defaults to 1.
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }
    // OpenGL's projections: they look down -z, so a view matrix must flip z.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    // Takes the row first although storage runs by column: (0, 3) is m[12], the x translation. The
    // indices are not checked.
    NO_SCRIPT float& operator()(int row, int column) { return m[column * 4 + row]; }
    NO_SCRIPT float operator()(int row, int column) const { return m[column * 4 + row]; }
    Vector4 GetRow(int row) const;
    Vector4 GetColumn(int column) const;
    void SetRow(int row, Vector4 values);
    void SetColumn(int column, Vector4 values);

    // All zeros if there is none.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    // Divides by w, so it serves for projections too.
    Vector3 MultiplyPoint(Vector3 point) const {
        // The linear part first, then the translation, which MultiplyVector leaves out.
        const Vector3 moved = MultiplyVector(point) + Vector3{m[12], m[13], m[14]};
        // The bottom row. It is 0, 0, 0, 1 for moves, turns and scalings, which makes w exactly 1
        // and spares the division. A w of 0 has no finite point, so the undivided value is
        // returned rather than infinities.
        const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
        return w == 1 || w == 0 ? moved : moved / w;
    }
    // For directions and offsets: the translation and the bottom row are ignored. Surface normals
    // under uneven scale need the inverse transpose instead.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    // The box along the axes that holds the moved one.
    Bounds MultiplyBounds(Bounds bounds) const;

    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(Vector4 vector) const;
    // Exact on all 16 elements, so a matrix times its inverse seldom equals Identity() after
    // rounding.
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace kage
