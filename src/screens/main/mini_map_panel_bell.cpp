/*
 * Shows a bell event on the mini map for a limited time, as a red circle about its place and an
 * arrow at the window's edge while that place is out of view. OnBellEventInfo stores the record,
 * makes both items, requests the arrow's effect and sets the end time. UpdateArrow places the
 * items by the map's present offsets, so it has to run again after the map has scrolled.
 * CheckBellExpiry compares the end with the server's clock and hides both items. All of them share
 * mBell, and the two items are also entered among the panel's markers.
 */
#include <algorithm>

#include "config/activity/event_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "game_tools/game_tools.h"
#include "net/session/time_sync_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "screens/main/internal/mini_map_units.h"
#include "screens/main/mini_map_panel.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/move/screen_edge.h"

namespace kage {

using namespace mini_map;

namespace {

constexpr std::string_view kArrowEffect = "UI_XDT_arrow";
constexpr int kEffectOrderAbove = 10;
constexpr float kCircleScale = 0.82f;
constexpr int64_t kBellArrowKey = 1, kBellCircleKey = 2;
// Outside this box about the window's centre the circle is off the map, and the arrow shows inside the other.
constexpr float kOffAbove = 110, kOffSide = 120;
// The arrow's box is smaller than the one that decides whether the circle is off the map. A circle
// at x 100 is past the arrow's right limit of 80 but still counts as on the map, so no arrow
// shows.
constexpr float kArrowLeft = -75, kArrowRight = 80, kArrowTop = 63;

Ref<SceneObject> Child(const Ref<SceneObject>& object, int index) {
    if (!object || object->Transform()->ChildCount() <= index) return nullptr;
    return object->Transform()->GetChild(index)->Object();
}

// Reads 0 while there is no clock, and a running event whose end lies above 0 does not expire
// then.
int64_t ServerSecond() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    return clock ? clock->ServerNowSecond() : 0;
}

}  // namespace

// A record of another type, or a null one, is ignored. When both items exist already, a new record
// just replaces the stored one, and UpdateArrow reads it on its next run.
void MiniMapPanel::OnBellEventInfo(const Any& record) {
    const Shared<BellBornEventItem> bell = record.TryAs<Shared<BellBornEventItem>>().value_or(nullptr);
    if (!bell) return;
    mBell.bellData = bell;
    if (mBell.arrow && mBell.circle) return;
    if (!mMoveItem || !mWidgets.mask || !mWidgets.npcContent) return;
    const auto make = [this](const Ref<SceneTransform>& parent) {
        auto item = MakeShared<NpcItemMini>();
        item->gameObject = SceneObject::Instantiate(mMoveItem, parent);
        item->obj = Child(item->gameObject, 0);
        return item;
    };
    // The arrow hangs on the mask, which stays put, while the circle lies in the icon layer below
    // the map picture and moves along with it.
    mBell.arrow = make(mWidgets.mask->Transform());
    mBell.circle = make(mWidgets.npcContent->Transform());
    mBell.circle->area = true;
    // Scripts and the server cancel the bell's items as the markers 1 and 2.
    mMoveItems.Set(kBellArrowKey, mBell.arrow);
    mMoveItems.Set(kBellCircleKey, mBell.circle);
    const Ref<SceneObject> arrowIcon = mBell.arrow->obj;
    const Ref<Image> arrowImage = arrowIcon ? arrowIcon->GetComponent<Image>() : nullptr;
    if (const Ref<GUISpriteName> sprite = arrowIcon ? arrowIcon->GetComponent<GUISpriteName>() : nullptr)
        sprite->SetSpriteName("Main_BtnChatShift");
    if (arrowImage) {
        arrowImage->SetNativeSize();
        // The arrow's own picture is not drawn; the effect loaded below is what shows in its
        // place. The picture is still kept, since the circle takes its alpha from it.
        arrowImage->SetEnabled(false);
    }
    if (const Ref<SceneObject> circleIcon = mBell.circle->obj) {
        if (const Ref<GUISpriteName> sprite = circleIcon->GetComponent<GUISpriteName>())
            sprite->SetSpriteName("guangquan");
        circleIcon->Transform()->SetLocalScale({kCircleScale, kCircleScale, 1});
        if (const Ref<Image> image = circleIcon->GetComponent<Image>()) {
            image->SetColor({1, 0, 0, arrowImage ? arrowImage->Color().a : 1});
            image->SetNativeSize();
        }
    }
    SetShown(mBell.arrow->gameObject, true);
    SetShown(mBell.circle->gameObject, true);

    // The flag is set before the request goes out, so a second request is not sent while the first
    // is still under way.
    if (!mBell.mloadBellArrowEff) {
        mBell.mloadBellArrowEff = true;
        const Ref<MiniMapPanel> self = this;
        // Copied into the callback to be compared on arrival. If the request was made at
        // generation 2 and a clear has since raised it to 3, the effect is dropped, even if a new
        // arrow exists by then.
        const int generation = mBell.generation;
        const LoadComplete arrived = [self, generation](const Any& asset, const Any&) {
            const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
            // Parented to the arrow, so that a clear takes it along and no orphan is left behind.
            if (!self || !loaded || self->mBell.generation != generation || !self->mBell.arrow) return;
            const Ref<SceneObject> effect =
                SceneObject::Instantiate(loaded, self->mBell.arrow->gameObject->Transform());
            if (!effect) return;
            effect->Transform()->SetLocalPosition({});
            effect->Transform()->SetLocalRotation(Quaternion::Identity());
            effect->Transform()->SetLocalScale(Vector3::One());
            // The effect is drawn above the panel: with a canvas order of 5 it gets 15. The
            // panel's own SortOrder stands in when it has no canvas.
            const int order = self->SelfCanvas ? self->SelfCanvas->SortingOrder() : self->SortOrder();
            GameTools::SetRendererOrderByParent(effect, order + kEffectOrderAbove);
        };
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadUIAsset(ResourcesDefine::mUIEffectPath + std::string(kArrowEffect), arrived, {},
                                   IResExtend::Prefab, true);
    }
    UpdateArrow();
    // Counted in server seconds: an event that arrives at 1000 with a duration of 60 ends at 1060.
    mBell.bellEventEndTime = ServerSecond() + bell->duration;
    mBell.runCloseBellEvent = true;
}

