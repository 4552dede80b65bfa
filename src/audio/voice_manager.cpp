/*
 * Connects the game to the voice service: it enters and leaves voice rooms, and records, uploads,
 * downloads, plays and transcribes voice messages. Init must succeed first, since the calls to the
 * service are skipped until mInitialised is set. Requests return at once with a code, and their
 * outcome arrives in the On...Complete methods, which pass it on as events or callbacks. Uploads
 * go through a queue that OnUpdate works off, with mCurrentPath marking the file in progress.
 */
#include "audio/voice_manager.h"

#include "audio/game_sound_manager.h"
#include "audio/internal/sound_rules.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"
#include "config/world/un_lock_data.h"
#include "engine/core/folders.h"
#include "engine/core/time.h"
#include "host/voice_service.h"
#include "platform/plugins_manager.h"

namespace kage {
namespace {

constexpr int kLongestMessageMilliseconds = 60000;
constexpr int kFramesBetweenUploads = 5;
// Either of these function switches opens the rooms.
constexpr uint16_t kRoomSwitch = 125;
constexpr uint16_t kOtherRoomSwitch = 119;

void TraceTip(const char* text) {
    if (GlobalData::isTrace()) RaiseSoundEvent(ClientEventDefine::TipsPanel_ShowTip, text);
}

}  // namespace

VoiceService& VoiceManager::Voice() const { return VoiceService::Current(); }

void VoiceManager::Init(std::string appId, std::string appKey, std::string openId) {
    // Records the new id and compares the old one in a single step, so a repeated call with the
    // same openId does nothing.
    if (std::exchange(GlobalData::VoiceInitMask, openId) == openId) return;
    LogManager::Log("VoiceManager Init appId:", appId, " openId:", openId);
    VoiceService& voice = Voice();
    if (const int code = voice.Init(appId, openId); code != 0)
        return LogManager::LogError("VoiceManager Init Error:", code);

    mInitialised = true;
    mAppId = std::move(appId);
    mAppKey = std::move(appKey);
    mOpenId = std::move(openId);
    // This buffer is made for no room; EnterRoom makes another one for the room it asks for.
    authBuffer = voice.MakeAuthBuffer(IntOr(mAppId), {}, mOpenId, mAppKey);
    voice.ApplyAuthBuffer(authBuffer);
    voice.SetMaxMessageLength(kLongestMessageMilliseconds);

    voice.onRoomEntered = {this, &VoiceManager::OnEnterRoomComplete};
    voice.onRoomLeft = {this, &VoiceManager::OnExitRoomComplete};
    voice.onRecorded = {this, &VoiceManager::OnRecordFileComplete};
    voice.onUploaded = {this, &VoiceManager::OnUploadFileComplete};
    voice.onDownloaded = {this, &VoiceManager::OnDownloadFileComplete};
    voice.onPlayed = {this, &VoiceManager::OnPlayFileComplete};
    voice.onText = {this, &VoiceManager::OnSpeechToTextComplete};

    MessagePath =
        GlobalData::isMobile() ? Folders::Data() + "/VoiceMessage/" : Folders::Packaged() + "/Res/VoiceMessage/";
    CreateFolder(MessagePath);
    LogManager::Log("MessagePath:", MessagePath);
}

void VoiceManager::OnUpdate() {
    if (!mInitialised) return;
    Voice().Poll();
    // The queue is looked at on frames divisible by five, and only while mQueueSwitch says that
    // there is work. With files A and B queued, A starts on one such frame; B stays queued until
    // mCurrentPath is emptied, by a failure or by A's finished transcription, and starts on the
    // next.
    if (!mQueueSwitch || Time::FrameCount() % kFramesBetweenUploads != 0) return;

    if (mQueuePath.IsEmpty()) {
        // Reached on the first check after the last file was taken, so that file's path is cleared
        // without waiting for its transcription.
        mQueueSwitch = false;
        mCurrentPath.clear();
    } else if (mCurrentPath.empty()) {
        mCurrentPath = mQueuePath.RemoveAt(0);
        // If the service refuses the file, Error empties mCurrentPath and the next file gets its
        // turn.
        Error("UploadRecordingFile", Voice().Upload(mCurrentPath));
    }
}

void VoiceManager::OnPause() {
    if (mInitialised) Voice().Pause();
}

void VoiceManager::OnResume() {
    if (mInitialised) Voice().Resume();
}

// Code 0 is success. A failure of any call reported here also empties mCurrentPath, so the upload
// queue can move on.
void VoiceManager::Error(std::string_view func, int ret) {
    if (ret == 0) return;
    LogManager::LogError(func, " Error:", ret);
    mCurrentPath.clear();
}

void VoiceManager::EnterRoom(std::string roomId, int) {
    if (!mInitialised) return;
    // One open switch is enough; with both closed the request ends without a tip.
    if (!UnLockData::GetFuncSwitchByID(kRoomSwitch) && !UnLockData::GetFuncSwitchByID(kOtherRoomSwitch)) return;
    if (GameSoundManager::Instance()->MuteVoice())
        return RaiseSoundEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText("LT_031"));

