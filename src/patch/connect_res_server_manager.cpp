/*
 * Drives a screen that is already laid out in the scene, looking its parts up by path at each use.
 * OnCreated finds the screen, saves its format texts and binds the buttons once; afterwards the
 * Show methods store the answers of a dialog and switch parts on and off. A click goes through
 * Answer, which hides the dialog and then runs the answer stored at that moment. The error
 * variants that find no words of their own fall back to the bare code, and they all end in
 * ShowDetail, which fills the one error dialog.
 */
#include "patch/connect_res_server_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/global_data.h"
#include "common/interfaces/i_gui_event_listener.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_label.h"
#include "engine/core/installed.h"
#include "patch/no_room.h"

namespace kage {
namespace {

constexpr std::string_view kErrorDetail = "content/CC/NetError/Text2";
constexpr std::string_view kSizeText = "content/CC/ResLoad/SizeText";
constexpr std::string_view kProgress = "content/CB/Loading";
constexpr std::string_view kProgressText = "content/CB/Loading/Text";
constexpr std::string_view kProgressBar = "content/CB/Loading/Slider";
constexpr std::string_view kProgressHandle = "content/CB/Loading/Slider/Handle Slide Area/Handle";
constexpr std::string_view kConnecting = "content/CB/ConnectingText";
constexpr std::string_view kConnectingText = "content/CB/ConnectingText/Text";
constexpr std::string_view kSpinner = "content/CB/ConnectingText/Handle";

constexpr std::string_view kConnectingKey = "UI_Connecting_Text";
constexpr std::string_view kStalledKey = "UI_Load_Stalled";
// Followed by an error code: the words for it, where there are any.
constexpr std::string_view kErrorKeyPrefix = "UI_Error_";
constexpr std::string_view kConfigErrorKeyPrefix = "UI_ConfigError_";

// From the end of the connecting text.
constexpr Vector2 kSpinnerOffset{60, -17};

// Each fixed text, and its key among the start-up strings.
constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"content/CC/ResLoad/Title", "UI_Load_Title"},
    {"content/CC/ResLoad/Text1", "UI_Load_Text1"},
    {"content/CC/ResLoad/Text2", "UI_Load_Text2"},
    {"content/CC/ResLoad/Text3", "UI_Load_Text3"},
    {"content/CC/ResLoad/Cancel/Text", "UI_Load_Cancel"},
    {"content/CC/ResLoad/OK/Text", "UI_Load_OK"},
    {"content/CC/NetError/Title", "UI_Error_Title"},
    {"content/CC/NetError/Text1", "UI_Error_Text1"},
    {kErrorDetail, "UI_Error_Text2"},
    {"content/CC/NetError/Cancel/Text", "UI_Error_Cancel"},
    {"content/CC/NetError/OK/Text", "UI_Error_OK"},
    {"content/CB/Loading/Text1", "UI_Loading_Text1"},
    {"content/CC/LowQuality/Title", "UI_Load_Title"},
    {"content/CC/LowQuality/Text1", "UI_LowQuality_Text1"},
    {"content/CC/LowQuality/OK/Text", "UI_OK"},
};

}  // namespace

// For example, 1.125 becomes 1.12, 1.375 becomes 1.38, and 2.5 stays 2.5.
std::string MegabytesText(float megabytes) { return DoubleText(RoundHalfEven(megabytes, 2)); }

// Missing parts are caught here: mRoot is null if OnCreated found no screen, and again after
// Unload. The helpers below then get null and do nothing, so their callers need no checks of their
// own.
Ref<SceneObject> ConnectResServerManager::Part(std::string_view path) const {
    const Ref<SceneTransform> part = mRoot ? mRoot->Transform()->Find(path) : nullptr;
    return part ? part->Object() : nullptr;
}

template <class T>
Ref<T> ConnectResServerManager::PartAs(std::string_view path) const {
    const Ref<SceneObject> part = Part(path);
    return part ? part->GetComponent<T>() : nullptr;
}

