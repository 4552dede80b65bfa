// The box round a skinned mesh's vertices as its bones bend them, worked out on the CPU as the GPU does, for tests of
// the bounds that the renderer keeps for a skinned body.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class Mesh;
class SceneTransform;

// `bones` are the transforms that the mesh's bone indexes name, as a skinned renderer holds them.
Bounds PosedBox(const Mesh& mesh, const List<Ref<SceneTransform>>& bones);
// How far on the ground the farthest of those vertices lies from `middle`, in metres.
float PosedReach(const Mesh& mesh, const List<Ref<SceneTransform>>& bones, Vector3 middle);

}  // namespace kage