// Does nothing until both items and a record exist. Otherwise it shows the circle without asking
// whether the event still runs, which is for the caller to know.
void MiniMapPanel::UpdateArrow() {
    if (!mBell.arrow || !mBell.circle || !mBell.bellData || !mBell.circle->gameObject) return;
    const Ref<SceneObject> circle = mBell.circle->gameObject;
    SetShown(circle, true);
    // The ring's width follows the view size; without a usable one there is nothing to scale it by.
    const float view = mMap.mViewOffset > 0 ? mMap.mViewOffset : 1;
    // Range is a radius in world units, and the view size says how many of those make one unit of
    // the picture. A Range of 30 at a view size of 1.5 gives a ring 40 wide.
    const float diameter = 2 * mBell.bellData->Range / view;
    if (const Ref<RectTransform> rectangle = circle->GetComponent<RectTransform>())
        rectangle->SetSizeDelta({diameter, diameter});
    // The map lies north up, so the world's z becomes the picture's y.
    circle->Transform()->SetLocalPosition(
        {mBell.bellData->pos.x - mMap.mOffsetX, mBell.bellData->pos.z - mMap.mOffsetZ, 0});
    const Ref<SceneObject> arrow = mBell.arrow->gameObject;
    if (!arrow || !mWidgets.mask) return;
    // The circle's place is turned into the mask's own coordinates, because the limits are
    // measured from the window and not from the scrolled layer.
    const Vector3 local = mWidgets.mask->Transform()->InverseTransformPoint(circle->Transform()->Position());
    // A circle exactly on a limit still counts as on the map.
    const bool off = local.y > kOffAbove || local.y < -kOffAbove || local.x < -kOffSide || local.x > kOffSide;
    if (!off) return SetShown(arrow, false);
    SetShown(arrow, true);
    const Vector3 from = arrow->Transform()->LocalPosition();
    const Vector3 to = mWidgets.role ? mWidgets.role->Transform()->LocalPosition() : Vector3{};
    // The direction runs from the arrow to the player's pin. When UpAlong gives no turn, the arrow
    // keeps the one it has.
    if (const std::optional<Quaternion> turn = UpAlong({to.x - from.x, to.y - from.y}))
        arrow->Transform()->SetLocalRotation(*turn);
    // Keeps the arrow within the window: a circle at (150, 20) puts it at (80, 20), and one at
    // (-130, -200) at (-75, -63).
    arrow->Transform()->SetLocalPosition(
        {std::clamp(local.x, kArrowLeft, kArrowRight), std::clamp(local.y, -kArrowTop, kArrowTop), local.z});
}

// Acts in the first call at or after the end second, then clears the flag so that later calls
// return at once. The items are hidden, not destroyed.
void MiniMapPanel::CheckBellExpiry() {
    if (!mBell.runCloseBellEvent || ServerSecond() < mBell.bellEventEndTime) return;
    if (mBell.arrow) SetShown(mBell.arrow->gameObject, false);
    if (mBell.circle) SetShown(mBell.circle->gameObject, false);
    mBell.runCloseBellEvent = false;
    // The whole map shows the circle for as long as it is handed the event.
    IView::ClearUIData(kWholeMap);
}

}  // namespace kage