void ConnectResServerManager::Switch(std::string_view path, bool on) const {
    if (const Ref<SceneObject> part = Part(path)) part->SetActive(on);
}

void ConnectResServerManager::SetText(std::string_view path, std::string text) const {
    if (const Ref<TextLabel> label = PartAs<TextLabel>(path)) label->SetText(std::move(text));
}

// The handle lies below the progress part but has an active flag of its own, so the two are
// switched together. The spinner below the connecting line is treated the same way.
void ConnectResServerManager::SwitchProgress(bool on) const {
    Switch(kProgress, on);
    Switch(kProgressHandle, on);
}

void ConnectResServerManager::SwitchConnecting(bool on) const {
    Switch(kConnecting, on);
    Switch(kSpinner, on);
}

void ConnectResServerManager::OnCreated() {
    const Ref<SceneObject> uiRoot = SceneObject::Find("UIRoot");
    const Ref<SceneTransform> root = uiRoot ? uiRoot->Transform()->Find(kRootPath) : nullptr;
    if (!root) return Log::Error("the scene has no update screen at UIRoot/{}", kRootPath);
    uiRoot->KeepAcrossScenes();
    mRoot = root->Object();

    // The formats have to be saved now, since ShowResLoad and ShowUpdating overwrite these labels
    // with filled-in text, and the placeholders would be lost.
    if (const Ref<TextLabel> size = PartAs<TextLabel>(kSizeText)) mSizeFormat = size->Text();
    if (const Ref<TextLabel> progress = PartAs<TextLabel>(kProgressText)) mProgressFormat = progress->Text();
    // Until the first file is in, it would show its placeholders.
    Switch(kProgressText, false);
    Init();
}

void ConnectResServerManager::Init() {
    for (Dialog* dialog : {&mNetError, &mResLoad, &mLowQuality}) {
        // A dialog may lack one of the two buttons; Bind then skips it.
        Bind(*dialog, "OK", &Dialog::ok);
        Bind(*dialog, "Cancel", &Dialog::cancel);
    }
}

// The handler keeps a reference to the dialog and a pointer to its member, not a copy of the
// delegate. One binding therefore serves all later uses of the dialog, and a click runs whatever
// was stored last. The dialog has to live as long as the binding, which is why it is a member of
// this object.
void ConnectResServerManager::Bind(Dialog& dialog, std::string_view button, ResUpdateDelegate Dialog::*answer) {
    const Ref<SceneObject> part = Part(fmt::format("{}/{}", dialog.path, button));
    if (!part) return;
    Installed<IGUIEventListener>::Get().SetOnClick(
        part, {this, [this, &dialog, answer](Ref<SceneObject>) { Answer(dialog, answer); }});
}

void ConnectResServerManager::Answer(const Dialog& dialog, ResUpdateDelegate Dialog::*answer) const {
    // Hidden before the answer runs, so an answer that shows the same dialog again does not have
    // it switched off afterwards.
    Switch(dialog.path, false);
    (dialog.*answer)();
}

// The error dialog is left out, so a failure stays up for ShownFailure to report. The download
// prompt comes first; if its OK opens the low-spec notice at once, the same call accepts that too.
void ConnectResServerManager::AcceptPrompts() {
    for (const Dialog* dialog : {&mResLoad, &mLowQuality}) {
        const Ref<SceneObject> part = Part(dialog->path);
        if (part && part->ActiveInHierarchy()) Answer(*dialog, &Dialog::ok);
    }
}

Ref<SceneObject> ConnectResServerManager::OpenPrompt() const {
    for (const Dialog* dialog : {&mResLoad, &mLowQuality}) {
        // The parent's state counts as well: a prompt left on below a hidden screen is not up. If
        // both are up, the download prompt is returned.
        const Ref<SceneObject> part = Part(dialog->path);
        if (part && part->ActiveInHierarchy()) return part;
    }
    return nullptr;
}

