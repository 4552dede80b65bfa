#include "base/math.h"

#include <algorithm>
#include <bit>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kage {
namespace {

constexpr float kTiny = 1e-5f;

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::mat4 ToGlm(const Matrix4x4& matrix) { return std::bit_cast<glm::mat4>(matrix.m); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
Matrix4x4 FromGlm(const glm::mat4& matrix) { return {std::bit_cast<std::array<float, 16>>(matrix)}; }

template <class Vector>
Vector NormalizedOf(Vector vector) {
    const float length = vector.Magnitude();
    return length > kTiny ? vector / length : Vector{};
}

template <class Vector>
Vector Towards(Vector from, Vector to, float step) {
    const float distance = Vector::Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

template <class Vector>
Vector Shortened(Vector vector, float most) {
    return vector.SqrMagnitude() > most * most ? vector.Normalized() * most : vector;
}

template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Value offset = from - to;
    const Value drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

// Rounding noise just below zero reads as 0, not as 360.
float FullCircleDegrees(double radians) {
    const float degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -0.0001f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

bool Math::Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Math::SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t)); }

float Math::MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

float Math::SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

float Math::DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float Math::MoveTowardsAngle(float from, float to, float step) {
    const float delta = DeltaAngle(from, to);
    return std::abs(delta) < step ? to : MoveTowards(from, from + delta, step);
}

Vector2 Vector2::Normalized() const { return NormalizedOf(*this); }
float Vector2::Angle(Vector2 a, Vector2 b) { return Vector3::Angle({a.x, a.y, 0}, {b.x, b.y, 0}); }
Vector2 Vector2::MoveTowards(Vector2 from, Vector2 to, float step) { return Towards(from, to, step); }
Vector2 Vector2::ClampMagnitude(Vector2 vector, float most) { return Shortened(vector, most); }

Vector3 Vector3::Normalized() const { return NormalizedOf(*this); }
Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float step) { return Towards(from, to, step); }
Vector3 Vector3::ClampMagnitude(Vector3 vector, float most) { return Shortened(vector, most); }

float Vector3::Angle(Vector3 a, Vector3 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    return lengths < 1e-15f ? 0 : std::acos(Math::Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * Math::kRadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    if (a == Zero() || b == Zero()) return Lerp(a, b, t);
    const Quaternion turn = Quaternion::Slerp({}, Quaternion::FromToRotation(a, b), t);
    return turn * a.Normalized() * Math::Lerp(a.Magnitude(), b.Magnitude(), t);
}

Vector3 Vector3::SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    return onto.SqrMagnitude() > 0 ? onto * (Dot(vector, onto) / onto.SqrMagnitude()) : Zero();
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    return axis == Vector3::Zero() ? Identity() : FromGlm(glm::angleAxis(glm::radians(degrees), ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
    return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double sinPitch = std::clamp(-basis[2].y, -1.0, 1.0);
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (std::abs(sinPitch) > 0.9999999) {
        return {sinPitch > 0 ? 90.0f : 270.0f, FullCircleDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    }
    return {FullCircleDegrees(std::asin(sinPitch)), FullCircleDegrees(std::atan2(basis[2].x, basis[2].z)),
            FullCircleDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kTiny ? Quaternion{x / length, y / length, z / length, w / length} : Identity();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    return a == b ? 0 : 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.0f)) * Math::kRadToDeg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    const float s = 1 - t;
    if (Dot(a, b) < 0) t = -t;
    return Quaternion{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float degrees) {
    const float angle = Angle(from, to);
    return angle == 0 ? to : SlerpUnclamped(from, to, std::min(1.0f, degrees / angle));
}

Quaternion Quaternion::operator*(Quaternion q) const { return FromGlm(ToGlm(*this) * ToGlm(q)); }

Vector3 Quaternion::operator*(Vector3 v) const { return std::bit_cast<Vector3>(ToGlm(*this) * ToGlm(v)); }

Color32 Color32::From(Color color) {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

bool Bounds::Intersects(Bounds other) const {
    const Vector3 gap = other.center - center;
    const Vector3 reach = other.extents + extents;
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

void Bounds::Encapsulate(Bounds other) {
    *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = normal.Normalized();
    return {normal, -Vector3::Dot(normal, point)};
}

bool Plane::Raycast(Ray ray, float& along) const {
    const float approach = Vector3::Dot(normal, ray.direction);
    along = approach == 0 ? 0 : -DistanceTo(ray.origin) / approach;
    return along > 0;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 matrix = glm::mat4_cast(ToGlm(rotation));
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = {ToGlm(position), 1};
    return FromGlm(matrix);
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float top = near * std::tan(glm::radians(verticalDegrees) / 2);
    return FromGlm(glm::frustum(-top * aspect, top * aspect, -top, top, near, far));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::ortho(left, right, bottom, top, near, far));
}

Vector4 Matrix4x4::GetRow(int row) const { return {m.at(row), m.at(row + 4), m.at(row + 8), m.at(row + 12)}; }

Vector4 Matrix4x4::GetColumn(int column) const { return Transposed().GetRow(column); }

void Matrix4x4::SetRow(int row, Vector4 values) {
    for (int column = 0; column < 4; ++column) m.at(column * 4 + row) = values[column];
}

void Matrix4x4::SetColumn(int column, Vector4 values) {
    for (int row = 0; row < 4; ++row) m.at(column * 4 + row) = values[row];
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::inverse(matrix));
}

Matrix4x4 Matrix4x4::Transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }

Bounds Matrix4x4::MultiplyBounds(Bounds bounds) const {
    Matrix4x4 absolute = *this;
    for (float& element : absolute.m) element = std::abs(element);
    return {MultiplyPoint(bounds.center), absolute.MultiplyVector(bounds.extents)};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

Vector4 Matrix4x4::operator*(Vector4 vector) const {
    return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(vector));
}

}  // namespace kage
