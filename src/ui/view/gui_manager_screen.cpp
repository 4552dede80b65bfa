// What concerns many panels at once: clearing the screen, batch hides and the delayed lists.
#include <algorithm>

#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "ui/view/gui_manager.h"

namespace kage {

namespace {

// Asking for and cancelling the pending call must use the same key, or a cancelled clear would
// still come.
constexpr std::string_view kDelayedClear = "DelayInvoke";
constexpr std::string_view kItemSources = "ItemGetMethodPanel";

}  // namespace

// Must be paired with AnimationClear, which removes exactly these two listeners. The delegates are
// built anew there, so both places have to name the same object and methods.
void GUIManager::AddAnimationEvent() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    events->AddEventListener(ClientEventDefine::ClearScreenPanel, {this, &GUIManager::OnClearScreenPanel});
    events->AddEventListener(ClientEventDefine::RestoreScreenPanel, {this, &GUIManager::OnRestoreScreenPanel});
}

void GUIManager::AnimationClear() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    events->RemoveEventListener(ClientEventDefine::ClearScreenPanel, {this, &GUIManager::OnClearScreenPanel});
    events->RemoveEventListener(ClientEventDefine::RestoreScreenPanel, {this, &GUIManager::OnRestoreScreenPanel});
    mCoveringViews.Clear();
}

// Clearing first keeps the listeners from being registered twice. The list of covering panels
// starts empty again.
void GUIManager::ResetAnimation() {
    AnimationClear();
    AddAnimationEvent();
}

// Names can outlast their panels in the list, so an entry counts only while a panel of that name
// exists.
bool GUIManager::HasOpenView() const {
    return std::ranges::any_of(mCoveringViews, [this](const std::string& name) { return HasView(name); });
}

void GUIManager::RemoveCloseViews() {
    mCoveringViews.RemoveIf([this](const std::string& name) { return !HasView(name); });
}

// The state is read before the name is added, or the new panel itself could count as cover. If A
// clears the screen and then B does while A is open, UniqueClearScreen goes out once, for A. A
// null name adds no cover but can still raise the event.
void GUIManager::OnClearScreenPanel(const Any& uiName) {
    const bool wasCovered = HasOpenView();
    CheckAddPanelAnima(uiName);
    if (!wasCovered) Raise(ClientEventDefine::UniqueClearScreen);
}

void GUIManager::CheckAddPanelAnima(const Any& uiName) {
    if (!uiName.IsNull()) mCoveringViews.AddUnique(uiName.ToString());
}

// With A and B covering, restoring A leaves B and raises nothing; restoring B then raises
// UniqueRestoreScreen. Names of panels that are gone are dropped first, so they can't hold the
// screen back. A null name lifts all cover at once.
void GUIManager::OnRestoreScreenPanel(const Any& uiName) {
    CancelDelayClearScreenPanel();
    RemoveCloseViews();
    if (uiName.IsNull()) {
        mCoveringViews.Clear();
    } else {
        mCoveringViews.Remove(uiName.ToString());
    }
    if (mCoveringViews.IsEmpty()) Raise(ClientEventDefine::UniqueRestoreScreen);
}

void GUIManager::DelayInvoke() {
    if (IsInvoking(kDelayedClear)) return;
    // An empty name is turned into null, because CheckAddPanelAnima skips null but would list an
    // empty string.
    Raise(ClientEventDefine::ClearScreenPanel, mTempViewName.empty() ? Any() : Any(mTempViewName));
    CancelDelayClearScreenPanel();
}

void GUIManager::CancelDelayClearScreenPanel() { CancelInvoke(kDelayedClear); }

