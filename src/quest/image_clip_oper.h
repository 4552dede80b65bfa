// A piece of the picture puzzle: the player drags it inside the board, and it snaps home and locks when dropped
// close enough to where it belongs. A locked piece takes no pointer hits.
#pragma once

#include <string>

#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer_event.h"

namespace kage {

class Image;
class PicturePuzzleMain;
class RectTransform;

class ImageClipOper : public CanvasComponent, public PressHandler, public DragHandler {
public:
    // Locks the piece and shows it at that alpha.
    void Freeze(float alpha);
    void LockImage();
    void UnLockImage();
    void RealAlpha();
    // Ends any drag and locks the piece.
    void GameOver();

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Ref<PicturePuzzleMain> m_PictruePuzzleMain;
    std::string m_SelfName;
    Ref<RectTransform> m_SelfRect;
    bool m_InDrag = false;
    // From the piece's position to the grab point, in board space.
    Vector2 m_ScreenOffset;
    Ref<Image> m_ImageComp;
    Ref<RectTransform> mParentRect;
    Vector2 mPressPosition;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void SetAlpha(float alpha);
};

}  // namespace kage
