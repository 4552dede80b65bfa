/*
 * Lets the pointer drag a puzzle piece and asks the parent board on release whether it lies near
 * its home. Pressing raises the piece above its siblings, the start of a drag records the grab
 * offset, and each move keeps the piece inside the board. Pieces are locked on creation and take
 * no drags until UnLockImage is called. Positions are piece centres measured from the board's top
 * left corner, with y negative downwards.
 */
#include "quest/image_clip_oper.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "quest/picture_puzzle_main.h"

namespace kage {
namespace {

constexpr float kPlacedAlpha = 0.8f;

}  // namespace

void ImageClipOper::OnCreated() {
    CanvasComponent::OnCreated();
    const Ref<SceneTransform> parent = Transform()->Parent();
    if (parent) {
        m_PictruePuzzleMain = parent->Object()->GetComponent<PicturePuzzleMain>();
        mParentRect = parent->Object()->GetComponent<RectTransform>();
    }
    m_SelfRect = Rectangle();
    m_SelfName = Object()->Name();
    m_ImageComp = GetComponent<Image>();
    LockImage();
}

void ImageClipOper::OnDestroyed() {
    m_PictruePuzzleMain = nullptr;
    m_ImageComp = nullptr;
    mParentRect = nullptr;
}

void ImageClipOper::SetAlpha(float alpha) {
    if (!m_ImageComp) return;
    Color color = m_ImageComp->Color();
    color.a = alpha;
    m_ImageComp->SetColor(color);
}

void ImageClipOper::Freeze(float alpha) {
    LockImage();
    SetAlpha(alpha);
}

void ImageClipOper::LockImage() {
    if (m_ImageComp) m_ImageComp->hitTarget = false;
}

void ImageClipOper::UnLockImage() {
    if (m_ImageComp) m_ImageComp->hitTarget = true;
}

void ImageClipOper::RealAlpha() { SetAlpha(1); }

void ImageClipOper::GameOver() {
    m_InDrag = false;
    LockImage();
}

void ImageClipOper::OnPointerDown(PointerEvent&) { Transform()->SetAsLastSibling(); }

void ImageClipOper::OnBeginDrag(PointerEvent& event) {
    m_InDrag = true;
    mPressPosition = m_SelfRect->AnchoredPosition();
    Vector2 point;
    if (!mParentRect || !mParentRect->ScreenToLocal(event.position, event.PressCamera(), point)) return;
    // A drag that starts outside the board is cancelled here, and OnDrag then ignores its moves.
    if (mParentRect->ContainsScreenPoint(event.position, event.PressCamera()))
        m_ScreenOffset = point - mPressPosition;
    else
        m_InDrag = false;
}

void ImageClipOper::OnDrag(PointerEvent& event) {
    Vector2 point;
    if (!m_InDrag || !mParentRect || !mParentRect->ScreenToLocal(event.position, event.PressCamera(), point)) return;
    // A piece at (200, -100) grabbed at (210, -95) has the offset (10, 5); moving the pointer to
    // (250, -95) puts it at (240, -100), without a jump to the pointer.
    Vector2 position = point - m_ScreenOffset;
    m_SelfRect->SetAnchoredPosition(position);
    const Vector2 size = m_SelfRect->Size();
    const Vector2 board = mParentRect->Size();
    bool corrected = false;
    // Half the size is kept clear at each edge. A piece 100 wide on a board 600 wide stays between
    // x 50 and 550.
    if (position.x - size.x / 2 < 0) {
        position.x = size.x / 2;
        corrected = true;
    } else if (position.x + size.x / 2 > board.x) {
        position.x = board.x - size.x / 2;
        corrected = true;
    }
    // The same for height: a piece 100 high on a board 400 high stays between y -50 and -350.
    if (position.y + size.y / 2 > 0) {
        position.y = -size.y / 2;
        corrected = true;
    } else if (position.y - size.y / 2 < -board.y) {
        position.y = size.y / 2 - board.y;
        corrected = true;
    }
    if (corrected) m_SelfRect->SetAnchoredPosition(position);
    mPressPosition = position;
}

void ImageClipOper::OnEndDrag(PointerEvent&) {
    m_InDrag = false;
    if (!m_PictruePuzzleMain) return;
    const Vector2 position = m_SelfRect->AnchoredPosition();
    if (!m_PictruePuzzleMain->ValidatePosition(m_SelfName, position)) return;
    const Vector2 home = m_PictruePuzzleMain->GetChildPosition(m_SelfName);
    m_SelfRect->SetAnchoredPosition(home);
    Freeze(kPlacedAlpha);
    // Has to follow Freeze: when this was the last piece, the board sets every piece to full
    // alpha, which a later Freeze would dim again.
    m_PictruePuzzleMain->ResetPositionFlag(m_SelfName, true, home);
}

}  // namespace kage