// Walks a reversed copy, so the last panel of mShowingView is hidden first and changes to that
// list during the walk do no harm. The batch is emptied at the start, so a second hide forgets
// what the first one recorded.
void GUIManager::HideBatch(List<Ref<IView>>& batch, const Delegate<bool(const IView&)>& wanted) {
    batch.Clear();
    List<Ref<IView>> showing = mShowingView;
    showing.Reverse();
    for (const Ref<IView> view : showing) {
        if (!Exists(view) || !wanted(*view)) continue;
        SetViewVisible(view, false);
        batch.Add(view);
    }
}

// The batch is emptied before the first panel is shown. A second call therefore shows nothing, and
// a panel may fill the batch again while this loop runs.
void GUIManager::ShowBatch(List<Ref<IView>>& batch) {
    for (const Ref<IView> view : std::exchange(batch, {})) SetViewVisible(view, true);
}

// The name is copied into the test, so it stays valid even if hiding a panel frees the text behind
// uiName.
void GUIManager::HidePopupPanelExecptSpecify(std::string_view uiName) {
    HideBatch(mLastPopupShows, [spared = std::string(uiName)](const IView& view) {
        return view.ViewDepth == GUILayerDepth::GLD_POPUP && view.ViewName != spared;
    });
}

// Only panels in show are taken, so one that was already hidden isn't brought up by ShowBatch.
// This batch has a list of its own and doesn't disturb that of the popups.
void GUIManager::HideAllExpectTop() {
    HideBatch(mLastExceptTopShows, [](const IView& view) {
        return view.InShow() &&
               (view.ViewDepth == GUILayerDepth::GLD_FIXED || view.ViewDepth == GUILayerDepth::GLD_POPUP);
    });
}

// Brings back the panels recorded as hidden for the item sources, once the panel that opened them
// is the one named. A record of "A,B" shows A and then B; without a record nothing happens.
void GUIManager::CheckGetMethod(std::string_view uiName) {
    if (uiName.empty() || uiName != GlobalData::GetItemGetMethodOpenPanel()) return;
    const std::optional<std::string> hidden = GlobalData::GetUIAssociated(kItemSources);
    if (!hidden) return;
    // First, or a listener that closes the same panel would come back here without end.
    GlobalData::SetUIAssociated(kItemSources, std::nullopt);
    for (const std::string& name : Split(*hidden, ',')) GetMehtodShowViewPosition(name);
}

// Showing a panel or changing depths may run code that closes it, hence the repeated checks. The
// clear event puts back the cover that GetMehtodHideViewPosition gave up.
void GUIManager::GetMehtodShowViewPosition(std::string_view uiName) {
    const Ref<IView> view = GetView(uiName);
    SetViewVisible(view, true);
    if (!Exists(view)) return;
    AddToShowing(view);
    ChangeViewDepth();
    if (Exists(view) && view->ShowClear == 1) Raise(ClientEventDefine::ClearScreenPanel, view->ViewName);
}

void GUIManager::GetMehtodHideViewPosition(std::string_view uiName) {
    const Ref<IView> view = GetView(uiName);
    SetViewVisible(view, false);
    if (view && view->ShowClear == 1) Raise(ClientEventDefine::RestoreScreenPanel, view->ViewName);
}

// Names are kept instead of references, so a panel may come or go before the list is worked off. A
// name added twice is handled once.
void GUIManager::AddDelayHideView(std::string_view uiName) { mDelayHideView.AddUnique(std::string(uiName)); }
void GUIManager::AddDelayShowView(std::string_view uiName) { mDelayShowView.AddUnique(std::string(uiName)); }

void GUIManager::HideDelayViews() {
    for (const std::string& name : std::exchange(mDelayHideView, {})) HideView(GetView(name));
}

// The list is taken out before the loop, so names added meanwhile wait for the next call. A panel
// that no longer exists, or never did, is created instead of shown.
void GUIManager::ShowDelayViews() {
    for (const std::string& name : std::exchange(mDelayShowView, {})) {
        if (const Ref<IView> view = GetView(name)) {
            SetViewVisible(view, true);
        } else {
            CreateView(name, true);
        }
    }
}

}  // namespace kage