std::optional<std::string> ConnectResServerManager::ShownFailure() const {
    const Ref<SceneObject> dialog = Part(mNetError.path);
    if (!dialog || !dialog->ActiveInHierarchy()) return std::nullopt;
    const Ref<TextLabel> detail = PartAs<TextLabel>(kErrorDetail);
    // A dialog that is up but lacks its detail label still gives a value, so the caller can tell
    // it from no failure.
    return detail ? detail->Text() : "";
}

void ConnectResServerManager::InitString() {
    for (const auto& [path, key] : kTexts) SetText(path, GlobalData::GetInitString(key));
    SetConnectingText(GlobalData::GetInitString(kConnectingKey));
}

void ConnectResServerManager::SetConnectingText(std::string text) const {
    SetText(kConnectingText, std::move(text));
    const Ref<TextLabel> label = PartAs<TextLabel>(kConnectingText);
    const Ref<RectTransform> spinner = PartAs<RectTransform>(kSpinner);
    // The text is set before this, because the position follows from its width. A text 200 wide
    // puts the spinner at x = 200 / 2 + 60 = 160 and y = -17.
    if (label && spinner) spinner->SetAnchoredPosition(Vector2{label->PreferredWidth() / 2, 0} + kSpinnerOffset);
}

void ConnectResServerManager::EndStallNotice() {
    // ShowUpdating comes through here at every progress report, so the text is set and measured
    // again only if a stall notice had replaced it.
    if (std::exchange(mShowsStall, false)) SetConnectingText(GlobalData::GetInitString(kConnectingKey));
}

void ConnectResServerManager::InitVersionInfo() {
    SetText("content/LB/GameVersion", GlobalData::GetInitString("UI_Login_23"));
    SetText("content/LB/GameVersion/Text", GlobalData::AppVersion());
    SetText("content/LB/ResVersion", GlobalData::GetInitString("UI_Login_24"));
    SetText("content/LB/ResVersion/Text", GlobalData::ResVersion);
}

void ConnectResServerManager::ShowConnecting() {
    EndStallNotice();
    Switch(mNetError.path, false);
    Switch(mResLoad.path, false);
    SwitchProgress(false);
    SwitchConnecting(true);
}

void ConnectResServerManager::ShowNetError(int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    Log::Warning("The update has stopped with error {}", code);
    ShowFailure(std::to_string(code), std::move(ok), std::move(cancel));
}

void ConnectResServerManager::ShowPatchError(int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    ShowWordsOf(kErrorKeyPrefix, code, std::move(ok), std::move(cancel));
}

void ConnectResServerManager::ShowConfigError(int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    ShowWordsOf(kConfigErrorKeyPrefix, code, std::move(ok), std::move(cancel));
}

void ConnectResServerManager::ShowNoRoom(int64_t code, std::string_view folder, float neededMegabytes,
                                         ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    std::string words = NoRoomWords(folder, neededMegabytes);
    // Strings of an older content may lack the words; the failure's own are better than the key.
    if (words.empty()) return ShowPatchError(code, std::move(ok), std::move(cancel));
    Log::Warning("The update has stopped: {} MB are needed in {}", MegabytesText(neededMegabytes), folder);
    ShowDetail(std::move(words), std::move(ok), std::move(cancel));
}

void ConnectResServerManager::ShowWordsOf(std::string_view keyPrefix, int64_t code, ResUpdateDelegate ok,
                                          ResUpdateDelegate cancel) {
    const std::string key = fmt::format("{}{}", keyPrefix, code);
    const std::string words = GlobalData::GetInitString(key);
    // An answer equal to the key means that there are no words for this code. Code 7 with the
    // prefix "UI_Error_" looks up "UI_Error_7", and failing that the dialog shows the number 7 in
    // brackets.
    if (words == key) return ShowNetError(code, std::move(ok), std::move(cancel));
    Log::Warning("The update has stopped with error {}", code);
    ShowDetail(words, std::move(ok), std::move(cancel));
}

