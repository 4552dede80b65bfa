// Modifiers that draw copies of a graphic, in one colour, behind it.
#pragma once

#include <span>

#include "engine/canvas/graphic.h"

namespace kage {

class DropShadow : public GeometryModifier {
public:
    SAVED Color EffectColor() const { return mColor; }
    void SetEffectColor(Color color);
    SAVED Vector2 EffectDistance() const { return mDistance; }
    void SetEffectDistance(Vector2 distance);

    NO_SCRIPT void Modify(CanvasGeometry& geometry) override;

protected:
    // One copy for each direction, which is a factor of the distance.
    void AddCopies(CanvasGeometry& geometry, std::span<const Vector2> directions) const;

private:
    Color mColor{0, 0, 0, 0.5f};
    Vector2 mDistance{1, -1};
};

class Outline final : public DropShadow {
public:
    NO_SCRIPT void Modify(CanvasGeometry& geometry) override;
};

}  // namespace kage
