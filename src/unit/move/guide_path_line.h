// A path drawn on a canvas as a row of dots, for the scripts that show the player a way: they hand it points in the
// canvas's space, add to it and clear it.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/canvas/graphic.h"

namespace kage {

class Texture;

// Each point a square dot of `width` units, with the whole texture on it.
class GuidePathDots : public Graphic {
public:
    Shared<Texture> texture;
    float width = 3;
    // The texture repeats this many times over a dot.
    float textureScale = 1;

    PROPERTY Shared<Texture> MainTexture() const override { return texture; }
    NO_SCRIPT const List<Vector2>& Points() const { return mPoints; }
    void SetPoints(List<Vector2> points);
    void AddPoint(Vector2 point);
    void Draw() { SetGeometryDirty(); }
    // Areas, in its own units, where no dot is drawn: the words of names that the path runs under, whose letters its
    // dots would break.
    NO_SCRIPT void SetLeftOut(const List<Rect>& areas);

protected:
    void BuildGeometry(CanvasGeometry& geometry) override;

private:
    List<Vector2> mPoints;
    List<Rect> mLeftOut;
};

class GuidePathLine : public Component {
public:
    SAVED Shared<Texture> LineTex;
    SAVED Color LineColor{1, 1, 1, 1};
    // Made by the first DrawnPath.
    Ref<GuidePathDots> pathLine;
    List<Vector2> Paths;
    bool IsFrist = true;

    void DrawnPath(const List<Vector2>& path);
    void AddPoint(Vector2 pos);
    void DrawnLine();
    void Clear();
    void MyStart();
    // Where the dots are left out, in this object's units (see GuidePathDots::SetLeftOut); kept for a line made later.
    NO_SCRIPT void SetLeftOut(const List<Rect>& areas);

private:
    List<Rect> mLeftOut;
};

}  // namespace kage
