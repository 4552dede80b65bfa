#include "unit/move/round_bodies.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kage {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The widest turn, radians, that one side of the polygon round a body takes.
constexpr float kLongestSide = kPi / 4;
// A leg that comes no nearer a body's middle than its circle less this, metres, passes it: a side of the polygon
// touches the circle, and rounding must not make it cross again.
constexpr float kGrace = 1e-3f;
constexpr float kNoLength = 1e-4f;
// Metres within which a body's middle stands on a corner: its offset from the middle, a teammate's stop short of the
// spot or his mirror's lag, says nothing of the way out, which goes back toward where the walk comes from instead.
constexpr float kOnTheCorner = 0.3f;
// How much further out than the circle the polygon's sides stand, metres: a walker takes a corner as reached a little
// short of it (`MoveRules::kArrivalRadius`) and heads for the next from there, inside the side between them, by
// about 0.07 m on a loaded client.
constexpr float kCornerCut = 0.1f;
// Bends added to one leg at most, so that bodies packed close cannot keep a walk growing.
constexpr int kMostBends = 8;
// The sides of the polygon round each body of a block whose corners a way round the block may take.
constexpr int kBlockSides = 16;
// How far off the leg, metres, a way round a block may go: the route's corners were found over the navigation mesh,
// which holds the village's walls, and a way that goes further out than this crosses ground that it did not look at,
// where a wall may stand between two points that each lie on the mesh. Two or three boars across the way are gone
// round within it; a herd in a row that reaches farther is no way round.
constexpr float kFarthestAside = 4.0f;
// Metres between the points of a leg round a block that must lie on ground to walk.
constexpr float kGroundProbe = 0.5f;

Vector2 Flat(Vector3 point) { return {point.x, point.z}; }

float Wrap(float angle) {
    while (angle > kPi) angle -= 2 * kPi;
    while (angle <= -kPi) angle += 2 * kPi;
    return angle;
}

float AngleOf(Vector2 offset) { return std::atan2(offset.y, offset.x); }

// The point of the leg a-b nearest `centre`, as its share of the way along.
float NearestShare(Vector2 a, Vector2 b, Vector2 centre) {
    const Vector2 along = b - a;
    const float length = Vector2::Dot(along, along);
    if (length < kNoLength * kNoLength) return 0;
    return std::clamp(Vector2::Dot(centre - a, along) / length, 0.0f, 1.0f);
}

// Of the two tangents from `from` to the circle, the angle (about the centre) of the point it touches that lies
// nearer `toward`.
float TangentNear(Vector2 from, Vector2 centre, float radius, float toward) {
    const Vector2 offset = from - centre;
    const float spread = std::acos(std::clamp(radius / offset.Magnitude(), -1.0f, 1.0f));
    const float base = AngleOf(offset);
    const float first = base + spread, second = base - spread;
    return std::abs(Wrap(first - toward)) <= std::abs(Wrap(second - toward)) ? first : second;
}

// The corners of the polygon round the circle from the tangent of `a` to that of `b`, on the side that faces
// `side` (an angle about the centre), whose sides touch the circle.
List<Vector2> Round(Vector2 a, Vector2 b, Vector2 centre, float radius, float side) {
    const float start = TangentNear(a, centre, radius, side);
    const float end = TangentNear(b, centre, radius, side);
    float sweep = Wrap(end - start);
    const float toSide = Wrap(side - start);
    // The way round that passes the side, not the other.
    const bool passes = (toSide == 0) || (sweep != 0 && std::signbit(toSide) == std::signbit(sweep) &&
                                          std::abs(toSide) <= std::abs(sweep));
    if (!passes) sweep -= std::copysign(2 * kPi, sweep == 0 ? 1.0f : sweep);
    const int sides = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kLongestSide)));
    const float step = sweep / static_cast<float>(sides);
    const float reach = (radius + kCornerCut) / std::cos(step / 2) + kGrace;
    List<Vector2> points;
    for (int index = 0; index <= sides; ++index) {
        const float angle = start + step * static_cast<float>(index);
        points.Add(centre + Vector2{std::cos(angle), std::sin(angle)} * reach);
    }
    return points;
}

