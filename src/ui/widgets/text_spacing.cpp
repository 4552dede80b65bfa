/*
 * Shifts each letter's triangles sideways by a growing multiple of the spacing, so that the gaps
 * widen while the first letter of a line stays put.
 */
#include "ui/widgets/text_spacing.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"

namespace kage {

void TextSpacing::Modify(CanvasGeometry& geometry) {
    constexpr int kVerticesPerCharacter = 6;
    if (geometry.vertices.IsEmpty()) return;
    const Ref<TextLabel> label = GetComponent<TextLabel>();
    if (!label) return Log::Error("Missing Text component");

    List<CanvasVertex> triangles = geometry.Triangles();
    int vertex = 0;
    int column = 0;
    for (const char16_t character : ToUtf16(label->Text())) {
        // The cap covers a mesh with fewer vertices than the text calls for. At a spacing of 2,
        // the third letter of a line moves by 4.
        for (const int end = std::min(vertex + kVerticesPerCharacter, triangles.Count()); vertex < end; ++vertex)
            triangles[vertex].position.x += mSpacing * static_cast<float>(column);
        column = character == u'\n' ? 0 : column + 1;
    }
    geometry.SetTriangles(std::move(triangles));
}

}  // namespace kage
