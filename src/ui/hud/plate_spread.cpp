#include "ui/hud/plate_spread.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kage {
namespace {

// The parts placed so far, filed by the columns of the screen that they span, each column at least as wide as the
// widest part, so that a part looks only at those beside it. Lives for one spread.
class PlacedParts {
public:
    // Columns across all that `plates` and `keepClearOf` span, and no more of them than there are parts.
    PlacedParts(std::span<const List<Rect>> plates, std::span<const Rect> keepClearOf) {
        float left = std::numeric_limits<float>::infinity();
        float right = -left;
        float widest = 0;
        size_t count = keepClearOf.size();
        const auto take = [&](Rect part) {
            const float from = std::min(part.x, part.XMax()), to = std::max(part.x, part.XMax());
            if (!std::isfinite(from) || !std::isfinite(to)) return;
            left = std::min(left, from);
            right = std::max(right, to);
            widest = std::max(widest, to - from);
        };
        for (const Rect& kept : keepClearOf) take(kept);
        for (const List<Rect>& parts : plates) {
            count += parts.size();
            for (const Rect& part : parts) take(part);
        }
        if (right > left && widest > 0) {
            const float columns = std::clamp(std::floor((right - left) / widest), 1.0f, static_cast<float>(count));
            mLeft = left;
            mWidth = (right - left) / columns;
            mColumns.resize(static_cast<size_t>(columns));
        } else {
            mColumns.resize(1);
        }
        mParts.reserve(count);
        mSeen.reserve(count);
    }

    void Add(Rect part) {
        const int index = static_cast<int>(mParts.size());
        mParts.push_back(part);
        mSeen.push_back(0);
        const auto [first, last] = Span(part);
        for (int column = first; column <= last; ++column) mColumns[static_cast<size_t>(column)].push_back(index);
    }

    // Calls `visit(nearer, index)`, `index` counting the parts in the order they were added, once for each placed part
    // that `part` spans across the screen, or comes within `side` of, counting each part looked at in `looked`.
    template <class Visit>
    void ForEachBeside(Rect part, float side, int& looked, Visit visit) {
        ++mLook;
        part = Rect{part.x - side, part.y, part.width + 2 * side, part.height};
        const auto [first, last] = Span(part);
        for (int column = first; column <= last; ++column) {
            for (const int index : mColumns[static_cast<size_t>(column)]) {
                if (mSeen[static_cast<size_t>(index)] == mLook) continue;
                mSeen[static_cast<size_t>(index)] = mLook;
                ++looked;
                const Rect nearer = mParts[static_cast<size_t>(index)];
                // As Rect::Overlaps has it across.
                if (nearer.XMax() > part.x && nearer.x < part.XMax()) visit(nearer, index);
            }
        }
    }

private:
    // The first and last columns that `part` spans; one that is not a number stands in the first.
    std::pair<int, int> Span(Rect part) const {
        const int a = Column(part.x), b = Column(part.XMax());
        return {std::min(a, b), std::max(a, b)};
    }
    int Column(float x) const {
        const float at = (x - mLeft) / mWidth;
        const int last = static_cast<int>(mColumns.size()) - 1;
        if (!(at > 0)) return 0;
        if (at >= static_cast<float>(last)) return last;
        return static_cast<int>(at);
    }

    float mLeft = 0;
    float mWidth = 1;
    std::vector<Rect> mParts;
    std::vector<std::vector<int>> mColumns;
    // Of each part, the last look that has met it, so that one in two columns is met once.
    std::vector<int> mSeen;
    int mLook = 0;
};

// The lifts of the plate being placed at which one of its parts reaches into the room over a nearer part: more than
// `from` and less than `to`.
struct Meeting {
    float from;
    float to;
};

// The least step across the screen, either way, that takes every part of a plate lifted by `lift` clear of the
// placed parts that it meets, with the room over them that the spread keeps (`gap`, and `drop` more for its first
// part over a nearer plate's, the placed parts past the first `kept`) and `beside` to their sides; none if it would
// take the plate's first part (its name) off its own middle, the column of its unit's head, or carry a part out past
// one of the screen's `sides`.
std::optional<float> StepAside(PlacedParts& placed, const List<Rect>& parts, float lift, float gap, float drop,
                               int kept, float beside, ScreenSides sides, int& looked) {
    if (parts.Count() == 0) return std::nullopt;
    const float most = parts[0].width / 2;
    std::optional<float> best;
    for (const float way : {1.0f, -1.0f}) {
        float step = 0;
        // Each round moves past the nearest parts still met; a part passed is not met again the same way.
        for (int round = 0; round < 8 && std::abs(step) <= most; ++round) {
            float further = 0;
            for (int at = 0; at < parts.Count(); ++at) {
                Rect part = parts[at];
                part.x += step;
                part.y += lift;
                placed.ForEachBeside(part, beside, looked, [&](Rect nearer, int index) {
                    const float room = at == 0 && index >= kept ? gap + drop : gap;
                    if (!(nearer.y - part.YMax() < 0 && nearer.YMax() + room - part.y > 0)) return;
                    const float need = way > 0 ? nearer.XMax() + beside - part.x : part.XMax() - (nearer.x - beside);
                    further = std::max(further, need);
                });
            }
            if (!(further > 0)) {
                const bool outward = std::any_of(parts.begin(), parts.end(), [&](const Rect& part) {
                    return (step > 0 && part.XMax() + step > sides.right) || (step < 0 && part.x + step < sides.left);
                });
                if (!outward && (!best || std::abs(step) < std::abs(*best))) best = step;
                break;
            }
            step += way * further;
        }
    }
    return best;
}

}  // namespace

