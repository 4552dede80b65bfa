#include "ui/hud/hud.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "camera/camera_manager.h"
#include "common/client_event_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/bubble_room.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The overload that hears the mini-emoji event.
constexpr void (HUD::*kEmojiListener)(const Any&) = &HUD::ShowEmoji;

// A plate goes with what the camera shows of its unit: a unit whose model stands on a layer that the camera does not
// draw (a talk's focus leaves the players and the monsters out) takes its plate out of the picture too. A unit whose
// model has not come yet keeps its plate, as does a ground item, which has no unit.
bool Draws(const Camera& camera, const Ref<IUnitObject>& unit) {
    if (!unit || !unit->ModelObject) return true;
    return Layers::IsInMask(unit->ModelObject->Layer(), camera.cullingMask);
}

// What hides a unit from the camera: the houses, walls, trees and lanterns, and the ground.
int SceneryLayers() {
    static const int mask = Layers::Mask({"Build", "Ground"});
    return mask;
}

// Each new plate takes the next pass, so that a crowd's scenery tests fall on different view tests.
int gNextSceneryPass = 0;

// The camera's matrices and pixels as this frame's plates project their units' bodies with them: taken once a frame,
// as a crowd places hundreds of plates in one.
struct Lens {
    Matrix4x4 view;
    Matrix4x4 projection;
    Rect pixels;
};
const Lens& LensOfTheFrame(const Ref<Camera>& camera) {
    static Ref<Camera> taken;
    static int frame = -1;
    static Lens lens;
    if (taken != camera || frame != Time::FrameCount()) {
        taken = camera;
        frame = Time::FrameCount();
        lens = {camera->ViewMatrix(), camera->ProjectionMatrix(), camera->PixelRect()};
    }
    return lens;
}

// How far left and right the drawn pieces whose middles stand no higher than `below` reach on the screen, by
// `onScreen`, `right` the camera's right in the world: what each bone moves taken as the round body that it draws,
// the ellipsoid in the box round it, turned with that bone. A body seen from its side draws as narrow as it is deep,
// not as wide as a share of its height: a player side on, his shoulder towards the camera, drew a fifth of his height,
// and a box two fifths of it wide held the elder who stood half beside him. Nor does a round hat or trunk seen at a
// slant draw as wide as the corners of its box.
template <class Project>
std::optional<std::pair<float, float>> DrawnSides(const List<Ref<SkinnedMeshRenderer>>& pieces, Vector3 right,
                                                  float below, const Project& onScreen) {
    std::optional<std::pair<float, float>> sides;
    const auto reach = [&](const Matrix4x4& toWorld, const Bounds& box) {
        const Vector3 centre = toWorld.MultiplyPoint(box.center);
        if (centre.y > below) return;
        float across = 0;
        for (const Vector3 axis : {Vector3{box.extents.x, 0, 0}, {0, box.extents.y, 0}, {0, 0, box.extents.z}}) {
            const float along = Vector3::Dot(toWorld.MultiplyVector(axis), right);
            across += along * along;
        }
        const Vector3 half = right * std::sqrt(across);
        for (const Vector3 side : {centre - half, centre + half}) {
            const std::optional<Vector2> at = onScreen(side);
            if (!at) continue;
            sides = sides ? std::pair{std::min(sides->first, at->x), std::max(sides->second, at->x)}
                          : std::pair{at->x, at->x};
        }
    };
    for (const Ref<SkinnedMeshRenderer>& piece : pieces) {
        if (!piece || !piece->Object()->ActiveInHierarchy() || !piece->mesh) continue;
        const Mesh& mesh = *piece->mesh;
        const Matrix4x4& atRest = piece->Transform()->LocalToWorld();
        if (mesh.BoneBounds().IsEmpty() || piece->bones.IsEmpty()) {
            reach(atRest, mesh.bounds);
            continue;
        }
        for (int index = 0; index < mesh.BoneBounds().Count(); ++index) {
            const std::optional<Bounds>& moved = mesh.BoneBounds()[index];
            if (!moved) continue;
            const SceneTransform* bone = piece->bones.Get(index).Get();
            reach(bone ? bone->LocalToWorld() : atRest, bone ? *moved : mesh.bounds);
        }
    }
    return sides;
}

