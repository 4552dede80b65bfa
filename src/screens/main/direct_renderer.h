// A pointer at the edge of the screen that tracks one unit: its icon and distance over the unit while it is in view,
// at the edge of its root with an arrow toward it while it is not, and nothing while it is close and plainly seen.
// Its owner decides whether it may show at all.
#pragma once

#include "base/ref.h"
#include "engine/core/component.h"

namespace kage {

class Canvas;
class GUISpriteName;
class IUnitObject;
class RectTransform;
class TextLabel;

class DirectRenderer : public Component {
public:
    // Closer than this and in view, a unit needs no pointer.
    static constexpr float kNearby = 6;

    void SetCanvasAndRoot(Ref<RectTransform> root, Ref<Canvas> canvas);
    // Takes the unit's icon by its NPC type; other types keep the icon shown.
    void SetData(Ref<IUnitObject> unit);
    PROPERTY bool InShowList() const { return mInShowList; }
    void SetInShowList(bool shown) { mInShowList = shown; }
    bool InCamera() const;
    bool IsBehindCollision() const;
    // From the local player; 1000 without one, or without the unit.
    float GetDistance() const;
    Ref<IUnitObject> GetObject() const { return mUnit; }
    void Destory();

    Ref<RectTransform> mArrow;
    Ref<TextLabel> mDistanceText;
    Ref<RectTransform> mRoot;
    Ref<Canvas> mCanvas;
    Ref<RectTransform> mSelfTransform;
    Ref<IUnitObject> mUnit;
    bool mHide = false;
    bool mInShowList = false;
    Ref<GUISpriteName> mName;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Collapse();
};

}  // namespace kage
