// Opens, layers, hides and destroys the panels. A panel out of sight is moved off the screen, never deactivated; see
// docs/panels.md for the states that it can be in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/map.h"
#include "common/interfaces/i_gui_manager.h"
#include "engine/core/manager.h"
#include "ui/view/i_view.h"

namespace kage {

class AsyncOperator;

// The one argument of a panel's OnStart.
struct UIShowParam {
    Ref<IView> viewInst;
    Shared<PanelData> data;
    Shared<AsyncOperator> ao;
};

// Events are raised inside the operations, and their listeners and the panels' scripts may call any of them again.
class GUIManager : public Manager<GUIManager>, public IGUIManager {
public:
    using Interface = IGUIManager;
    NO_SCRIPT bool ViewInShow(std::string_view uiName) const override {
        const Ref<IView> view = GetView(uiName);
        return view && view->InShow();
    }
    NO_SCRIPT void SetUIData(std::string_view uiName, const Any& data) override { IView::SetUIData(uiName, data); }
    NO_SCRIPT std::string PanelName(uint16_t uiID) const override { return NameOf(uiID); }
    NO_SCRIPT Tracked* FindView(std::string_view uiName) const override { return GetView(uiName).Get(); }

    // Set to the interface root; reads as its child under which the panels lie.
    PROPERTY Ref<SceneTransform> Parent() const { return mParent; }
    void SetParent(Ref<SceneTransform> root);
    PROPERTY Ref<SceneTransform> ExtendEffectParent() const { return mExtendEffectParent; }
    void ClearExtendEffect();
    void SetUIBGVisible(bool value);
    // Moves the rectangle to the pointer, in a frame in which that went down.
    void SetInputAnchorPosition(Ref<RectTransform> rect);

    void OnUpdate();
    void ResumeEvent();

    // ---- Opening. The flag is for the scripts that pass one.
    // Starts a parked panel afresh, and leaves any other that exists as it is.
    void CreateView(std::string_view uiName, bool flag = false) override;
    // Compiles the largest scripts ahead of their first use.
    void PreloadUIView();

    // ---- Look-ups
    Ref<IView> GetView(std::string_view uiName) const;
    bool HasView(std::string_view uiName) const override { return static_cast<bool>(GetView(uiName)); }
    bool InShow(std::string_view uiName) const;
    // -1 if it is not loaded.
    int GetViewSortOrder(std::string_view uiName) const;
    PROPERTY const List<Ref<IView>>& ShowingView() const { return mShowingView; }
    // The highest panel below the top layer, when a panel was last shown.
    PROPERTY const std::string& topUIName() const { return mTopUIName; }

    // ---- Hiding takes a panel out of the showing list; parking (the "Position" pair) leaves it there.
    void ShowView(std::string_view uiName);
    void HideView(std::string_view uiName) override;
    void HideView(Ref<IView> view);
    void ShowViewPosition(std::string_view uiName, bool flag = false);
    void HideViewPosition(std::string_view uiName);
    // Only moves it.
    void SetViewPosition(std::string_view uiName, bool hide);
    // Shows it whatever `val` is, as the scripts expect.
    void SetViewState(std::string_view uiName, bool /*val*/) { SetViewVisible(GetView(uiName), true); }
    void AddToShowing(Ref<IView> view) { mShowingView.AddUnique(view); }
    void RemoveFormShowing(Ref<IView> view);
    void RemoveViewCache(Ref<IView> view);
    // Scripts call these, which have no effect.
    void ShowPanelAnimation(Ref<IView> /*view*/) {}
    void ShowTargetUI(bool /*show*/, const Any& /*p*/) {}
    void HideAllView() {}
    void ShowAllView() {}

    // ---- Destroying. Of the bulk operations only DestroyAllOpenView reaches panels outside the showing list.
    void DestroyView(std::string_view uiName) override;
    void DestroyAllOpenView() override;
    void DestroyAllView() override;
    // Says whether there was any.
    bool DestroyEscCloseView();
    void DestoryArenaView();
    void DestoryKillStarView();
    void DestoryAllPopup();
    void DestroyViewWhenSwitchScene();
    void DestroyViewWhenDisConnect();
    void CloseCanDestroyPanel();

    // ---- Clearing the screen: UniqueClearScreen comes with the first covering panel, UniqueRestoreScreen after the
    // last.
    void AddAnimationEvent();
    void AnimationClear();
    void ResetAnimation();
    bool HasOpenView() const;
    void RemoveCloseViews();
    // Announces the last covering panel again; meant to be scheduled with Invoke.
    void DelayInvoke();
    void CancelDelayClearScreenPanel();

