/*
 * Places a pointer for one unit each frame. The owner supplies the root, canvas and unit and sets
 * the show flag; OnFrame then either collapses the pointer or restores it, updates arrow and
 * distance, and moves it to the unit's screen position, clamped to the root. InCamera,
 * IsBehindCollision and GetDistance answer questions about the same unit and change nothing.
 */
#include "screens/main/direct_renderer.h"

#include <cmath>

#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/pointer_sight.h"
#include "unit/move/screen_edge.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

constexpr float kNoPlayerDistance = 1000;
// The ray aims a little above the unit's feet, so that the ground it stands on does not count.
constexpr float kAimAboveFeet = 0.05f;

}  // namespace

void DirectRenderer::OnCreated() {
    if (const Ref<SceneTransform> arrow = Transform()->Find("Arrow")) mArrow = RectTransform::Of(arrow);
    if (const Ref<SceneTransform> text = Transform()->Find("Text"))
        mDistanceText = text->Object()->GetComponent<TextLabel>();
    if (const Ref<SceneTransform> icon = Transform()->Find("lingdang_1"))
        mName = icon->Object()->GetComponent<GUISpriteName>();
    mSelfTransform = Object()->GetComponent<RectTransform>();
}

void DirectRenderer::SetCanvasAndRoot(Ref<RectTransform> root, Ref<Canvas> canvas) {
    mRoot = std::move(root);
    mCanvas = std::move(canvas);
}

void DirectRenderer::SetData(Ref<IUnitObject> unit) {
    mUnit = std::move(unit);
    if (!mUnit || !mName) return;
    switch (mUnit->NpcType) {
        case 18:
            return mName->SetSpriteName("lingdang_1");
        case 19:
            return mName->SetSpriteName("lingdang_2");
        case 20:
            return mName->SetSpriteName("lingdang_3");
        default:
            return;
    }
}

// Tests the unit's position as a single point and ignores walls in between. The depth test is
// needed because a point behind the camera can also project into the 0 to 1 range.
bool DirectRenderer::InCamera() const {
    const Ref<Camera> camera = GameCamera();
    if (!camera || !mUnit) return false;
    const Vector3 view = camera->WorldToViewportPoint(mUnit->Position());
    return view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1 && view.z > 0;
}

bool DirectRenderer::IsBehindCollision() const {
    const Ref<Camera> camera = GameCamera();
    if (!camera || !mUnit) return false;
    const Vector3 from = camera->Transform()->Position();
    const Vector3 toward = mUnit->Position() + Vector3{0, kAimAboveFeet, 0} - from;
    const float length = toward.Magnitude();
    // A unit at the camera's own position gives no direction, and the division below would be by
    // zero.
    if (length <= 0) return false;
    RayHit hit;
    // The ray ends at the aim point, so things beyond the unit don't count as hiding it.
    return Physics::Raycast({from, toward / length}, hit, length, SightBlockingMask());
}

float DirectRenderer::GetDistance() const {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !mUnit) return kNoPlayerDistance;
    return Vector3::Distance(mUnit->Position(), player->Position());
}

void DirectRenderer::Destory() {
    mArrow = nullptr;
    mDistanceText = nullptr;
    mRoot = nullptr;
    mCanvas = nullptr;
    mSelfTransform = nullptr;
    mUnit = nullptr;
}

// Hides by scale and leaves the object active, so that OnFrame keeps running and can bring the
// pointer back. mHide spares writing the scale again each frame.
void DirectRenderer::Collapse() {
    if (mHide) return;
    Transform()->SetLocalScale({0, 0, 0});
    mHide = true;
}

void DirectRenderer::OnFrame() {
    const Ref<RoleObject> player = LocalPlayer();
    const Ref<Camera> camera = GameCamera();
    // Without a player, unit or camera the pointer stays just as the last frame left it.
    if (!player || !mUnit || !camera) return;
    if (!mInShowList) return Collapse();
    const Vector3 at = mUnit->Position();
    const float distance = Vector3::Distance(player->Position(), at);
    const bool inView = InCamera();
    // Both conditions are needed: a unit 4 away but off screen keeps its pointer, and so does one
    // in view 20 away.
    if (distance < kNearby && inView) return Collapse();
    if (mHide) {
        Transform()->SetLocalScale(Vector3::One());
        mHide = false;
    }
    // The arrow should be active exactly when the unit is out of view, so equal values mean that
    // it has to be switched.
    if (mArrow && mArrow->Object()->ActiveSelf() == inView) mArrow->Object()->SetActive(!inView);
    // The fraction is cut off, not rounded: 12.9 is written as 12, followed by the unit text.
    if (mDistanceText)
        mDistanceText->SetText(std::to_string(static_cast<int>(std::trunc(distance))) +
                               TextData::GetText("UI_bell_026"));
    if (!mRoot) return;
    const Vector3 screen = camera->WorldToScreenPoint(at);
    Vector2 local;
    mRoot->ScreenToLocal({screen.x, screen.y}, mCanvas ? mCanvas->WorldCamera() : nullptr, local);
    // A point behind the camera projects mirrored, so its screen position alone would mislead; the
    // flag tells ClampToEdges about it.
    const bool behind = camera->WorldToViewportPoint(at).z < 0;
    // The pointer's own size goes in with the root's; without its rect transform a default size is
    // used.
    const Vector2 placed =
        ClampToEdges(local, mRoot->Size(), mSelfTransform ? mSelfTransform->Size() : Vector2{}, behind);
    if (mSelfTransform) mSelfTransform->SetAnchoredPosition(placed);
    // A pointer at the very centre has no direction: its arrow keeps the last one.
    if (const std::optional<Quaternion> turn = UpAlong(placed); turn && mArrow)
        mArrow->Transform()->SetLocalRotation(*turn);
}

}  // namespace kage
