/*
 * Keeps one pointer in step with its jump point, frame by frame. OnFrame first settles whether the
 * pointer may show, folding it away by scale when it may not, and only then works on the label,
 * the place and the fade. Placement runs in the root's local space: the point's screen position is
 * converted, clamped to the edges, moved aside from blocks, plates and the player's body, and set
 * as the anchored position. A tap takes a path of its own, which checks the player's state, halts
 * his movement and sends the request.
 */
#include "unit/move/jump_pointer_renderer.h"

#include <cmath>

#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "config/social/contest_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "net/transport/game_command.h"
#include "ui/hud/body_sight.h"
#include "ui/hud/hud.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_event_listener.h"
#include "unit/move/move_component.h"
#include "unit/move/pointer_sight.h"
#include "unit/move/screen_edge.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

// The server's motion mode of the leap to a jump point.
constexpr int kLeapMode = 0x3400;
// The photo mode's panel, under which no pointer shows.
constexpr uint16_t kPhotoPanel = 2180;
// Above the player's feet: the mover's height and a little more, or this without a mover.
constexpr float kEyeAboveHeight = 0.5f;
constexpr float kEyeWithoutMover = 2.5f;

}  // namespace

// Any of these lookups may find nothing. The frame code tests the arrow, the label, the own
// transform and the group before it uses them, so a look without one of them still runs.
void JumpPointerRenderer::OnCreated() {
    if (const Ref<SceneTransform> arrow = Transform()->Find("Arrow")) mArrow = RectTransform::Of(arrow);
    if (const Ref<SceneTransform> text = Transform()->Find("Text"))
        mDistanceText = text->Object()->GetComponent<TextLabel>();
    GUIEventListener::Get(Object())->onClick = {this, &JumpPointerRenderer::OnJumpToPoint};
    mSelfTransform = Object()->GetComponent<RectTransform>();
    mGroup = Object()->GetComponent<CanvasGroup>();
}

void JumpPointerRenderer::OnDestroyed() {
    // The listener was handed a callback bound to this component, so the callback is emptied
    // before the component goes.
    if (const Ref<GUIEventListener> listener = Object()->GetComponent<GUIEventListener>()) listener->onClick = {};
}

// The frame code tolerates a missing canvas and then converts with no camera, but does nothing
// without a root.
void JumpPointerRenderer::SetCanvasAndRoot(Ref<RectTransform> root, Ref<Canvas> canvas) {
    mRoot = std::move(root);
    mCanvas = std::move(canvas);
}

float JumpPointerRenderer::GetDistance() const {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !mItem) return kNoPlayerDistance;
    return Vector3::Distance(player->Position(), mItem->Position);
}

bool JumpPointerRenderer::InCamera() const {
    const Ref<Camera> camera = GameCamera();
    if (!camera || !mItem) return false;
    const Vector3 view = camera->WorldToViewportPoint(mItem->Position);
    // Viewport coordinates run from 0 to 1 across the view, and the borders count as inside. A
    // point behind the camera can project into the same square, so its depth has to be tested too.
    return view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1 && view.z > 0;
}

bool JumpPointerRenderer::IsBehindCollision() {
    const Ref<RoleObject> player = LocalPlayer();
    if (!GameCamera() || !player || !mItem) return false;
    float eye = kEyeWithoutMover;
    // With a controller 1.8 high the ray starts 2.3 above the feet.
    if (player->MoveComponent && player->MoveComponent->CharacterCtrl)
        eye = player->MoveComponent->CharacterCtrl->Height() + kEyeAboveHeight;
    const Vector3 from = player->Position() + Vector3{0, eye, 0};
    // The ray aims mOffsetY above the point rather than at the surface that the point may rest on.
    mTempCheckPoint = mItem->Position + Vector3{0, mOffsetY, 0};
    const Vector3 toward = mTempCheckPoint - from;
    const float length = toward.Magnitude();
    // A zero length has no direction, and the division below needs one.
    if (length <= 0) return false;
    RayHit hit;
    // The ray is no longer than the way to the target, so that solids beyond it do not count.
    return Physics::Raycast({from, toward / length}, hit, length, SightBlockingMask());
}

bool JumpPointerRenderer::IsInRange() const {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !mItem) return false;
    const Vector3 at = player->Position();
    // Height is left out here, while the label shows the straight distance. A point 3 along x and
    // 4 along z away is at 5 however high it lies, and a MinRange of 5 would already exclude it.
    const float distance = Vector2::Distance({at.x, at.z}, {mItem->Position.x, mItem->Position.z});
    return distance > mItem->MinRange && distance < mItem->MaxRange;
}

bool JumpPointerRenderer::IsTakePhoto() const {
    const Ref<GUIManager> views = GUIManager::Instance();
    return views && views->HasView(kPhotoPanel);
}

// Folding only sets the scale to 0 and leaves the object active, so neither test is enough alone.
bool JumpPointerRenderer::Shows() const { return Object()->ActiveInHierarchy() && Transform()->LocalScale().x > 0; }

void JumpPointerRenderer::SetScale(float scale) {
    const Vector3 wanted{scale, scale, scale};
    // OnFrame asks for a scale on every frame that gets this far, so the transform is written only
    // on a change.
    if (Transform()->LocalScale() != wanted) Transform()->SetLocalScale(wanted);
}

