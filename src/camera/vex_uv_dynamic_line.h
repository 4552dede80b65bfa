// Lines of effect templates cut into equal segments between two transforms, redrawn every frame while the game runs.
// The dynamic line's ends are set by whoever plays it; the static line may keep each end on a band with an offset.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class LineRenderer;

// The points of a line from `from` to `to`, cut in halves while the halved value stays at least `detail`; `into`
// receives each segment's start and then `to`. The depth of the cuts is capped, so a detail of 0 or less is safe.
NO_SCRIPT void SubdivideLine(Vector3 from, Vector3 to, float displacement, float detail, List<Vector3>& into);

class VexUVDynamicLine : public Component {
public:
    SAVED float detail = 1;
    SAVED float displacement = 2;
    SAVED Ref<SceneTransform> end;
    SAVED Ref<SceneTransform> start;
    Ref<LineRenderer> _lineRender;
    List<Vector3> _linePosList;
    // Not read.
    SAVED float mSpeed = 0.2f;

private:
    void OnCreated() override;
    void OnFrame() override;
};

class VexUVStaticLine : public Component {
public:
    SAVED float detail = 1;
    SAVED float displacement = 2;
    SAVED Ref<SceneTransform> end;
    SAVED Ref<SceneTransform> start;
    // Where the ends are kept each frame, plus their offsets, when set.
    SAVED Ref<SceneTransform> endBand;
    SAVED Ref<SceneTransform> startBand;
    SAVED Vector3 startOffset;
    SAVED Vector3 endOffset;
    Ref<LineRenderer> _lineRender;
    List<Vector3> _linePosList;
    SAVED float mSpeed = 0.2f;

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace kage
