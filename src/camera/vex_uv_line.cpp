/*
 * Turns the two ends of a line into evenly spaced points and hands them to a line renderer each
 * frame. Both components share the same cutting and drawing, and differ only in how their ends are
 * placed beforehand.
 */
#include "camera/vex_uv_dynamic_line.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/line_renderer.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

// 2^10 segments at most, whatever the detail.
constexpr int kMostCuts = 10;

void Cut(Vector3 from, Vector3 to, float value, float detail, int depth, List<Vector3>& into) {
    // With value 2 and detail 1 the cuts go 2, 1, 0.5: two levels, so four segments. A detail of 0
    // with a positive value stops at the depth cap.
    if (value < detail || value <= 0 || depth >= kMostCuts) {
        // Only the start is added, so neighbouring pieces do not repeat their shared point;
        // SubdivideLine adds the last one.
        into.Add(from);
        return;
    }
    const Vector3 middle = (from + to) * 0.5f;
    Cut(from, middle, value / 2, detail, depth + 1, into);
    Cut(middle, to, value / 2, detail, depth + 1, into);
}

void Draw(Vector3 from, Vector3 to, float displacement, float detail, List<Vector3>& points,
          const Ref<LineRenderer>& line) {
    points.Clear();
    SubdivideLine(from, to, displacement, detail, points);
    if (line) line->positions = points;
}

}  // namespace

void SubdivideLine(Vector3 from, Vector3 to, float displacement, float detail, List<Vector3>& into) {
    Cut(from, to, displacement, detail, 0, into);
    into.Add(to);
}

void VexUVDynamicLine::OnCreated() { _lineRender = Object()->GetComponent<LineRenderer>(); }

void VexUVDynamicLine::OnFrame() {
    if (GameTools::TimeScale() == 0 || !start || !end) return;
    Draw(start->Position(), end->Position(), displacement, detail, _linePosList, _lineRender);
}

void VexUVStaticLine::OnCreated() { _lineRender = Object()->GetComponent<LineRenderer>(); }

void VexUVStaticLine::OnFrame() {
    if (GameTools::TimeScale() == 0) return;
    // The ends move before they are read below, so the line follows its bands within the same
    // frame.
    if (startBand && start) start->SetPosition(startBand->Position() + startOffset);
    if (endBand && end) end->SetPosition(endBand->Position() + endOffset);
    if (!start || !end) return;
    Draw(start->Position(), end->Position(), displacement, detail, _linePosList, _lineRender);
}

}  // namespace kage