// Where the leg from `from`, outside the circle, to `to`, inside it, first meets the circle; from the middle out along
// `to`'s own offset where `from` is inside too, or along `from`'s where `to` stands on the middle: a teammate's spot
// that his report puts a few millimetres off his middle says nothing of a side, and the walker, who stands at his room
// or within it, stays on his own rather than walk round him.
std::optional<Vector2> Entry(Vector2 from, Vector2 to, Vector2 centre, float radius) {
    const Vector2 along = to - from, offset = from - centre;
    const float a = Vector2::Dot(along, along), b = 2 * Vector2::Dot(offset, along);
    const float c = Vector2::Dot(offset, offset) - radius * radius;
    if (c > 0 && a > kNoLength * kNoLength) {
        const float share = (-b - std::sqrt(std::max(b * b - 4 * a * c, 0.0f))) / (2 * a);
        return from + along * std::clamp(share, 0.0f, 1.0f);
    }
    Vector2 out = to - centre;
    if (out.Magnitude() < kOnTheCorner) out = offset;
    if (out.Magnitude() < kNoLength) return std::nullopt;
    return centre + out.Normalized() * radius;
}

Vector3 OnLeg(Vector2 point, Vector3 a, Vector3 b) {
    const float share = NearestShare(Flat(a), Flat(b), point);
    return {point.x, a.y + (b.y - a.y) * share, point.y};
}

float OffLeg(Vector2 a, Vector2 b, Vector2 point) {
    return Vector2::Distance(a + (b - a) * NearestShare(a, b, point), point);
}

// The circle that a leg from `from` to `to` keeps out of about `body`: its full circle, or, where a tip of the leg
// lies within it, the distance that the tip keeps; none (zero) where a tip stands in the body itself.
float CircleFor(const StandingBody& body, float full, Vector2 from, Vector2 to) {
    float radius = full;
    for (const Vector2 tip : {from, to}) {
        if (Vector2::Distance(tip, body.centre) < full - kGrace) {
            radius = std::min(radius, Vector2::Distance(tip, body.centre) - 2 * kGrace);
        }
    }
    return radius < body.radius ? 0 : radius;
}