    // ---- Batch hides, which only move the panels: they stay in show, and are still updated.
    void HideAllPopup() { HidePopupPanelExecptSpecify(std::string_view()); }
    void HidePopupPanelExecptSpecify(std::string_view uiName);
    void ShowAllPopup() { ShowBatch(mLastPopupShows); }
    void ShowAllPopupPanel() { ShowBatch(mLastPopupShows); }
    void HideAllExpectTop();
    void ShowAllExpectTop() { ShowBatch(mLastExceptTopShows); }
    // For the panels that give way while the player follows a link from an item's list of sources.
    void GetMehtodShowViewPosition(std::string_view uiName);
    void GetMehtodHideViewPosition(std::string_view uiName);

    // ---- Panels that wait for a scene to load
    void AddDelayHideView(std::string_view uiName);
    void HideDelayViews();
    void AddDelayShowView(std::string_view uiName);
    void ShowDelayViews();
    void ClearDelayShowViews() override { mDelayShowView.Clear(); }

    // ---- The same by registry id. An unknown id is a panel that is not loaded.
    void CreateView(uint16_t uiID, bool flag = false) { CreateView(NameOf(uiID), flag); }
    Ref<IView> GetView(uint16_t uiID) const { return GetView(NameOf(uiID)); }
    bool HasView(uint16_t uiID) const { return HasView(NameOf(uiID)); }
    bool InShow(uint16_t uiID) const { return InShow(NameOf(uiID)); }
    int GetViewSortOrder(uint16_t uiID) const { return GetViewSortOrder(NameOf(uiID)); }
    void ShowView(uint16_t uiID) { ShowView(NameOf(uiID)); }
    void HideView(uint16_t uiID) { HideView(NameOf(uiID)); }
    void ShowViewPosition(uint16_t uiID, bool flag = false) { ShowViewPosition(NameOf(uiID), flag); }
    void HideViewPosition(uint16_t uiID) { HideViewPosition(NameOf(uiID)); }
    void SetViewPosition(uint16_t uiID, bool hide) { SetViewPosition(NameOf(uiID), hide); }
    void SetViewState(uint16_t uiID, bool val) { SetViewState(NameOf(uiID), val); }
    void DestroyView(uint16_t uiID) { DestroyView(NameOf(uiID)); }
    void HidePopupPanelExecptSpecify(uint16_t uiID) { HidePopupPanelExecptSpecify(NameOf(uiID)); }
    void GetMehtodShowViewPosition(uint16_t uiID) { GetMehtodShowViewPosition(NameOf(uiID)); }
    void GetMehtodHideViewPosition(uint16_t uiID) { GetMehtodHideViewPosition(NameOf(uiID)); }
    void AddDelayHideView(uint16_t uiID) { AddDelayHideView(NameOf(uiID)); }
    void AddDelayShowView(uint16_t uiID) { AddDelayShowView(NameOf(uiID)); }

    Ref<Canvas> ExtendCanvas;
    Ref<RectTransform> ExtendRect;
    PROPERTY Ref<RectTransform> ExtendRectTransform() const { return ExtendRect; }
    // The panel whose load began last; the backdrop is up until it shows.
    std::string CurrLoadUIName;

private:
    static constexpr int defaultSortIndex = 4000;
    static constexpr int kOrderStep = 1000;

    static std::string NameOf(uint16_t uiID);
    static void Raise(uint16_t event, const Any& argument = {});
    // False as soon as DestroyView is done with it.
    static bool Exists(Ref<IView> view) { return view && view->ViewObject; }

    void LoadUIComplete(const Any& asset, const Any& uiName);
    void ShowUIView(const Any& showParam);
    void AddShowView(Ref<IView> view);
    void ChangeViewDepth();
    void SetViewVisible(Ref<IView> view, bool showFlag);
    bool IsHaveShowClearPanel() const;
    bool DestroyShowing(bool (*doomed)(const IView&));

    void OnClearScreenPanel(const Any& uiName);
    void OnRestoreScreenPanel(const Any& uiName);
    void CheckAddPanelAnima(const Any& uiName);
    void HideBatch(List<Ref<IView>>& batch, const Delegate<bool(const IView&)>& wanted);
    void ShowBatch(List<Ref<IView>>& batch);
    void CheckGetMethod(std::string_view uiName);

    Ref<SceneTransform> mParent;
    Ref<SceneTransform> mExtendEffectParent;
    Ref<SceneTransform> mUIBg;
    Ref<Canvas> mUICanvas;

    Map<std::string, Ref<IView>> mViewNameDic;
    // In the order they were shown.
    List<Ref<IView>> mShowingView;
    List<Ref<IView>> mLastPopupShows;
    List<Ref<IView>> mLastExceptTopShows;
    List<std::string> mDelayHideView;
    List<std::string> mDelayShowView;
    // The panels that have cleared the screen, and the last to do so by being created.
    List<std::string> mCoveringViews;
    std::string mTempViewName;
    std::string mTopUIName;
    bool bPreloaded = false;
};

}  // namespace kage