    mCurrentRoomId = std::move(roomId);
    // The server id goes in front, so server 12 and room "345" give "12345". Equal room ids on two
    // servers thus name different rooms.
    const std::string room = std::to_string(Settings()->Server().server_id) + mCurrentRoomId;
    LogManager::Log("EnterRoom:", room);
    authBuffer = Voice().MakeAuthBuffer(IntOr(mAppId), room, mOpenId, mAppKey);
    if (const int code = Voice().EnterRoom(room, VoiceService::kStandardRoom, authBuffer); code != 0)
        return Error("EnterRoom", code);
    TraceTip("正在加入房间------");
    // Stays true until OnEnterRoomComplete reports the outcome, whether good or bad.
    GlobalData::VoiceEnterRoomState = true;
}

void VoiceManager::OnEnterRoomComplete(int code, std::string) {
    GlobalData::VoiceEnterRoomState = false;
    LogManager::Log("OnEnterRoomComplete:", code);
    if (code != 0) return;

    mIsRoomEntered = true;
    // Called for its side effect of sending the stored volume to the room. mIsRoomEntered is set
    // before it because the volume is passed on only once a room counts as entered.
    GameSoundManager::Instance()->VoiceVolume();
    if (Settings()->MacState() == 1) EnableMic(true);
    if (Settings()->SpeakerState() == 1) EnableSpeaker(true);
    TraceTip("加入房间成功咯------");
}

// Does nothing if no room was ever asked for. The room still counts as entered until
// OnExitRoomComplete arrives.
void VoiceManager::ExitRoom() {
    if (mCurrentRoomId.empty()) return;
    TraceTip("正在退出房间------");
    if (const int code = Voice().ExitRoom(); code != 0) return Error("ExitRoom", code);
    GlobalData::VoiceExitRoomState = true;
}

void VoiceManager::OnExitRoomComplete() {
    TraceTip("退出房间成功咯------");
    mIsRoomEntered = false;
    GlobalData::VoiceExitRoomState = false;
}

// The mute setting wins over the argument: enabling while voice is muted switches the microphone
// off. StoreVoiceMute therefore writes the setting before it calls this.
void VoiceManager::EnableMic(bool isEnabled) {
    if (mInitialised) Voice().EnableMic(isEnabled && !GameSoundManager::Instance()->MuteVoice());
}

void VoiceManager::EnableSpeaker(bool isEnabled) {
    if (mInitialised) Voice().EnableSpeaker(isEnabled && !GameSoundManager::Instance()->MuteVoice());
}

int VoiceManager::GetMicLevel() const { return mInitialised ? Voice().MicLevel() : 0; }

int VoiceManager::GetMicVolume() const { return mInitialised ? Voice().MicVolume() : 0; }

void VoiceManager::SetMicVolume(int volume) {
    if (mInitialised) Voice().SetMicVolume(volume);
}

int VoiceManager::GetSpeakerVolume() const { return mInitialised ? Voice().SpeakerVolume() : 0; }

void VoiceManager::SetSpeakerVolume(int volume) {
    if (mInitialised) Voice().SetSpeakerVolume(volume);
}

// Returns false while the player is still being asked, and a later grant is not reported to the
// caller, who has to call again. The handler holds its own copies because it can run after this
// method has returned.
bool VoiceManager::CheckPermissionGranted() {
    const Ref<PluginsManager> plugins = PluginsManager::Instance();
    if (plugins->GetPermissionGranted(PERMISSION_RECORD_AUDIO)) return true;

    const std::string why = TextData::GetSystemText("sys_power_02");
    plugins->RequestPermission(PERMISSION_RECORD_AUDIO, why, [plugins, why](bool granted) {
        if (!granted)
            plugins->CheckPermissionDenied(PERMISSION_RECORD_AUDIO, why, TextData::GetText("yes"),
                                           TextData::GetText("no"));
    });
    return false;
}

// Takes a name relative to MessagePath, as UploadRecordingFile does.
void VoiceManager::StartRecording(std::string filePath) {
    LogManager::Log("StartRecording:", filePath, " MessagePath:", MessagePath);
    if (mInitialised) Error("StartRecording", Voice().StartRecording(MessagePath + filePath));
}