// The shortest way from `from` to `to` round the block of bodies whose circles meet `first`'s, and each other's, as
// two boars that stand close across the way: over the corners of the polygons round each one's circle that lie on
// ground to walk, out of every body's circle and within `kFarthestAside` of the leg, by legs that keep out of every
// circle, lie on ground along their length and that `passes` takes: the corners between the two tips, where there is
// a block and such a way round it.
struct BlockWay {
    bool block = false;
    std::optional<List<Vector2>> corners;
};
BlockWay RoundBlock(Vector2 from, Vector2 to, const StandingBody& first, std::span<const StandingBody> bodies,
                    std::span<const float> circles, const std::function<bool(Vector2)>& ground,
                    const std::function<bool(Vector2, Vector2)>& passes) {
    const auto index = [&](const StandingBody& body) { return static_cast<size_t>(&body - bodies.data()); };
    std::vector<size_t> members{index(first)};
    for (size_t next = 0; next < members.size(); ++next) {
        const size_t member = members[next];
        for (size_t other = 0; other < bodies.size(); ++other) {
            if (circles[other] <= 0 || std::ranges::find(members, other) != members.end()) continue;
            if (Vector2::Distance(bodies[other].centre, bodies[member].centre) <= circles[other] + circles[member]) {
                members.push_back(other);
            }
        }
    }
    if (members.size() < 2) return {};
    const auto outOfAll = [&](Vector2 point) {
        for (size_t body = 0; body < bodies.size(); ++body) {
            if (Vector2::Distance(point, bodies[body].centre) < circles[body] - kGrace) return false;
        }
        return true;
    };
    const auto legClear = [&](Vector2 a, Vector2 b) {
        for (size_t body = 0; body < bodies.size(); ++body) {
            if (circles[body] > 0 && OffLeg(a, b, bodies[body].centre) < circles[body] - kGrace) return false;
        }
        return true;
    };
    const auto onGround = [&](Vector2 a, Vector2 b) {
        const float length = Vector2::Distance(a, b);
        const int probes = static_cast<int>(length / kGroundProbe);
        for (int probe = 1; probe <= probes; ++probe) {
            if (!ground(a + (b - a) * (static_cast<float>(probe) / static_cast<float>(probes + 1)))) return false;
        }
        return !passes || passes(a, b);
    };
    std::vector<Vector2> nodes{from, to};
    const float turn = 2 * kPi / kBlockSides;
    for (const size_t member : members) {
        const float reach = (circles[member] + kCornerCut) / std::cos(turn / 2) + kGrace;
        for (int side = 0; side < kBlockSides; ++side) {
            const float angle = turn * static_cast<float>(side);
            const Vector2 point = bodies[member].centre + Vector2{std::cos(angle), std::sin(angle)} * reach;
            if (OffLeg(from, to, point) <= kFarthestAside && outOfAll(point)) nodes.push_back(point);
        }
    }
    // The ground is asked for as little as may be, each ask costing a search of the mesh: a corner once it is
    // reached, and the legs of a way once it is found, where one that leaves the ground is struck out and the way
    // sought again.
    enum class Ground : char { Unknown, On, Off };
    std::vector<Ground> cornerGround(nodes.size(), Ground::Unknown);
    cornerGround[0] = cornerGround[1] = Ground::On;
    std::vector<std::pair<size_t, size_t>> struckOut;
    const auto struck = [&](size_t p, size_t q) {
        return std::ranges::find(struckOut, std::pair{std::min(p, q), std::max(p, q)}) != struckOut.end();
    };
    constexpr float kNone = std::numeric_limits<float>::infinity();
    // A way that leaves the ground more often than this is given up.
    constexpr int kMostTries = 6;
    for (int tries = 0; tries < kMostTries; ++tries) {
        std::vector<float> way(nodes.size(), kNone);
        std::vector<size_t> before(nodes.size(), 0);
        std::vector<bool> settled(nodes.size(), false);
        way[0] = 0;
        for (;;) {
            size_t at = nodes.size();
            for (size_t node = 0; node < nodes.size(); ++node) {
                if (!settled[node] && way[node] < kNone && (at == nodes.size() || way[node] < way[at])) at = node;
            }
            if (at == nodes.size() || at == 1) break;
            settled[at] = true;
            if (cornerGround[at] == Ground::Unknown) cornerGround[at] = ground(nodes[at]) ? Ground::On : Ground::Off;
            if (cornerGround[at] == Ground::Off) continue;
            for (size_t node = 1; node < nodes.size(); ++node) {
                if (settled[node] || cornerGround[node] == Ground::Off) continue;
                const float through = way[at] + Vector2::Distance(nodes[at], nodes[node]);
                if (through >= way[node] || !legClear(nodes[at], nodes[node]) || struck(at, node)) continue;
                way[node] = through;
                before[node] = at;
            }
        }
        if (way[1] == kNone) return {true};
        bool whole = true;
        for (size_t node = 1; node != 0; node = before[node]) {
            if (!onGround(nodes[before[node]], nodes[node])) {
                struckOut.emplace_back(std::min(node, before[node]), std::max(node, before[node]));
                whole = false;
            }
        }
        if (!whole) continue;
        List<Vector2> corners;
        for (size_t node = before[1]; node != 0; node = before[node]) corners.Insert(0, nodes[node]);
        if (corners.IsEmpty()) return {true};
        return {true, std::move(corners)};
    }
    return {true};
}

}  // namespace