// Whether one of `panels` lies over `point`, in the plate root's units.
bool Covers(std::span<const Rect> panels, Vector2 point) { return UnderABlock(Rect{point.x, point.y, 1, 1}, panels); }

}  // namespace

bool InView(const Camera& camera, Vector3 point) {
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1 && viewport.z > 0;
}

float PlateHeightOverHead(float head, std::optional<float> crown, float below) {
    return crown ? std::min(head, *crown + below) : head;
}

bool BehindScenery(Vector3 eye, Vector3 head, Vector3 chest) {
    RayHit hit;
    return Physics::Linecast(eye, head, hit, SceneryLayers()) && Physics::Linecast(eye, chest, hit, SceneryLayers());
}

bool BeyondFarClip(const Camera& camera, Vector3 head, Vector3 chest) {
    // The depth along the camera's axis, which the far plane cuts, not the distance from the eye.
    const float far = camera.farClipPlane;
    return camera.WorldToViewportPoint(head).z > far && camera.WorldToViewportPoint(chest).z > far;
}

void HUD::OnCreated() {
    mSceneryPass = gNextSceneryPass++ % kSceneryTestPasses;
    mTransform = RectTransform::Of(Transform());
    if (const Ref<HUDManager> manager = HUDManager::Instance()) {
        parentRect = manager->HUDRoot();
        cameraDistance = manager->CameraDistance;
        funcIconDistance = manager->FuncIconDistance;
    }
}

void HUD::OnDestroyed() {
    if (mTransform) mTransform->SetParent(nullptr);
    mCanvasIns = nullptr;
    parentRect = nullptr;
    mOwner = nullptr;
    mTransform = nullptr;
    if (mListensForEmoji) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->RemoveEventListener(ClientEventDefine::SendMiniEmoji, {this, kEmojiListener});
        mListensForEmoji = false;
    }
}

void HUD::Init() {
    if (!mTransform || mTransform->Parent()) return;
    Store();
}

void HUD::Store() {
    if (!mTransform || mTransform->Parent()) return;
    if (!parentRect && HUDManager::Instance()) parentRect = HUDManager::Instance()->HUDRoot();
    if (!parentRect) return;
    mTransform->SetParent(parentRect, false);
    mTransform->SetLocalPosition({});
    mTransform->SetLocalScale(Vector3::One());
    mTransform->SetLocalRotation(Quaternion::Identity());
    mCanvasIns = Canvas::Nearest(parentRect);
    if (!mCanvasIns) return;
    if (const Ref<SceneObject> uiCamera = SceneObject::Find("UICamera")) {
        if (const Ref<Camera> camera = uiCamera->GetComponent<Camera>()) mCanvasIns->SetWorldCamera(camera);
    }
}

void HUD::BindOwner(Ref<SceneTransform> owner, HUDManager::HUDType type) {
    Init();
    // Every plate hears the mini emoji from its first use, whether it was first parented here or by the pool.
    if (!mListensForEmoji) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->AddEventListener(ClientEventDefine::SendMiniEmoji, {this, kEmojiListener});
            mListensForEmoji = true;
        }
    }
    mOwner = owner;
    hudType = type;
    if (type != HUDManager::ITEM && owner) ownerUnit = owner->Object()->GetComponent<IUnitObject>();
    // A new unit is judged afresh at the next view test.
    mWasInRange = false;
    mBehindScenery = false;
}

void HUD::InitHUD(Ref<SceneTransform> owner, std::string, int, int, HUDManager::HUDType type) {
    BindOwner(owner, type);
}

void HUD::InitHUD(Ref<SceneTransform> owner, std::string, int, HUDManager::HUDType type) { BindOwner(owner, type); }

void HUD::InitHUD(Ref<SceneTransform> owner, std::string, int64_t, std::string, HUDManager::HUDType type) {
    BindOwner(owner, type);
}