void VoiceManager::StopRecording() {
    if (mInitialised) Error("StopRecording", Voice().StopRecording());
}

void VoiceManager::OnRecordFileComplete(int code, std::string) {
    LogManager::Log("OnRecordFileComplete", code);
    // A failed recording is logged but raises no event, so listeners must not wait for one.
    if (code == 0) RaiseSoundEvent(ClientEventDefine::RecordFileComplete);
}

// Only queues the file, and OnUpdate starts the upload. The check for the file serves the log and
// does not hold the upload back.
void VoiceManager::UploadRecordingFile(std::string filePath, int) {
    const std::string path = MessagePath + filePath;
    mQueuePath.Add(path);
    mQueueSwitch = true;
    LogManager::Log("UploadRecordingFile", path);
    if (FileExists(path)) LogManager::Log("UploadRecordingFile:::FileExists");
}

void VoiceManager::OnUploadFileComplete(int code, std::string filePath, std::string fileId) {
    LogManager::Log("OnUploadFileComplete", code);
    // A failure frees the queue for the next file. After a success mCurrentPath is kept, so that
    // the transcription can finish first.
    if (code != 0) return mCurrentPath.clear();
    // OnSpeechToTextComplete finds the local path again through this entry.
    mVoiceItemInfoList.Add({0, filePath, fileId});
    RaiseSoundEvent(ClientEventDefine::UploadFileComplete, fmt::format("0;{};{}", filePath, fileId));
}

// Cuts off the folders, so "a/b/c1" is stored as "c1" in MessagePath. True means that the service
// accepted the request; the outcome comes through OnDownloadFileComplete.
bool VoiceManager::DownloadRecordedFile(std::string fileId, std::string downloadFilePath, int) {
    const std::string name = Split(downloadFilePath, '/').Last();
    // The completion text separates its parts with ";".
    if (!mInitialised || !IsPlainFileName(name) || Contains(name, ';')) return false;
    const int ret = Voice().Download(fileId, MessagePath + name);
    Error("DownloadRecordedFile", ret);
    return ret == 0;
}

void VoiceManager::OnDownloadFileComplete(int code, std::string filePath, std::string fileId) {
    const std::string result = fmt::format("{};{};{}", code, filePath, fileId);
    LogManager::Log("OnDownloadFileComplete", result);
    // Both listeners get the same "code;path;id" text, the main one first.
    mMainDownloadFileComplete(result);
    mDownloadFileComplete(result);
}

// The path is used as given, without MessagePath in front.
void VoiceManager::PlayRecordedFile(std::string downloadFilePath) {
    LogManager::Log("PlayRecordedFile:", downloadFilePath);
    if (mInitialised) Error("PlayRecordedFile", Voice().Play(downloadFilePath));
}

void VoiceManager::StopPlayFile() {
    if (mInitialised) Error("StopPlayFile", Voice().StopPlaying());
}

void VoiceManager::OnPlayFileComplete(int code, std::string filepath) {
    const std::string result = fmt::format("{};{}", code, filepath);
    LogManager::Log("OnPlayFileComplete", result);
    mMainPlayCompleteCallback(result);
    mPlayCompleteCallback(result);
}

int VoiceManager::GetVoiceFileDuration(std::string filePath) const {
    return mInitialised ? Voice().Milliseconds(filePath) : 0;
}

// A language that is not in the map is transcribed as "cmn-Hans-CN".
std::string VoiceManager::ByLanguageGetParm() const {
    static const Map<std::string, std::string> kCodes{
        {"en", "en-PH"}, {"tl", "th-TH"}, {"de", "de-DE"}, {"id", "id-ID"}};
    return kCodes.Get(Settings()->SelectLanguage(), "cmn-Hans-CN");
}

void VoiceManager::SpeechToText(std::string fileId, const Any&) {
    if (mInitialised) Error("SpeechToText", Voice().SpeechToText(fileId, ByLanguageGetParm()));
}

void VoiceManager::OnSpeechToTextComplete(int code, std::string fileID, std::string result) {
    const int index = mVoiceItemInfoList.FindIndex([&](const VoiceItemInfo& item) { return item.fileId == fileID; });
    // The entry is removed on use, and an id without an entry gives an empty path.
    const std::string path = index < 0 ? "" : mVoiceItemInfoList.RemoveAt(index).filePath;
    // Frees the upload queue, whatever the code was.
    mCurrentPath.clear();
    // The recognised text comes last, so a ";" inside it can be told from the three separators
    // before it.
    RaiseSoundEvent(ClientEventDefine::SpeechToTextComplete, fmt::format("{};{};{};{}", code, fileID, path, result));
}

}  // namespace kage
