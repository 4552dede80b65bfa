// Widens the spacing of the letters of the text beside it. Only a line feed starts a new line here; wrapping does not.
#pragma once

#include "engine/canvas/graphic.h"

namespace kage {

class TextSpacing : public GeometryModifier {
public:
    // In the text's local units.
    SAVED float _textSpacing() const { return mSpacing; }
    void Set_textSpacing(float spacing) { mSpacing = spacing, Invalidate(); }

    NO_SCRIPT void Modify(CanvasGeometry& geometry) override;

private:
    float mSpacing = 1;
};

}  // namespace kage