void HUD::Release() {
    FadeCut(false);
    SetBubbleAside(0);
    mShownBox.reset();
    mSpeakShow = false;
    mEmoticonShow = false;
    mOwner = nullptr;
    ownerUnit = nullptr;
    mName.clear();
}

void HUD::ShowChildrenStatus(bool val) {
    const Ref<HUDManager> manager = HUDManager::Instance();
    if (!manager) return;
    if (val) {
        manager->AddHud(this);
    } else {
        manager->RemoveHud(this);
    }
}

void HUD::ChangeTeam(HUDManager::HUDType type, bool) { hudType = type; }

float HUD::GetLength() const {
    if (!mOwner) return 0;
    const Ref<Camera> camera = GameCamera();
    const Vector3 from = camera ? camera->Transform()->Position() : Vector3::Zero();
    return Vector3::Distance(from, mOwner->Position());
}

std::optional<Rect> HUD::LinesBox() const {
    std::optional<Rect> box;
    for (const Ref<TextLabel>& line : ReadableLines()) {
        if (!line || !mTransform || !line->Object()->ActiveInHierarchy() || line->Text().empty()) continue;
        const Vector3 centre = mTransform->InverseTransformPoint(line->Transform()->Position());
        const Vector2 half =
            Vector2{std::min(line->PreferredSize(0), line->Rectangle()->LocalRect().width), line->PreferredSize(1)} / 2;
        const Vector2 low{centre.x - half.x, centre.y - half.y}, high{centre.x + half.x, centre.y + half.y};
        box =
            box ? Rect::MinMax(Vector2::Min(box->Min(), low), Vector2::Max(box->Max(), high)) : Rect::MinMax(low, high);
    }
    return box;
}

Rect HUD::ReadableBox() const {
    // A name line of the size the sample's plates give one word.
    constexpr Vector2 kLineRoom{120, 26};
    bool any = false;
    Vector2 least, most;
    const auto take = [&](Vector2 low, Vector2 high) {
        least = any ? Vector2{std::min(least.x, low.x), std::min(least.y, low.y)} : low;
        most = any ? Vector2{std::max(most.x, high.x), std::max(most.y, high.y)} : high;
        any = true;
    };
    if (const std::optional<Rect> lines = LinesBox()) take(lines->Min(), lines->Max());
    // A part as drawn, scaled as it is: one that a zero scale hides takes no room.
    const auto takePart = [&](const Ref<SceneObject>& part, float headroom) {
        const Ref<RectTransform> rect =
            part && mTransform && part->ActiveInHierarchy() ? RectTransform::Of(part->Transform()) : nullptr;
        if (!rect) return;
        const Rect own = rect->LocalRect();
        const Vector3 low = mTransform->InverseTransformPoint(rect->TransformPoint({own.x, own.y, 0}));
        const Vector3 high = mTransform->InverseTransformPoint(rect->TransformPoint({own.XMax(), own.YMax(), 0}));
        const Vector2 least{std::min(low.x, high.x), std::min(low.y, high.y)};
        const Vector2 most{std::max(low.x, high.x), std::max(low.y, high.y)};
        if (most.x > least.x && most.y > least.y) take(least, most + Vector2{0, headroom});
    };
    // Bars count only beside a line that reads: a plate whose name hides shows no bar worth keeping clear.
    if (any) {
        for (const Ref<SceneObject>& bar : ReadableBars()) takePart(bar, 0);
    }
    for (const Ref<SceneObject>& mark : ReadableMarks()) takePart(mark, kMarkHeadroom);
    if (!any) return Rect{-kLineRoom.x / 2, -kLineRoom.y / 2, kLineRoom.x, kLineRoom.y};
    return Rect::MinMax(least, most);
}

