/*
 * Gathers the calls that depend on the device: motion sensors, screen size, screenshots, video,
 * time scale, memory and quality. Most are thin passes to the engine or to the device services.
 * Shake detection keeps the last acceleration between calls, so UpdateShake has to be called
 * regularly to compare neighbouring samples. A screenshot is finished by a routine after the call
 * has returned.
 */
#include <malloc.h>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/video/full_screen_movie.h"
#include "engine/video/video_player.h"
#include "game_tools/game_tools.h"
#include "host/device_services.h"
#include "platform/plugins_manager.h"

namespace kage {
namespace {

// In units of gravity.
constexpr float kShakeThreshold = 0.8f;
constexpr Vector2 kDesignSize{1334, 750};
constexpr float kNotchedScreenRate = 0.82f;
constexpr int kLowMemoryMegabytes = 50;

// What UpdateShake saw last. The engine's input starts again at rest, and so does this.
Vector3 gLastAcceleration;
const FrameSystem gForget(FramePhase::Shutdown, [] { gLastAcceleration = {}; });

// The path is taken by value because the routine outlives its caller, and a reference could dangle
// by the end of the frame.
Routine SaveScreenAfterDrawing(std::filesystem::path path) {
    // Waits until the frame is drawn, so that the capture shows it whole.
    co_await EndOfFrame{};
    WriteFile(path, Graphics::CaptureScreen()->EncodePng());
}

}  // namespace

void GameTools::UpdateShake() {
    if (!mShakeDeviceDelegate) return;
    // Stores the new sample while taking out the old one. Only increases count: an axis going from
    // -0.5 to 0.5 rises by 1 and triggers, the way back does not.
    const Vector3 rise = Input::Acceleration() - std::exchange(gLastAcceleration, Input::Acceleration());
    if (std::max({rise.x, rise.y, rise.z}) > kShakeThreshold) mShakeDeviceDelegate();
}

Quaternion GameTools::GetGyroscopeRotation() {
    // The engine knows one landscape, with the top of the device to the left.
    const float turn = Screen::Width() > Screen::Height() ? -90 : 0;
    const Quaternion attitude = Input::Attitude();
    // Negating z and w mirrors the rotation along the z axis, which switches its handedness; the
    // turn for landscape is applied on top.
    return Quaternion{attitude.x, attitude.y, -attitude.z, -attitude.w} * Quaternion::Euler(0, 0, turn);
}

void GameTools::Vibrate() { DeviceServices::Current().Vibrate(); }

int GameTools::GetScreenHight() { return Screen::Height(); }
int GameTools::GetScreenWidth() { return Screen::Width(); }
// 1 at the design shape of any size, below 1 on wider screens: 1624x750 gives about 0.82, 1000x750
// about 1.33.
float GameTools::GetScreenRate() { return (Screen::Size().y / kDesignSize.y) / (Screen::Size().x / kDesignSize.x); }

float GameTools::GetScreenExpandLength(int recthight, bool adapt, float upvalue) {
    float factor = 1;
    if (adapt) factor = PluginsManager::Instance()->IsSuitIphoneX() ? kNotchedScreenRate : GetScreenRate();
    const float canvasHeight = SceneObject::Find("CanvasUI")->GetComponent<RectTransform>()->Size().y;
    // The share of the canvas height less the margin on one side of a centred rect. With a canvas
    // of 750, a rect of 600 and no adapting, upvalue 1 gives 750 - 75 = 675 and upvalue 0.5 gives
    // 300.
    return canvasHeight * upvalue - (canvasHeight - std::trunc(static_cast<float>(recthight) * factor)) / 2;
}

void GameTools::CaptureScreen() { GameToolShareCaptureScreen(DoubleText(GetTotalSeconds())); }

void GameTools::GameToolShareCaptureScreen(std::string_view mypaht) {
    const std::optional<std::filesystem::path> path = JoinInside(Folders::Data(), JoinedText(mypaht, ".png"));
    if (!path) return LogManager::LogError("A screenshot must stay in the data folder: ", mypaht);
    // Callers wait for the file to appear, and must not find an old one.
    RemoveFile(*path);
    // Returns before the picture is written; the file appears after the end of the frame at the
    // earliest.
    SaveScreenAfterDrawing(*path);
}

void GameTools::PlayMovie(std::string_view movieName) {
    if (!movieName.empty())
        FullScreenMovie::Play(PlayerCGByXCode(movieName), MovieControls::Hidden, MovieScaling::Fill);
}

std::string GameTools::PlayerCGByXCode(std::string_view movieName) {
    // Takes the bare name, as the folder and the extension are added here.
    return JoinedText(Folders::Packaged(), "/", movieName, ".mp4");
}

Shared<VideoClip> GameTools::GetVideoClip(const Any& o) { return o.As<Shared<VideoClip>>(); }

void GameTools::VideoPlayerAddListen(Ref<VideoPlayer> player, Delegate<void(Ref<VideoPlayer>)> cb) {
    player->Ended.Add(std::move(cb));
}

float GameTools::TimeScale() { return Time::Scale(); }
void GameTools::SetTimeScale(float scale) { Time::SetScale(scale); }
// Hands free heap pages back to the system; it releases no object that is still in use.
void GameTools::GameGC() { malloc_trim(0); }
void GameTools::Quit() { Engine::Quit(); }
void GameTools::OpenURL(std::string_view url) { DeviceServices::Current().OpenUrl(std::string(url)); }

void GameTools::SetQuality() {
    static const List<std::string> kLevels = {"Low", "Mid", "High"};
    // The position in the list is the engine's level, so "Low" is 0 and "High" is 2. A saved name
    // that is not listed leaves the level as it is.
    const int level = kLevels.IndexOf(PlayerPrefsManager::Instance()->GameOptions_Quality());
    if (level >= 0) Graphics::Quality()->level = level;
}

bool GameTools::MemoryWarning() { return Device::Facts().memoryMegabytes <= kLowMemoryMegabytes; }

float GameTools::GetIPhoneVersion() {
    // Keeps only the major number of the last word: "iOS 12.4.1" gives "12.4.1", then 12.
    return FloatParse(Split(Split(Device::Facts().operatingSystem, ' ').Last(), '.')[0]);
}

}  // namespace kage
