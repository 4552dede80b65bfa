/*
 * Captures the drawn screen, and either writes it to a file or returns it as a sprite. Sharing
 * spans several frames: MyShareCaptureScreen starts the capture and raises IsSharePhoto, then
 * OnFrame waits for the file and hands its path to the channel. The two Facebook callbacks turn
 * the outcome into one event.
 */
#include "platform/capture_screenshot_mgr.h"

#include "base/date_time.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/canvas/sprite.h"
#include "engine/core/folders.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "host/android_host.h"
#include "platform/channel_mgr.h"
#include "platform/internal/announce.h"

namespace kage {
namespace {

constexpr int kJpegQuality = 80;
constexpr float kShareDelaySeconds = 0.5f;

}  // namespace

void CaptureScreenshotMgr::CaptureScreenshot(std::string name) {
    CutImage(name.empty() ? "Screenshot_" + GetCurTime() + ".png" : name);
}

Routine CaptureScreenshotMgr::CutImage(std::string name) {
    // The screen holds a whole picture only once the frame is drawn. Encoding and writing are left
    // to the next frame.
    co_await EndOfFrame{};
    const Shared<Texture> picture = Graphics::CaptureScreen();
    co_await NextFrame{};
    WriteFile(name, picture->EncodeJpeg(kJpegQuality));
}

// Nothing is padded with zeros: 5 March 2024, 9:07:02 gives "202435972".
std::string CaptureScreenshotMgr::GetCurTime() const { return DateTime::Now().ToString("yyyyMdHms"); }

Shared<Sprite> CaptureScreenshotMgr::GetSceneSprite() const {
    const Shared<Texture> picture = Graphics::CaptureScreen();
    picture->mipmaps = true;
    return Sprite::Create(picture, {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())},
                          {0, 0});
}

void CaptureScreenshotMgr::ScanFile(const List<std::string>& paths) {
    AndroidHost::Current().Call(AndroidHost::kMediaScanner, "scanFile",
                                {AndroidHost::kActivity, Any::Of(paths), nullptr, nullptr});
}

void CaptureScreenshotMgr::MyShareCaptureScreen(std::string_view mypaht) {
    Sharepath = Replace((std::filesystem::path(Folders::Data()) / mypaht).string() + ".jpg", "\\", "/");
    // An older picture of this name must go first, since OnFrame takes the file's presence as the
    // sign that the new one is there.
    RemoveFile(Sharepath);
    CutImage(Sharepath);
    IsSharePhoto = true;
}

void CaptureScreenshotMgr::OnFrame() {
    if (!IsSharePhoto) return;
    timeIndex += Time::Delta();
    // Both must hold: half a second has passed, and the file exists.
    if (timeIndex < kShareDelaySeconds || !FileExists(Sharepath)) return;
    // Cleared before the share, so that the next frame does not share the picture again.
    IsSharePhoto = false;
    timeIndex = 0;
    ChannelMgr::Instance()->Share("", Sharepath, "", nullptr);
}

void CaptureScreenshotMgr::FBShareLinkSuccessedCallBack(std::string_view) {
    Announce(ClientEventDefine::SharePhotoEvent, kShared);
}

void CaptureScreenshotMgr::FBShareLinkFailedCallBack(bool, std::string_view) {
    Announce(ClientEventDefine::SharePhotoEvent, kNotShared);
}

}  // namespace kage