float HUD::BarsDrop() const {
    if (!mTransform) return 0;
    std::optional<float> linesFoot;
    for (const Ref<TextLabel>& line : ReadableLines()) {
        if (!line || !line->Object()->ActiveInHierarchy() || line->Text().empty()) continue;
        const float foot =
            mTransform->InverseTransformPoint(line->Transform()->Position()).y - line->PreferredSize(1) / 2;
        linesFoot = linesFoot ? std::min(*linesFoot, foot) : foot;
    }
    if (!linesFoot) return 0;
    std::optional<float> barsTop;
    for (const Ref<SceneObject>& bar : ReadableBars()) {
        const Ref<RectTransform> rect = bar && bar->ActiveInHierarchy() ? RectTransform::Of(bar->Transform()) : nullptr;
        if (!rect) continue;
        const Rect own = rect->LocalRect();
        const float low = mTransform->InverseTransformPoint(rect->TransformPoint({own.x, own.y, 0})).y;
        const float high = mTransform->InverseTransformPoint(rect->TransformPoint({own.XMax(), own.YMax(), 0})).y;
        if (high == low) continue;
        const float top = std::max(low, high);
        barsTop = barsTop ? std::max(*barsTop, top) : top;
    }
    return barsTop ? std::max(0.0f, *linesFoot - *barsTop) : 0;
}

List<Rect> HUD::ReadableParts() const {
    List<Rect> parts{ReadableBox()};
    const Ref<SceneObject> bubble = SpeechBubble();
    const Ref<RectTransform> rect =
        bubble && mTransform && bubble->ActiveInHierarchy() ? RectTransform::Of(bubble->Transform()) : nullptr;
    if (!rect) return parts;
    const Rect own = rect->LocalRect();
    const Vector3 low = mTransform->InverseTransformPoint(rect->TransformPoint({own.x, own.y, 0}));
    const Vector3 high = mTransform->InverseTransformPoint(rect->TransformPoint({own.XMax(), own.YMax(), 0}));
    parts.Add(Rect::MinMax({std::min(low.x, high.x) - mBubbleAside, std::min(low.y, high.y)},
                           {std::max(low.x, high.x) - mBubbleAside, std::max(low.y, high.y)}));
    return parts;
}

void HUD::SetBubbleAside(float aside) {
    if (aside == mBubbleAside) return;
    const Ref<SceneObject> bubble = SpeechBubble();
    const Ref<RectTransform> rect = bubble && mTransform ? RectTransform::Of(bubble->Transform()) : nullptr;
    const Ref<SceneTransform> parent = rect ? rect->Parent() : nullptr;
    if (!parent) return;
    // The step in the plate's units, as the bubble's parent measures it.
    const Vector3 from = parent->InverseTransformPoint(mTransform->TransformPoint({0, 0, 0}));
    const Vector3 to = parent->InverseTransformPoint(mTransform->TransformPoint({aside - mBubbleAside, 0, 0}));
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{to.x - from.x, to.y - from.y});
    mBubbleAside = aside;
}