List<float> SpreadPlateParts(std::span<const List<Rect>> nearestFirst, float gap, float beside,
                             std::span<const Rect> keepClearOf, int* pairsTested, float reach,
                             std::span<const bool> staysShown, std::span<const float> barsDrop, List<float>* asides,
                             std::span<const bool> mayStepAside, ScreenSides sides) {
    PlacedParts placed(nearestFirst, keepClearOf);
    for (const Rect& kept : keepClearOf) placed.Add(kept);
    List<float> lifts;
    lifts.Reserve(static_cast<int>(nearestFirst.size()));
    std::vector<Meeting> meetings;
    int looked = 0;
    for (size_t plate = 0; plate < nearestFirst.size(); ++plate) {
        const List<Rect>& parts = nearestFirst[plate];
        meetings.clear();
        // Whether it meets a nearer plate, not only what is kept clear of (which a target's plate clears however far),
        // and whether it covers either where it stands.
        bool meetsAPlate = false;
        bool coversWhereItStands = false;
        const float drop = plate < barsDrop.size() ? barsDrop[plate] : 0;
        for (int at = 0; at < parts.Count(); ++at) {
            const Rect& part = parts[at];
            placed.ForEachBeside(part, beside, looked, [&](Rect nearer, int index) {
                // The part reaches into the room over the nearer one from where its top passes the nearer one's foot
                // until its own foot stands at the room over it. One wholly under it, room and all, is never met.
                // Only a nearer plate's name could take the bars for its own, not what is kept clear of.
                const bool aPlate = index >= static_cast<int>(keepClearOf.size());
                const float room = at == 0 && aPlate ? gap + drop : gap;
                const Meeting meeting{nearer.y - part.YMax(), nearer.YMax() + room - part.y};
                if (meeting.to > 0 && meeting.from < meeting.to) {
                    meetings.push_back(meeting);
                    meetsAPlate = meetsAPlate || aPlate;
                }
                coversWhereItStands = coversWhereItStands || part.Overlaps(nearer);
            });
        }
        std::sort(meetings.begin(), meetings.end(), [](const Meeting& a, const Meeting& b) { return a.from < b.from; });
        // The plate rises past each part that it meets, the lowest meeting first: past one, it meets none of those
        // before it again, since each of them began below where it stood and ended there or lower. It stops at the
        // first that begins at or above it, and so at the least lift that meets none.
        float lift = 0;
        for (const Meeting& meeting : meetings) {
            if (meeting.from >= lift) break;
            lift = std::max(lift, meeting.to);
        }
        // With room for steps aside, a plate stands at the least of the lifts up to that one, each meeting's top or
        // none, where a short step across clears the nearer ones: beside a nearer plate rather than over it, the name
        // of a unit beside another stays at his head.
        float aside = 0;
        const bool mustShow = plate < staysShown.size() && staysShown[plate];
        const bool steps = asides && (mayStepAside.empty() || (plate < mayStepAside.size() && mayStepAside[plate]));
        if (steps && lift > 0) {
            std::vector<float> lower{0};
            for (const Meeting& meeting : meetings)
                if (meeting.to < lift) lower.push_back(meeting.to);
            std::sort(lower.begin(), lower.end());
            const int kept = static_cast<int>(keepClearOf.size());
            for (const float at : lower) {
                if (const std::optional<float> step =
                        StepAside(placed, parts, at, gap, drop, kept, beside, sides, looked)) {
                    lift = at;
                    aside = *step;
                    break;
                }
            }
        }
        if (lift > reach && meetsAPlate && !mustShow) {
            // Too close to a nearer plate but covering none of it, it is better read where it stands than not at all.
            if (coversWhereItStands) {
                lifts.Add(kCrowdedOut);
                if (asides) asides->Add(0);
                continue;
            }
            lift = 0;
            aside = 0;
        }
        lifts.Add(lift);
        if (asides) asides->Add(aside);
        for (Rect part : parts) {
            part.x += aside;
            part.y += lift;
            placed.Add(part);
        }
    }
    if (pairsTested) *pairsTested = looked;
    return lifts;
}

List<float> SpreadPlates(std::span<const Rect> nearestFirst, float gap, float beside,
                         std::span<const Rect> keepClearOf) {
    List<List<Rect>> plates;
    plates.Reserve(static_cast<int>(nearestFirst.size()));
    for (const Rect& own : nearestFirst) plates.Add({own});
    return SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), gap, beside, keepClearOf);
}

}  // namespace kage
