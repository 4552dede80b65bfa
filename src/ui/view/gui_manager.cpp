/*
 * Keeps loaded panels by name in a map and the shown ones, parked included, in a list whose order
 * gives pop-ups their stacking. Showing runs the panel's own hook, then lists it, ranks it, moves
 * it into place and raises an event. Hiding takes it off the list again, parking leaves it listed
 * but clears its in-show flag, and destroying forgets the name first. Hooks and listeners run in
 * the middle of these steps and may call back in, so names are copied and panels tested again
 * before further use.
 */
#include "ui/view/gui_manager.h"

#include <algorithm>

#include "base/errors.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "ui/view/ui_panel_data.h"

namespace kage {

namespace {

constexpr Vector2 kShownAt{0, 0};
constexpr Vector2 kParkedAt{9999, 9999};

void MoveTo(const IView& view, Vector2 position) {
    if (view.ViewRectTransform) view.ViewRectTransform->SetAnchoredPosition(position);
}

Shared<PanelData> RowOf(const IView& view) { return UIPanelData::GetUIPanel(view.ViewName); }

}  // namespace

std::string GUIManager::NameOf(uint16_t uiID) { return UIPanelData::GetUIPanelName(uiID); }

void GUIManager::Raise(uint16_t event, const Any& argument) {
    ClientEventManager::Instance()->DispatchEvent(event, argument);
}

void GUIManager::SetParent(Ref<SceneTransform> root) {
    mParent = root->Find("CanvasUI");
    mUICanvas = mParent ? mParent->GetComponent<Canvas>() : nullptr;
    const Ref<SceneTransform> extend = root->Find("CanvasExtend");
    ExtendCanvas = extend ? extend->GetComponent<Canvas>() : nullptr;
    ExtendRect = RectTransform::Of(extend);
    mExtendEffectParent = root->Find("CanvasExtend/ExtendEffect");
    mUIBg = root->Find("CanvasExtend/UIBackground");
}

void GUIManager::ClearExtendEffect() {
    if (!mExtendEffectParent) return;
    for (const Ref<SceneTransform> effect : mExtendEffectParent->Children()) SceneObject::Destroy(effect->Object());
}

void GUIManager::SetUIBGVisible(bool value) {
    if (mUIBg) mUIBg->Object()->SetActive(value);
}

void GUIManager::SetInputAnchorPosition(Ref<RectTransform> rect) {
    Vector2 point;
    if (Input::PointerWentDown() && rect->ScreenToLocal(Input::PointerPosition(), mUICanvas->EventCamera(), point))
        rect->SetAnchoredPosition(point);
}

void GUIManager::OnUpdate() {
    // The index, and the count read afresh on each pass, let a panel's update show, hide or
    // destroy panels while the loop runs.
    for (int index = 0; index < mShowingView.Count(); ++index) {
        const Ref<IView> view = mShowingView[index];
        if (Exists(view) && view->InShow() && view->ViewObject->ActiveSelf())
            Guarded(typeid(*view.Get()), "OnUpdate", [&] { view->OnUpdate(); });
    }
}

void GUIManager::ResumeEvent() {
    for (const Ref<IView> view : mViewNameDic.Values()) {
        if (Exists(view)) view->OnResume();
    }
}

Ref<IView> GUIManager::GetView(std::string_view uiName) const {
    const Ref<IView> view = mViewNameDic.Get(uiName);
    return view ? view : nullptr;
}

bool GUIManager::InShow(std::string_view uiName) const {
    const Ref<IView> view = GetView(uiName);
    // The list alone would also count a parked panel, which stays in it with its flag cleared.
    return view && view->InShow() && mShowingView.Contains(view);
}

int GUIManager::GetViewSortOrder(std::string_view uiName) const {
    const Ref<IView> view = GetView(uiName);
    return view ? view->SortOrder() : -1;
}

void GUIManager::ChangeViewDepth() {
    using enum GUILayerDepth;
    // The layers that the registry puts above the top one take part too: left with the order of their first show, they
    // would fall under the panels below them as soon as a few more were shown. A layer below the fixed one keeps the
    // order of its first show, which lies under them.
    List<Ref<IView>> stack = mShowingView.Where([](Ref<IView> view) { return view && view->ViewDepth >= GLD_FIXED; });
    // Pop-ups have no rank: the last one shown is the highest.
    std::ranges::stable_sort(stack, {}, [](Ref<IView> view) {
        // Equal keys keep their list order under the stable sort: pop-ups listed as A, B stay A,
        // B, with B drawn above, whatever their ViewIndex.
        return std::pair(view->ViewDepth, view->ViewDepth == GLD_POPUP ? 0 : view->ViewIndex);
    });

    for (int rank = 0; rank < stack.Count(); ++rank) {
        const Ref<IView> view = stack[rank];
        if (!Exists(view)) continue;
        if (view->ViewDepth == GLD_FIXED || view->ViewDepth == GLD_POPUP) mTopUIName = view->ViewName;
        // Ranks 0, 1 and 2 get 4000, 5000 and 6000; a panel skipped above leaves its number
        // unused.
        view->SetSortOrder(defaultSortIndex + kOrderStep * rank);
    }
}

void GUIManager::AddShowView(Ref<IView> view) {
    view->OnShow();
    if (!Exists(view)) return;
    AddToShowing(view);
    // The panel has to be listed first, since only listed panels are ranked; one that was parked
    // is listed already and keeps its place.
    ChangeViewDepth();
    if (!Exists(view)) return;
    MoveTo(*view, kShownAt);
    Raise(ClientEventDefine::Show_Panel, view->ViewName);
}

void GUIManager::ShowView(std::string_view uiName) {
    if (const Ref<IView> view = GetView(uiName); view && !InShow(uiName)) AddShowView(view);
}

void GUIManager::HideView(std::string_view uiName) {
    if (uiName == "LoadingPanel") LogManager::Log("HideView LoadingPanel");
    HideView(GetView(uiName));
}

void GUIManager::HideView(Ref<IView> view) {
    if (!view) return;
    view->OnHide();
    // It leaves the list before IsHaveShowClearPanel is asked, or a covering panel could find
    // itself there and the screen would not be restored.
    RemoveFormShowing(view);
    if (!view) return;
    MoveTo(*view, kParkedAt);
    // Copied, because a listener to the first event may destroy the panel before the second one
    // needs its name.
    const std::string name = view->ViewName;
    if (view->Fixed != 1 && view->HideRestore == 1 && !IsHaveShowClearPanel())
        Raise(ClientEventDefine::RestoreScreenPanel, name);
    Raise(ClientEventDefine::Hide_Panel, name);
}

bool GUIManager::IsHaveShowClearPanel() const {
    return std::ranges::any_of(mShowingView, [](Ref<IView> view) {
        // TalkDialogPanel counts as covering for as long as it is listed, even parked; the others
        // must be in show as well.
        return view && ((view->InShow() && view->ShowClear == 1) || view->ViewName == "TalkDialogPanel");
    });
}

void GUIManager::SetViewVisible(Ref<IView> view, bool showFlag) {
    if (!Exists(view)) return;
    const std::string name = view->ViewName;
    // A fixed panel fades itself in answer to these events.
    if (view->Fixed != 1) {
        MoveTo(*view, showFlag ? kShownAt : kParkedAt);
    } else if (showFlag) {
        Raise(ClientEventDefine::RestoreScreenPanel, name);
    } else {
        Raise(ClientEventDefine::ClearScreenPanel);
    }
    Raise(showFlag ? ClientEventDefine::Show_Panel : ClientEventDefine::Hide_Panel, name);
}

void GUIManager::HideViewPosition(std::string_view uiName) {
    const std::string name(uiName);
    CheckGetMethod(name);
    const Ref<IView> view = GetView(name);
    if (!view || !view->InShow()) return;
    const bool clearsScreen = view->ShowClear == 1;
    // Cleared before the events go out, so that a listener that parks the same panel again returns
    // at the test above.
    view->SetInShow(false);
    SetViewVisible(view, false);
    if (Exists(view)) view->OnPosHide();
    if (clearsScreen) Raise(ClientEventDefine::RestoreScreenPanel, name);
}

void GUIManager::ShowViewPosition(std::string_view uiName, bool) {
    const Ref<IView> view = GetView(uiName);
    // Only a listed panel whose flag is cleared comes back this way; one hidden by HideView is no
    // longer listed and needs ShowView.
    if (!view || view->InShow() || !mShowingView.Contains(view)) return;
    view->SetInShow(true);
    SetViewVisible(view, true);
    if (Exists(view)) view->OnPosShow();
    // Parking left the list order alone, so a pop-up returns to its old place among the pop-ups
    // and not to the top.
    ChangeViewDepth();
    if (Exists(view) && view->ShowClear == 1) Raise(ClientEventDefine::ClearScreenPanel, view->ViewName);
}

void GUIManager::SetViewPosition(std::string_view uiName, bool hide) {
    const Vector2 position = hide ? kParkedAt : kShownAt;
    if (const Ref<IView> view = GetView(uiName)) view->ViewRectTransform->SetLocalPosition({position.x, position.y, 0});
}

void GUIManager::RemoveFormShowing(Ref<IView> view) {
    mShowingView.RemoveIf([view](Ref<IView> entry) { return !entry || entry == view; });
}

void GUIManager::RemoveViewCache(Ref<IView> view) {
    // The name is freed only if it still leads to this panel, so another one loaded under it since
    // stays reachable.
    if (view && GetView(view->ViewName) == view) mViewNameDic.Remove(view->ViewName);
    mShowingView.Remove(view);
    mLastPopupShows.Remove(view);
}

void GUIManager::DestroyView(std::string_view uiName) {
    // Copied, because callers pass the panel's own ViewName, and the last event needs the name
    // after the panel is gone.
    const std::string name(uiName);
    CheckGetMethod(name);
    const Ref<IView> view = GetView(name);
    if (!Exists(view)) return;
    // With the name gone first, a nested DestroyView of it from a hook or listener finds nothing
    // and returns.
    RemoveViewCache(view);
    // No name reaches the panel any more, so it has to go even if a listener throws.
    Guarded(typeid(GUIManager), name, [&] { HideView(view); });
    if (view) Guarded(typeid(GUIManager), name, [&] { view->OnDestroy(); });
    // ViewObject is emptied before the object is destroyed, so Exists is already false for
    // whatever that sets off.
    if (view) SceneObject::Destroy(std::exchange(view->ViewObject, nullptr));
    Raise(ClientEventDefine::DestroyPanel, name);
}

bool GUIManager::DestroyShowing(bool (*doomed)(const IView&)) {
    bool destroyedAny = false;
    // From the end, so that removing an entry does not move those still to be visited.
    for (int index = mShowingView.Count() - 1; index >= 0; --index) {
        const Ref<IView> view = mShowingView.Get(index);
        if (!view || !doomed(*view)) continue;
        DestroyView(view->ViewName);
        destroyedAny = true;
    }
    return destroyedAny;
}

void GUIManager::DestroyAllOpenView() {
    for (const std::string& name : mViewNameDic.Keys()) DestroyView(name);
}

void GUIManager::DestroyAllView() {
    DestroyShowing([](const IView& view) {
        // Panels without a registry row are left standing, as in the other sweeps that ask RowOf
        // first.
        return RowOf(view) && view.ViewName != "LoadingPanel" && view.ViewName != "ItemPromptPanel";
    });
}

bool GUIManager::DestroyEscCloseView() {
    return DestroyShowing([](const IView& view) { return view.EscClose; });
}

void GUIManager::DestoryArenaView() {
    DestroyShowing([](const IView& view) { return RowOf(view) && RowOf(view)->ScreeningDestruction != 1; });
}

void GUIManager::DestoryKillStarView() {
    DestroyShowing([](const IView& view) {
        // Goes by the registry's layer, while DestoryAllPopup goes by the depth that the panel
        // itself holds.
        return RowOf(view) && RowOf(view)->layer == static_cast<int>(GUILayerDepth::GLD_POPUP);
    });
}

void GUIManager::DestoryAllPopup() {
    DestroyShowing([](const IView& view) { return RowOf(view) && view.ViewDepth == GUILayerDepth::GLD_POPUP; });
}

void GUIManager::DestroyViewWhenSwitchScene() {
    DestroyShowing([](const IView& view) { return RowOf(view) && RowOf(view)->closeWhenSwitchScene; });
}

void GUIManager::DestroyViewWhenDisConnect() {
    DestroyShowing([](const IView& view) { return RowOf(view) && RowOf(view)->DisConnectClose; });
}

void GUIManager::CloseCanDestroyPanel() {
    // This flag is the panel's own, so panels without a registry row are reached too.
    DestroyShowing([](const IView& view) { return view.ClosePanelWhenCG; });
}

}  // namespace kage