void HUD::FadeCut(bool cut, bool bubbleCut, bool dimmed, float bodyShare) {
    List<Ref<SceneObject>> fade;
    const Ref<SceneObject> bubble = SpeechBubble();
    const bool speaking = bubble && bubble->ActiveInHierarchy();
    if (speaking && bubbleCut) fade.Add(bubble);
    if (cut) {
        if (speaking) {
            for (const Ref<TextLabel>& line : ReadableLines())
                if (line) fade.Add(line->Object());
            for (const Ref<SceneObject>& bar : ReadableBars())
                if (bar) fade.Add(bar);
            for (const Ref<SceneObject>& mark : ReadableMarks())
                if (mark) fade.Add(mark);
        } else {
            fade.Add(Object());
        }
    }
    for (const Ref<SceneObject>& part : mFadedParts) {
        if (!part || fade.Contains(part)) continue;
        if (const Ref<CanvasGroup> group = part->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    }
    for (const Ref<SceneObject>& part : fade) part->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
    // A speaker's words are read whatever his body: his plate keeps its strength, as it keeps its place.
    float strength = dimmed ? kDimmedAlpha : 1;
    if (!speaking && bodyShare < strength) strength = std::max(bodyShare, 0.f);
    if (fade.Contains(Object())) {
        strength = 1;
    } else if (strength < 1) {
        Object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(strength);
    } else if (mStrength < 1) {
        if (const Ref<CanvasGroup> group = Object()->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    }
    mStrength = strength;
    mFadedParts = std::move(fade);
}

bool HUD::GivesWayToLocalPlayer() const { return ownerUnit && ownerUnit->PlateGivesWayToPlayer(); }

void HUD::RaiseBubble(std::optional<int> order) {
    const Ref<SceneObject> bubble = SpeechBubble();
    if (!bubble) return;
    Ref<Canvas> canvas = bubble->GetComponent<Canvas>();
    if (!order) {
        if (canvas && canvas->overrideSorting) canvas->overrideSorting = false;
        return;
    }
    if (!canvas) {
        canvas = bubble->AddComponent<Canvas>();
        for (const Ref<Graphic>& graphic : bubble->GetComponentsInChildren<Graphic>(true)) graphic->hitTarget = false;
    }
    canvas->overrideSorting = true;
    if (canvas->SortingOrder() != *order) canvas->SetSortingOrder(*order);
}

void HUD::Lift(float lift, float aside) {
    if (mTransform) mTransform->SetAnchoredPosition(currPos + Vector2{aside, lift});
}

void HUD::OnLateFrame() {
    if (usePropertyShow) return;
    if (mOwner) {
        ChooseTarget();
        if (targetPos == Vector3::Zero()) targetPos = mOwner->Position() + offset;
    }
    PlaceOnScreen();
    const Ref<Camera> camera = GameCamera();
    if (Time::FrameCount() % kViewTestFrames == 0) {
        TestRange();
    } else if (camera && mTestedMask && camera->cullingMask != *mTestedMask) {
        // The camera has stopped or started drawing layers since the last view test: a talk's focus frames its speaker
        // and leaves the players and the monsters out of the picture in one frame. Their plates go with their bodies
        // in that frame: until the next view test they hung over the talk's picture where the bodies no longer were,
        // and the plates of those now behind the lens in its sky.
        TestRange(false);
    } else if (camera && SightMoved(*camera)) {
        // Between view tests only the scenery's answer is new: the rest of the test runs when it changes.
        const bool wasBehind = mBehindScenery;
        AskScenery(*camera);
        if (mBehindScenery != wasBehind) TestRange(false);
    }
}

void HUD::AskScenery(const Camera& camera) {
    const Vector3 head = SightHead();
    const Vector3 feet = mOwner->Position();
    mSceneryPass = 0;
    mAskedFrom = camera.Transform()->Position();
    mAskedHead = head;
    mBehindScenery = BehindScenery(mAskedFrom, head, feet + (head - feet) * kChestHeight);
}

Vector3 HUD::SightHead() const {
    const Vector3 feet = mOwner->Position();
    return targetPos == Vector3::Zero() ? feet + offset : targetPos;
}

bool HUD::SightMoved(const Camera& camera) const {
    // The local player's own plate never asks; one out of range asks as it comes in.
    if (!mWasInRange || !mOwner || hudType == HUDManager::ROLE) return false;
    return Vector3::Distance(camera.Transform()->Position(), mAskedFrom) + Vector3::Distance(SightHead(), mAskedHead) >=
           kSightStep;
}

void HUD::ChooseTarget() {
    if (hudType == HUDManager::ITEM) {
        targetPos = Vector3::Zero();
    } else if (ownerUnit) {
        targetPos = ownerUnit->GetHeadPosition();
    } else {
        ownerUnit = mOwner->Object()->GetComponent<IUnitObject>();
        if (ownerUnit && ownerUnit->DataObject) {
            UpdateGuild();
            targetPos = ownerUnit->GetHeadPosition();
        }
    }
}

void HUD::PlaceOnScreen() {
    const Ref<Camera> camera = GameCamera();
    if (!camera || !mCanvasIns || !parentRect || !mTransform) return;
    const Vector3 screen = camera->WorldToScreenPoint(targetPos);
    Vector2 local;
    if (!parentRect->ScreenToLocal({screen.x, screen.y}, mCanvasIns->EventCamera(), local)) return;
    std::optional<float> crownLocal;
    std::optional<Vector2> crownOnScreen;
    const std::optional<float> crown = CrownHeight();
    if (crown && screen.z > 0) {
        const Vector3 top = camera->WorldToScreenPoint({targetPos.x, *crown, targetPos.z});
        Vector2 at;
        if (top.z > 0 && parentRect->ScreenToLocal({top.x, top.y}, mCanvasIns->EventCamera(), at)) {
            crownLocal = at.y;
            crownOnScreen = Vector2{top.x, top.y};
        }
    }
    // The drawn body, from the feet to the crown, and the head and the chest that the lines of sight aim at, on the
    // screen itself: only compared with one another, they need no conversion to the plate root.
    const auto& [view, projection, pixels] = LensOfTheFrame(camera);
    const auto onScreen = [&](Vector3 point) -> std::optional<Vector2> {
        const Vector3 seen = view.MultiplyPoint(point);
        const Vector4 clip = projection * Vector4{seen.x, seen.y, seen.z, 1};
        if (clip.w == 0 || seen.z >= 0) return std::nullopt;
        return Vector2{pixels.x + (clip.x / clip.w + 1) / 2 * pixels.width,
                       pixels.y + (clip.y / clip.w + 1) / 2 * pixels.height};
    };
    const Vector3 feet = mOwner ? mOwner->Position() : targetPos;
    const std::optional<Vector2> foot = onScreen(feet);
    const std::optional<Vector2> chest = onScreen(feet + (targetPos - feet) * kChestHeight);
    mOnScreen = UnitOnScreen{std::nullopt, {screen.x, screen.y}, chest.value_or(Vector2{screen.x, screen.y})};
    const auto onRoot = [&](float share) {
        Vector2 placed;
        const Vector3 at = camera->WorldToScreenPoint(feet + (targetPos - feet) * share);
        return at.z > 0 && parentRect->ScreenToLocal({at.x, at.y}, mCanvasIns->EventCamera(), placed) ? placed : local;
    };
    mChestOnRoot = onRoot(kChestHeight);
    mHipsOnRoot = onRoot(kHipsHeight);
    // The body from the feet to the crown, as wide as its pieces draw it under its head and hat (kHeadShare): the
    // elder's hat is wider than his shoulders and any player's, and a nearer player who holds all of him below it
    // hides him, his hat over her head.
    if (crownOnScreen && foot && crownOnScreen->y > foot->y) {
        const Vector4 row = view.GetRow(0);
        const Vector3 right = Vector3{row.x, row.y, row.z}.Normalized();
        const float underTheHead = feet.y + (*crown - feet.y) * (1 - kHeadShare);
        std::optional<std::pair<float, float>> sides = DrawnSides(mCrownPieces, right, underTheHead, onScreen);
        if (!sides) sides = DrawnSides(mCrownPieces, right, *crown, onScreen);
        if (sides && sides->second > sides->first)
            mOnScreen.body = Rect::MinMax({sides->first, foot->y}, {sides->second, crownOnScreen->y});
    }
    mBodyOnRoot.reset();
    if (mOnScreen.body) {
        Vector2 low, high;
        if (parentRect->ScreenToLocal(mOnScreen.body->Min(), mCanvasIns->EventCamera(), low) &&
            parentRect->ScreenToLocal(mOnScreen.body->Max(), mCanvasIns->EventCamera(), high))
            mBodyOnRoot = Rect::MinMax(Vector2::Min(low, high), Vector2::Max(low, high));
    }
    // The lowest part of the plate, under its place, is what must clear the head.
    if (crownLocal && local.y > *crownLocal)
        local.y = PlateHeightOverHead(local.y, crownLocal, kOverCrown - ReadableBox().y);
    currPos = local;
    mTransform->SetAnchoredPosition(local);
}

void HUD::TestRange(bool onCadence) {
    const Ref<HUDManager> manager = HUDManager::Instance();
    const Ref<Camera> camera = GameCamera();
    const Ref<RoleObject> role = LocalPlayer();
    mTestedMask = camera ? std::optional(camera->cullingMask) : std::nullopt;
    // A unit is in view while its feet or its head are: a near camera that leaves the feet below the screen still
    // shows the unit, and its name over it.
    const bool inView = mOwner && camera && (InView(*camera, mOwner->Position()) || InView(*camera, targetPos));
    if (manager && CameraManager::Instance() && mOwner && camera && role && inView && Draws(*camera, ownerUnit)) {
        const float distance = Vector3::Distance(role->Object()->Transform()->Position(), mOwner->Position());
        const bool inRange = distance <= manager->CameraDistance;
        const bool cameIntoRange = inRange && !mWasInRange;
        mWasInRange = inRange;
        // The camera's sight is asked only of a unit in range, and hides its icon with its name.
        const bool seen =
            inRange ? !HiddenFromCamera(*camera, cameIntoRange, onCadence) && !OverControls(*manager) : true;
        if (inRange && seen) {
            if (!mShow) ActiveNameOnce();
            mShow = true;
            ShowChildrenStatus(true);
        } else {
            mShow = false;
            ShowChildrenStatus(false);
        }
        if (!hasFuncIcon) return;
        mIconShow = seen && distance <= manager->FuncIconDistance;
        ShowFuncIconStatus(mIconShow);
        return;
    }
    mWasInRange = false;
    mShow = false;
    mIconShow = false;
    ShowChildrenStatus(false);
    if (hasFuncIcon) ShowFuncIconStatus(false);
}

bool HUD::OverControls(const HUDManager& manager) {
    if (mShow) mShownBox = ReadableBox();
    // A plate whose unit speaks stays, for its words to be read: its bubble steps aside from the blocks or is drawn
    // over them (HUDManager::KeepBubblesClear).
    if (hudType == HUDManager::ROLE || mSpeakShow) return false;
    // One that steps aside is judged each frame where it finally stands (HUDManager::KeepPlatesWhole).
    if (StepsAsideFromBlocks()) return false;
    Rect box = mShownBox.value_or(ReadableBox());
    box.x += currPos.x;
    box.y += currPos.y;
    const auto spanOf = [](const List<Rect>& rects) { return std::span<const Rect>(rects.begin(), rects.end()); };
    if (UnderABlock(box, spanOf(manager.ControlBlocks))) return true;
    // A unit's plate under a panel while the unit's body shows beside it, from the hips up at least, steps aside from
    // it or under its edge, and is judged each frame where it finally stands (HUDManager::KeepLabelsClear,
    // KeepPlatesWhole); one whose unit the panels cover down to his legs goes with it. Both his chest and his hips
    // must lie under them: a runner at the screen's side with his head under the status block and his hips under
    // the quest tracker shows his chest between the two. A plate whose own place lies clear over the panel that
    // covers his head goes with his body in the same way.
    const std::span<const Rect> panels = spanOf(manager.PanelBlocks);
    if (!ownerUnit) return UnderABlock(box, panels);
    return (UnderABlock(box, panels) && Covers(panels, mChestOnRoot) && Covers(panels, mHipsOnRoot)) ||
           BodyUnder(panels);
}

bool HUD::HeadUnder(std::span<const Rect> panels) const {
    if (!mBodyOnRoot) return false;
    return Covers(panels, {mBodyOnRoot->Center().x, mBodyOnRoot->YMax() - mBodyOnRoot->height * kHeadShare / 2});
}

bool HUD::BodyUnder(std::span<const Rect> panels) const {
    return ownerUnit && HeadUnder(panels) && Covers(panels, mChestOnRoot) && Covers(panels, mHipsOnRoot);
}

bool HUD::HiddenFromCamera(const Camera& camera, bool cameIntoRange, bool onCadence) {
    if (!mOwner) return false;
    const Vector3 feet = mOwner->Position();
    const Vector3 head = SightHead();
    const Vector3 chest = feet + (head - feet) * kChestHeight;
    // A far clip brought in hides even the local player's own plate, with his body.
    if (BeyondFarClip(camera, head, chest)) return true;
    // The local player's own plate stays behind scenery: the camera keeps him in sight, and his name and bars are his
    // to read.
    if (hudType == HUDManager::ROLE) return false;
    // A view test's frame asks too where the line of sight has moved, as any other frame would: an answer from the
    // frame before would keep the plate on the wall, or off its unit, for a frame.
    if ((onCadence && ++mSceneryPass >= kSceneryTestPasses) || cameIntoRange || SightMoved(camera)) AskScenery(camera);
    return mBehindScenery;
}

std::optional<float> HUD::CrownHeight() {
    if (hudType == HUDManager::ITEM || !ownerUnit || !ownerUnit->ModelObject) return std::nullopt;
    if (mCrownModel != ownerUnit->ModelObject) {
        mCrownModel = ownerUnit->ModelObject;
        mCrownPieces = mCrownModel->GetComponentsInChildren<SkinnedMeshRenderer>(true);
    }
    std::optional<float> top;
    for (const Ref<SkinnedMeshRenderer>& piece : mCrownPieces) {
        if (!piece || !piece->Object()->ActiveInHierarchy() || !piece->mesh) continue;
        const float y = piece->WorldBounds().Max().y;
        top = top ? std::max(*top, y) : y;
    }
    // A body that reaches over its head point (a unit hung head down) keeps its plate at the head point.
    if (top && *top >= targetPos.y) return std::nullopt;
    return top;
}

void HUD::ShowFuncIconStatus(bool) {}
void HUD::ShowNpcState(int) {}
void HUD::ChangeNameColor(int) {}
void HUD::ChangeNameColorByProperty() {}
void HUD::UpdateShield(int) {}
void HUD::UpdateHp(int) {}
void HUD::UpdateMp(int, int) {}
void HUD::UpdateInfomation() {}
void HUD::UpdateHud(Ref<SceneTransform>, std::string, std::string) {}
void HUD::UpdateHudName(Ref<SceneTransform>, std::string) {}
void HUD::UpdateHudTaskFlag(Ref<SceneTransform>, std::string) {}
void HUD::IsLeader(bool, int) {}
void HUD::ShowEmoji(const Any&) {}

void HUD::ShowEmoji(bool show, std::string emoji) {
    if (!mEmoticon) return;
    for (const Ref<SceneTransform>& child : mEmoticon->Children()) {
        if (child->Object()->ActiveSelf()) child->Object()->SetActive(false);
    }
    const Ref<SceneObject> group = mEmoticon->Object();
    if (!group->ActiveSelf() && show) {
        mEmoticonShow = true;
        group->SetActive(true);
    } else if (!show && group->ActiveSelf()) {
        group->SetActive(false);
    }
    if (!show) {
        mEmoticonShow = false;
        return;
    }
    if (const Ref<SceneTransform> named = mEmoticon->Find(emoji)) named->Object()->SetActive(true);
}
void HUD::ChangeProperty(int) {}
void HUD::ChangeGuild(std::string, int) {}
void HUD::UpdateGuild() {}
void HUD::ChangeTitle() {}
void HUD::CurrentSpeakUI(std::string) {}
void HUD::SetBloodBarVisible(bool) {}
void HUD::SetHangState(bool) {}
void HUD::ActiveNameOnce() {}

bool EmbracedTogether(const IUnitObject& one, const IUnitObject& other) {
    const auto holds = [](const IUnitObject& holder, const IUnitObject& held) {
        return holder.mIsEmbrace() && held.mIsBeEmbrace() && held.linkObj && held.linkObj->target().Get() == &holder;
    };
    return &one != &other && (holds(one, other) || holds(other, one));
}

int HUDSort::Compare(Ref<HUD> x, Ref<HUD> y) {
    const float a = x->GetLength();
    const float b = y->GetLength();
    if (a > b) return -1;
    if (a < b) return 1;
    return 0;
}

}  // namespace kage