List<Vector3> RoundBodies(const List<Vector3>& corners, std::span<const StandingBody> bodies, float room,
                          const std::function<bool(Vector3)>& walkable,
                          const std::function<bool(Vector3, Vector3)>& passable) {
    if (corners.Count() < 2 || bodies.empty()) return corners;
    const auto circle = [&](const StandingBody& body) { return body.radius + body.room + room; };
    const auto inside = [&](Vector2 point, const StandingBody& body) {
        return Vector2::Distance(point, body.centre) < circle(body) - kGrace;
    };

    std::deque<Vector3> ahead(corners.begin() + 1, corners.end());
    // A corner on the way that lies in a body, as where a route turns round the pond beside the crate, out of it
    // straight from its middle, so that the legs on either side may go round it.
    for (size_t index = 0; index + 1 < ahead.size(); ++index) {
        Vector3& corner = ahead[index];
        for (const StandingBody& body : bodies) {
            if (!inside(Flat(corner), body)) continue;
            Vector2 out = Flat(corner) - body.centre;
            if (out.Magnitude() < kOnTheCorner) out = Flat(index == 0 ? corners[0] : ahead[index - 1]) - body.centre;
            if (out.Magnitude() < kNoLength) continue;
            const Vector2 moved = body.centre + out.Normalized() * (circle(body) + kGrace);
            const Vector3 candidate{moved.x, corner.y, moved.y};
            if (walkable(candidate)) corner = candidate;
        }
    }
    // The end out of any body that it lies in, where the last leg meets it.
    Vector3& end = ahead.back();
    const Vector3 before = ahead.size() > 1 ? ahead[ahead.size() - 2] : corners[0];
    for (const StandingBody& body : bodies) {
        if (!inside(Flat(end), body)) continue;
        const std::optional<Vector2> moved = Entry(Flat(before), Flat(end), body.centre, circle(body) + kGrace);
        if (!moved) continue;
        const Vector3 candidate{moved->x, end.y, moved->y};
        if (walkable(candidate)) end = candidate;
    }

    List<Vector3> walk;
    walk.Add(corners[0]);
    int bends = 0;
    int legsLeft = static_cast<int>(ahead.size());
    while (!ahead.empty()) {
        const Vector3 a = walk.Last(), b = ahead.front();
        const Vector2 from = Flat(a), to = Flat(b);
        // The first body that the leg crosses, from where it starts, and the circle that it goes round. A walker
        // already within the circle, as one whose walk cut a corner of the way round, goes round at the distance
        // he keeps, so that a walk asked for again from there still passes the body; one in the body itself walks
        // out of it straight.
        const StandingBody* first = nullptr;
        float firstShare = 2, firstRadius = 0;
        for (const StandingBody& body : bodies) {
            float radius = circle(body);
            for (const Vector2 tip : {from, to}) {
                if (inside(tip, body)) radius = Vector2::Distance(tip, body.centre) - 2 * kGrace;
            }
            if (radius < body.radius) continue;
            const float share = NearestShare(from, to, body.centre);
            const Vector2 nearest = from + (to - from) * share;
            if (Vector2::Distance(nearest, body.centre) >= radius - kGrace || share >= firstShare) continue;
            first = &body;
            firstShare = share;
            firstRadius = radius;
        }
        std::optional<List<Vector3>> bent;
        if (first && bends < kMostBends) {
            const Vector2 nearest = from + (to - from) * firstShare;
            Vector2 side = nearest - first->centre;
            if (side.Magnitude() < kNoLength) side = Vector2{-(to - from).y, (to - from).x};
            // The side that the leg leans to first, then the other where that is no ground to walk; and of the two,
            // first one whose corners keep out of the other bodies, so that a way round one body does not squeeze
            // between it and the next one beside it.
            const auto clearOfOthers = [&](const List<Vector3>& points) {
                return std::ranges::none_of(points, [&](Vector3 point) {
                    return std::ranges::any_of(
                        bodies, [&](const StandingBody& body) { return &body != first && inside(Flat(point), body); });
                });
            };
            // Where the leg as it is passes, so must a way round.
            const bool checkLegs = passable && passable(a, b);
            const auto legsPass = [&](const List<Vector3>& points) {
                if (!checkLegs) return true;
                Vector3 last = a;
                for (const Vector3 point : points) {
                    if (!passable(last, point)) return false;
                    last = point;
                }
                return passable(last, b);
            };
            for (const bool keepOut : {true, false}) {
                for (const float angle : {AngleOf(side), AngleOf(side) + kPi}) {
                    List<Vector3> points;
                    for (const Vector2 point : Round(from, to, first->centre, firstRadius, angle)) {
                        points.Add(OnLeg(point, a, b));
                    }
                    if (std::ranges::all_of(points, walkable) && (!keepOut || clearOfOthers(points)) &&
                        legsPass(points)) {
                        bent = std::move(points);
                        break;
                    }
                }
                if (bent) break;
                // No way round the first keeps out of the others: bodies whose circles meet, as two boars that
                // stand close across the way, leave none between them, and are gone round as one block. Where
                // there is no way round the block on the ground, the leg is left as it is: a way round the first
                // into the next would only lead the walker into the pinch between them.
                if (keepOut) {
                    std::vector<float> circles;
                    circles.reserve(bodies.size());
                    for (const StandingBody& body : bodies) circles.push_back(CircleFor(body, circle(body), from, to));
                    const auto ground = [&](Vector2 point) { return walkable(OnLeg(point, a, b)); };
                    const auto passes = [&](Vector2 p, Vector2 q) {
                        return !checkLegs || passable(OnLeg(p, a, b), OnLeg(q, a, b));
                    };
                    const BlockWay round = RoundBlock(from, to, *first, bodies, circles, ground, passes);
                    if (round.corners) {
                        List<Vector3> points;
                        for (const Vector2 point : *round.corners) points.Add(OnLeg(point, a, b));
                        bent = std::move(points);
                    }
                    if (round.block) break;
                }
            }
        }
        if (bent) {
            ++bends;
            for (int index = bent->Count() - 1; index >= 0; --index) ahead.push_front((*bent)[index]);
            continue;
        }
        walk.Add(b);
        ahead.pop_front();
        // A corner of the walk as it came is reached: the next leg may bend as often again.
        if (static_cast<int>(ahead.size()) < legsLeft) {
            legsLeft = static_cast<int>(ahead.size());
            bends = 0;
        }
    }
    return walk;
}