void ConnectResServerManager::ShowFailure(std::string_view what, ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    ShowDetail(fmt::format("{}[{}]", GlobalData::GetInitString("UI_Error_Text2"), what), std::move(ok),
               std::move(cancel));
}

void ConnectResServerManager::ShowDetail(std::string detail, ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    if (!mRoot) return;
    // The dialog is shared by all errors, so a new one replaces the answers of the one before,
    // even if that was never answered.
    mNetError.ok = std::move(ok);
    mNetError.cancel = std::move(cancel);
    SetText(kErrorDetail, std::move(detail));
    // UpdateComplete switches the whole screen off, and a dialog below an inactive root would not
    // be seen.
    mRoot->SetActive(true);
    Switch(mNetError.path, true);
    Switch(mResLoad.path, false);
    SwitchProgress(false);
    SwitchConnecting(false);
}

void ConnectResServerManager::ShowLoading() {
    // Nothing clears this again, so it tells that loading has been shown at some time, not that
    // the bar is visible now.
    mIsShowLoading = true;
    SwitchProgress(true);
}

void ConnectResServerManager::ShowResLoad(std::string_view sizeText, ResUpdateDelegate ok, ResUpdateDelegate cancel) {
    if (!mRoot) return;
    mResLoad.ok = std::move(ok);
    mResLoad.cancel = std::move(cancel);
    // Filled in from the saved format, not from the label, so the prompt can be shown again with
    // another size.
    SetText(kSizeText, Format(mSizeFormat, std::string(sizeText)));
    mRoot->SetActive(true);
    Switch(mNetError.path, false);
    Switch(mResLoad.path, true);
    SwitchProgress(true);
    SwitchConnecting(false);
}

void ConnectResServerManager::ShowUpdating(float done, float total) {
    Switch(mNetError.path, false);
    Switch(mResLoad.path, false);
    if (const Ref<SceneObject> progress = Part(kProgress); progress && !progress->ActiveSelf()) SwitchProgress(true);
    SwitchConnecting(false);
    EndStallNotice();

    // A total of 0 gives a full bar and avoids a division by zero; 30 of 120 MB gives 0.25.
    if (const Ref<Slider> bar = PartAs<Slider>(kProgressBar)) bar->SetValue(total > 0 ? done / total : 1);
    Switch(kProgressText, true);
    SetText(kProgressText, Format(mProgressFormat, MegabytesText(done), MegabytesText(total)));
}

void ConnectResServerManager::ShowStalled() {
    if (!mRoot) return;
    // Remembers that the connecting line carries other words, so that EndStallNotice knows to put
    // its own back.
    mShowsStall = true;
    SetConnectingText(GlobalData::GetInitString(kStalledKey));
    Switch(mNetError.path, false);
    Switch(mResLoad.path, false);
    SwitchConnecting(true);
}

// Leaves the other dialogs as they are, so this notice and the download prompt can be up together;
// OpenPrompt and AcceptPrompts allow for that.
void ConnectResServerManager::ShowLowQuality(ResUpdateDelegate ok) {
    if (!mRoot) return;
    mLowQuality.ok = std::move(ok);
    mRoot->SetActive(true);
    Switch(mLowQuality.path, true);
}

void ConnectResServerManager::UpdateComplete() {
    if (!mRoot) return;
    mRoot->SetActive(false);
    // Switching off the root alone would hide these parts, but they would reappear with the next
    // call that activates the screen.
    Switch(mNetError.path, false);
    Switch(mResLoad.path, false);
    SwitchProgress(false);
    SwitchConnecting(false);
}

void ConnectResServerManager::Unload() {
    // Assigning a fresh Dialog drops both answers, with whatever they had captured, and keeps the
    // path.
    for (Dialog* dialog : {&mNetError, &mResLoad, &mLowQuality}) *dialog = {dialog->path};
    SceneObject::Destroy(std::exchange(mRoot, nullptr));
}

}  // namespace kage
