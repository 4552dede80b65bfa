// Voice chat: the team's room, and recorded messages. Before Init every operation does nothing, and gives 0.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/delegate.h"
#include "base/list.h"
#include "engine/core/manager.h"

namespace kage {

class VoiceService;

struct VoiceItemInfo {
    int code = 0;
    std::string filePath;
    std::string fileId;
};

// No operation uses its `timeOut`.
class VoiceManager : public Manager<VoiceManager> {
public:
    // Once for each open id.
    void Init(std::string appId, std::string appKey, std::string openId);
    void OnUpdate();
    void OnPause();
    void OnResume();

    void EnterRoom(std::string roomId, int timeOut);
    void ExitRoom();
    bool IsRoomEntered() const { return mIsRoomEntered; }
    int GetRoomType() const { return 0; }
    // Neither comes on while voice is muted.
    void EnableMic(bool isEnabled);
    void EnableSpeaker(bool isEnabled);

    int GetMicLevel() const;
    int GetMicVolume() const;
    void SetMicVolume(int volume);
    int GetSpeakerVolume() const;
    void SetSpeakerVolume(int volume);

    // Asks for the permission to record, if it is lacking.
    bool CheckPermissionGranted();
    // `filePath` is a name within MessagePath.
    void StartRecording(std::string filePath);
    void StopRecording();
    // Uploads go one at a time, and each waits for the text of the one before.
    void UploadRecordingFile(std::string filePath, int timeOut);
    // The file is stored under MessagePath by the last "/" piece of the path, which another player chose: false, and
    // nothing downloaded, unless that piece is a plain file name without ";", or when the service refuses.
    bool DownloadRecordedFile(std::string fileId, std::string downloadFilePath, int timeOut);
    void PlayRecordedFile(std::string downloadFilePath);
    void StopPlayFile();
    // In milliseconds.
    int GetVoiceFileDuration(std::string filePath) const;
    // The language is always the player's.
    void SpeechToText(std::string fileId, const Any& language = {});
    std::string ByLanguageGetParm() const;

    // The service's completions.
    void OnEnterRoomComplete(int code, std::string errInfo);
    void OnExitRoomComplete();
    void OnRoomTypeChangeComplete(int /*type*/) {}
    void OnRecordFileComplete(int code, std::string filePath);
    void OnUploadFileComplete(int code, std::string filePath, std::string fileId);
    void OnDownloadFileComplete(int code, std::string filePath, std::string fileId);
    void OnPlayFileComplete(int code, std::string filepath);
    void OnSpeechToTextComplete(int code, std::string fileID, std::string result);

    // Logs a code other than 0, and frees the upload queue.
    void Error(std::string_view func, int ret);

    // For the scripts to keep.
    int DefaultTimeout = 0;
    int DefaultMaxTimeout = 0;
    int DefaultMessageLength = 0;
    // Ends in "/".
    std::string MessagePath;

    // For the chat panel and for the main screen. Plays give "code;path", and downloads "code;path;id".
    Delegate<void(std::string_view)> mPlayCompleteCallback;
    Delegate<void(std::string_view)> mDownloadFileComplete;
    Delegate<void(std::string_view)> mMainPlayCompleteCallback;
    Delegate<void(std::string_view)> mMainDownloadFileComplete;

private:
    VoiceService& Voice() const;

    bool mInitialised = false;
    std::string mAppId;
    std::string mAppKey;
    std::string mOpenId;
    Bytes authBuffer;

    bool mIsRoomEntered = false;
    std::string mCurrentRoomId;

    // Uploaded, and waiting for their text.
    List<VoiceItemInfo> mVoiceItemInfoList;
    List<std::string> mQueuePath;
    bool mQueueSwitch = false;
    std::string mCurrentPath;
};

}  // namespace kage