bool CrossesBodies(const List<Vector3>& walk, std::span<const StandingBody> bodies, float room) {
    if (walk.Count() < 2) return false;
    const Vector2 start = Flat(walk[0]);
    for (const StandingBody& body : bodies) {
        const float full = body.radius + body.room + room;
        // One who starts within the circle keeps the distance that he starts at.
        const float radius = std::min(full, Vector2::Distance(start, body.centre) - 2 * kGrace);
        if (radius < body.radius) continue;
        for (int index = 1; index < walk.Count(); ++index) {
            if (OffLeg(Flat(walk[index - 1]), Flat(walk[index]), body.centre) < radius - kGrace) return true;
        }
    }
    return false;
}

Vector3 StandClear(Vector3 end, Vector2 centre, std::span<const StandingBody> others, float room, float slack,
                   float widest, const std::function<bool(Vector3)>& walkable, float firstSide) {
    const Vector2 offset = Flat(end) - centre;
    if (offset.Magnitude() < kNoLength) return end;
    const auto clearBy = [&](Vector2 point, float keep) {
        return std::ranges::none_of(others, [&](const StandingBody& body) {
            return Vector2::Distance(point, body.centre) < body.radius + body.room + keep - kGrace;
        });
    };
    if (clearBy(Flat(end), room)) return end;
    const auto clear = [&](Vector2 point) { return clearBy(point, room + slack); };
    const float base = AngleOf(offset), distance = offset.Magnitude(), side = firstSide < 0 ? -1.0f : 1.0f;
    for (float turn = kStandTurnStep; turn <= widest + kGrace; turn += kStandTurnStep) {
        for (const float angle : {base + side * turn, base - side * turn}) {
            const Vector2 point = centre + Vector2{std::cos(angle), std::sin(angle)} * distance;
            const Vector3 candidate{point.x, end.y, point.y};
            if (clear(point) && walkable(candidate)) return candidate;
        }
    }
    return end;
}

Vector3 StandInSight(Vector3 end, Vector2 centre, Vector2 from, float room, float widest,
                     const std::function<bool(Vector3)>& walkable, float sway) {
    const Vector2 offset = Flat(end) - centre;
    if (offset.Magnitude() < kNoLength || Vector2::Distance(Flat(end), from) < kNoLength) return end;
    // How far `centre` stands, on the ground, off the nearest of the lines through `point` that run along the leg from
    // `from`, turned by up to `sway` either way: none where one of them passes through him.
    const auto offLine = [&](Vector2 point) {
        const Vector2 along = point - from, toCentre = centre - point;
        if (along.Magnitude() < kNoLength) return 0.0f;
        const float apart = std::abs(AngleOf(toCentre) - AngleOf(along));
        const float turn = std::min(apart, 2 * kPi - apart);
        if (turn <= sway || turn >= kPi - sway) return 0.0f;
        return toCentre.Magnitude() * std::min(std::sin(turn - sway), std::sin(turn + sway));
    };
    if (offLine(Flat(end)) >= room - kGrace) return end;
    const float base = AngleOf(offset), distance = offset.Magnitude();
    for (float turn = kStandTurnStep; turn <= widest + kGrace; turn += kStandTurnStep) {
        for (const float angle : {base + turn, base - turn}) {
            const Vector2 point = centre + Vector2{std::cos(angle), std::sin(angle)} * distance;
            const Vector3 candidate{point.x, end.y, point.y};
            if (offLine(point) >= room - kGrace && walkable(candidate)) return candidate;
        }
    }
    return end;
}

