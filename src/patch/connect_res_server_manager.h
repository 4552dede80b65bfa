// The update screen, which the player sees from the splash to the login scene. Its parts are laid out in the scene
// "Updater" below "UIRoot"; this fills in their texts, switches them on and off, and passes on the buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

using ResUpdateDelegate = Action;

class ConnectResServerManager : public Manager<ConnectResServerManager> {
public:
    static constexpr std::string_view kRootPath = "CanvasExtend/ResConnectInfo";

    // Binds the buttons.
    void Init();
    void InitString();
    void InitVersionInfo();

    void ShowConnecting();
    void ShowNetError(int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel);
    // The same dialog for a code of the patchers' own: one that the start-up strings explain ("UI_Error_" and the code)
    // is shown in their words, any other as itself; the log has the code either way. A server's status may have the
    // same number as a code of the client's, and goes to ShowNetError.
    NO_SCRIPT void ShowPatchError(int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel);
    // The same for a code of the remote configuration's loader, explained by "UI_ConfigError_" and the code.
    NO_SCRIPT void ShowConfigError(int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel);
    // The same for a patch that could not be stored for lack of room: the folder, and the megabytes that it needs;
    // without those words in the start-up strings, as ShowPatchError shows the code.
    NO_SCRIPT void ShowNoRoom(int64_t code, std::string_view folder, float neededMegabytes, ResUpdateDelegate ok,
                              ResUpdateDelegate cancel);
    // The same dialog, with any text in place of the code.
    void ShowFailure(std::string_view what, ResUpdateDelegate ok, ResUpdateDelegate cancel);
    void ShowLoading();
    void ShowResLoad(std::string_view sizeText, ResUpdateDelegate ok, ResUpdateDelegate cancel);
    // Megabytes.
    void ShowUpdating(float done, float total);
    // A download has stalled and is to be tried again: the connecting line says so, over the progress so far, until
    // the next progress or the next connecting.
    void ShowStalled();
    void ShowLowQuality(ResUpdateDelegate ok);
    // Presses OK on the download prompt and the low-spec notice, if they are up, for a run that nobody watches.
    NO_SCRIPT void AcceptPrompts();
    // The download prompt or the low-spec notice, whichever is up.
    NO_SCRIPT Ref<SceneObject> OpenPrompt() const;
    // What the error dialog says, if it is up.
    NO_SCRIPT std::optional<std::string> ShownFailure() const;

    void UpdateComplete();
    // Destroys the screen. Whatever is asked afterwards does nothing.
    void Unload();

    PROPERTY bool IsShowLoading() const { return mIsShowLoading; }

private:
    struct Dialog {
        std::string_view path;
        ResUpdateDelegate ok{};
        ResUpdateDelegate cancel{};
    };

    void OnCreated() override;
    // The network-error dialog, with that text under its first line.
    void ShowDetail(std::string detail, ResUpdateDelegate ok, ResUpdateDelegate cancel);
    // The words of the start-up string of that prefix and the code, or else the code.
    void ShowWordsOf(std::string_view keyPrefix, int64_t code, ResUpdateDelegate ok, ResUpdateDelegate cancel);

    // Below the screen's root; nothing if the layout lacks it.
    Ref<SceneObject> Part(std::string_view path) const;
    template <class T>
    Ref<T> PartAs(std::string_view path) const;
    void Switch(std::string_view path, bool on) const;
    void SetText(std::string_view path, std::string text) const;
    void SwitchProgress(bool on) const;
    void SwitchConnecting(bool on) const;
    void SetConnectingText(std::string text) const;
    // Puts back the connecting line's own text.
    void EndStallNotice();
    void Bind(Dialog& dialog, std::string_view button, ResUpdateDelegate Dialog::*answer);
    void Answer(const Dialog& dialog, ResUpdateDelegate Dialog::*answer) const;

    Ref<SceneObject> mRoot;
    Dialog mNetError{"content/CC/NetError"};
    Dialog mResLoad{"content/CC/ResLoad"};
    Dialog mLowQuality{"content/CC/LowQuality"};
    // The layout's own texts, with their placeholders.
    std::string mSizeFormat;
    std::string mProgressFormat;
    bool mIsShowLoading = false;
    bool mShowsStall = false;
};

// At most two decimals and no trailing zeros; a half goes to the even digit.
std::string MegabytesText(float megabytes);

}  // namespace kage