void JumpPointerRenderer::OnFrame() {
    const Ref<RoleObject> player = LocalPlayer();
    const Ref<Camera> camera = GameCamera();
    // Without any one of these the pointer keeps the scale and place that it last had.
    if (!mRoot || !player || !camera || !mItem) return;
    const bool visible = !IsBehindCollision() && InCamera();
    const Ref<GUIManager> views = GUIManager::Instance();
    const bool story = views && (views->HasView("StoryPlotPanel") || views->HasView("SerialCGPanel"));
    // In the leap itself the disc would offer a leap that its tap refuses: it folds away until the player lands.
    const bool leaping = player->mMoveType == GameDefine::MoveType::FLY;
    // A fold skips the rest, so label, place and fade go stale while folded. The first frame that
    // unfolds the pointer refreshes them in the same call.
    if (!IsInRange() || !visible || IsTakePhoto() || story || leaping) return SetScale(0);
    SetScale(1);

    // Fractions are cut, not rounded: 12.9 metres reads as 12. mLastDistance starts at -1, which
    // no distance equals, so the first frame shown writes the label.
    const int metres = static_cast<int>(std::trunc(Vector3::Distance(player->Position(), mItem->Position)));
    if (metres != mLastDistance) {
        mLastDistance = metres;
        if (mDistanceText) mDistanceText->SetText(std::to_string(metres) + TextData::GetText("UI_bell_026"));
    }
    const Vector3 screen = camera->WorldToScreenPoint(mItem->Position);
    Vector2 local;
    mRoot->ScreenToLocal({screen.x, screen.y}, mCanvas ? mCanvas->WorldCamera() : nullptr, local);
    const Vector2 self = mSelfTransform ? mSelfTransform->Size() : Vector2{};
    const bool behind = camera->WorldToViewportPoint(mItem->Position).z < 0;
    // The player's own body is read before the disc as a plate is: a point just beyond him would lay the disc on him.
    List<Rect> kept = mPlates;
    // The body joins this frame's copy. Added to mPlates itself, it would stay there until the
    // panel's next refresh.
    if (const std::optional<Rect> body = PlayerBody(*camera, *player)) kept.Add(*body);
    const Vector2 placed = ClearOfBlocks(ClampToEdges(local, mRoot->Size(), self, behind), mRoot->Size(), self,
                                         mScreenBlocks, std::span<const Rect>(kept.begin(), kept.end()), kPlateRoom);
    if (mSelfTransform) mSelfTransform->SetAnchoredPosition(placed);
    // When UpAlong gives no turn, the arrow keeps its last one.
    if (const std::optional<Quaternion> turn = UpAlong(placed); turn && mArrow)
        mArrow->Transform()->SetLocalRotation(*turn);
    if (mGroup) {
        // The test uses the final place, since stepping aside may have found no clear one. The
        // list includes the player's body, so a pointer left over him fades as well.
        const float alpha = CoversAny(placed, self, kept) ? kOverPlateAlpha : 1;
        if (mGroup->Alpha() != alpha) mGroup->SetAlpha(alpha);
    }
}

std::optional<Rect> JumpPointerRenderer::PlayerBody(const Camera& camera, RoleObject& player) const {
    const Vector3 feet = player.Position();
    // A body whose model has not come yet stands as tall as a plate stands over a unit without a head point.
    Vector3 top = player.GetHeadPosition();
    if (top == Vector3::Zero()) top = feet + HUD::kDefaultOffset;
    const Ref<Camera> rootCamera = mCanvas ? mCanvas->WorldCamera() : nullptr;
    Vector2 low, high;
    const Vector3 feetOnScreen = camera.WorldToScreenPoint(feet), topOnScreen = camera.WorldToScreenPoint(top);
    // Depth is tested first because a point behind the camera has no meaningful screen position. A
    // head that is not above the feet on the screen, as in a view from overhead, leaves no box to
    // keep clear of.
    if (feetOnScreen.z <= 0 || topOnScreen.z <= 0 ||
        !mRoot->ScreenToLocal({feetOnScreen.x, feetOnScreen.y}, rootCamera, low) ||
        !mRoot->ScreenToLocal({topOnScreen.x, topOnScreen.y}, rootCamera, high) || high.y <= low.y)
        return std::nullopt;
    return BodyBox(low, high);
}

bool CoversAny(Vector2 placed, Vector2 selfSize, std::span<const Rect> plates) {
    // A rectangle is given by its low corner and size: a pointer of 40 by 20 centred at (100, 50)
    // becomes (80, 40, 40, 20).
    const Rect own{placed.x - selfSize.x / 2, placed.y - selfSize.y / 2, selfSize.x, selfSize.y};
    for (const Rect& plate : plates)
        if (own.Overlaps(plate)) return true;
    return false;
}

void JumpPointerRenderer::OnJumpToPoint(Ref<SceneObject> /*clicked*/) {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !mItem) return;
    // In any of these states the tap is dropped without a message, before the player's movement is
    // touched.
    if (player->mSocialActionId >= 1 || player->isCarryState() || player->mSitDownState || !player->SelfVisible ||
        player->mMoveType == GameDefine::MoveType::HANG || player->mMoveType == GameDefine::MoveType::FLY)
        return;
    // His own movement is halted before his position is read for the request. The leap does not
    // start here; this method only asks for it.
    if (const Ref<MoveComponent> mover = player->MoveComponent) {
        if (mover->IsMoving()) mover->StopAutoMove(true, true);
        if (mover->mIsFly) mover->StopJump();
    }
    GameCommand::SendFlyToServer(kLeapMode, mItem->Index, player->Position());
}

// Dropping mRoot is what stops OnFrame, which returns at its first test from then on. The arrow,
// label and own transform are looked up only in OnCreated, so setting a root again does not bring
// them back.
void JumpPointerRenderer::Destory() {
    mArrow = nullptr;
    mDistanceText = nullptr;
    mRoot = nullptr;
    mCanvas = nullptr;
    mSelfTransform = nullptr;
}

}  // namespace kage