Vector3 KeepOffBodies(Vector3 from, Vector3 to, std::span<const StandingBody> bodies, float room) {
    // A slide past one body may lead into the next: a few passes settle a walker between two, and one that still
    // ends in a circle stays where he is.
    constexpr int kPasses = 3;
    const Vector2 start = Flat(from);
    Vector2 end = Flat(to);
    const auto entersAny = [&](Vector2 point) {
        return std::ranges::any_of(bodies, [&](const StandingBody& body) {
            const float circle = body.radius + body.room + room;
            const float now = Vector2::Distance(point, body.centre);
            return now < circle - kGrace && now < Vector2::Distance(start, body.centre) - kGrace;
        });
    };
    for (int pass = 0; pass < kPasses && entersAny(end); ++pass) {
        for (const StandingBody& body : bodies) {
            const float circle = body.radius + body.room + room;
            const Vector2 step = end - start;
            const Vector2 offset = start - body.centre;
            if (step.Magnitude() < kNoLength || Vector2::Distance(end, body.centre) >= circle - kGrace) continue;
            Vector2 contact = start, rest = step;
            if (offset.Magnitude() >= circle) {
                const std::optional<Vector2> entry = Entry(start, end, body.centre, circle);
                if (!entry) continue;
                contact = *entry;
                rest = end - contact;
            } else if (offset.Magnitude() < kNoLength || Vector2::Dot(step, offset) >= 0) {
                continue;
            }
            const Vector2 normal = (contact - body.centre).Normalized();
            const Vector2 along = rest - normal * Vector2::Dot(rest, normal);
            end = contact + along;
        }
    }
    if (entersAny(end)) end = start;
    return {end.x, to.y, end.y};
}

void AddModelBodies(const SceneObject& model, std::vector<StandingBody>& bodies) {
    for (const Ref<SphereCollider>& ball : model.GetComponentsInChildren<SphereCollider>()) {
        if (ball->isTrigger || !ball->Enabled()) continue;
        const Vector3 scale = ball->Transform()->WorldScale();
        const Vector3 centre = ball->Transform()->TransformPoint(ball->Center());
        bodies.push_back({{centre.x, centre.z}, ball->Radius() * std::max(std::abs(scale.x), std::abs(scale.z))});
    }
    for (const Ref<BoxCollider>& box : model.GetComponentsInChildren<BoxCollider>()) {
        if (box->isTrigger || !box->Enabled()) continue;
        const Vector3 half = Vector3::Scale(box->Size(), box->Transform()->WorldScale()) * 0.5f;
        const Vector3 centre = box->Transform()->TransformPoint(box->Center());
        bodies.push_back({{centre.x, centre.z}, std::hypot(half.x, half.z)});
    }
}

float DrawnReach(const SceneObject& model, Vector3 middle) {
    float reach = 0;
    const auto hold = [&](const Matrix4x4& toWorld, const Bounds& box) {
        const Vector3 low = box.Min(), high = box.Max();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 at = toWorld.MultiplyPoint(
                {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
            reach = std::max(reach, std::hypot(at.x - middle.x, at.z - middle.z));
        }
    };
    for (const Ref<SkinnedMeshRenderer>& skin : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (skin->mesh) hold(skin->Transform()->LocalToWorld(), skin->mesh->bounds);
    }
    for (const Ref<MeshRenderer>& rigid : model.GetComponentsInChildren<MeshRenderer>()) {
        if (rigid->mesh) hold(rigid->Transform()->LocalToWorld(), rigid->mesh->bounds);
    }
    return reach;
}

}  // namespace kage
