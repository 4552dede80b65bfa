// The voice-chat service: live rooms, and recorded messages.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/delegate.h"
#include "host/service.h"

namespace kage {

class Microphone;

// A call that returns kOk is completed later, inside Poll. Any other code is a failure, and nothing follows it.
class NO_SCRIPT VoiceService : public Service<VoiceService> {
public:
    enum Code { kOk, kUnavailable, kBusy, kIdle, kBadFile };
    static constexpr int kStandardRoom = 2;

    // Records and plays messages, and keeps "uploaded" ones in the data folder. It has no rooms, and makes no text.
    static Shared<VoiceService> MakeDesktop();
    static Shared<VoiceService> MakeDesktop(std::function<Shared<Microphone>()> openMicrophone);

    virtual int Init(std::string_view appId, std::string_view openId) = 0;
    virtual void Poll() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // The room is empty for the buffer that messages need.
    virtual Bytes MakeAuthBuffer(int appId, std::string_view room, std::string_view openId, std::string_view key) = 0;

    virtual int EnterRoom(std::string_view room, int roomType, ByteView authBuffer) = 0;
    virtual int ExitRoom() = 0;
    virtual void EnableMic(bool enabled) = 0;
    virtual void EnableSpeaker(bool enabled) = 0;

    virtual void ApplyAuthBuffer(ByteView authBuffer) = 0;
    virtual void SetMaxMessageLength(int milliseconds) = 0;
    virtual int StartRecording(const std::string& path) = 0;
    virtual int StopRecording() = 0;
    virtual int Upload(const std::string& path) = 0;
    virtual int Download(const std::string& fileId, const std::string& path) = 0;
    virtual int Play(const std::string& path) = 0;
    virtual int StopPlaying() = 0;
    virtual int Milliseconds(const std::string& path) = 0;
    virtual int SpeechToText(const std::string& fileId, std::string_view language) = 0;

    // From 0 to 100.
    virtual int MicLevel() const = 0;
    // From 0 to 200, where 100 changes nothing.
    virtual int MicVolume() const = 0;
    virtual void SetMicVolume(int volume) = 0;
    virtual int SpeakerVolume() const = 0;
    virtual void SetSpeakerVolume(int volume) = 0;

    Delegate<void(int code, std::string error)> onRoomEntered;
    Action onRoomLeft;
    Delegate<void(int code, std::string path)> onRecorded;
    Delegate<void(int code, std::string path, std::string fileId)> onUploaded;
    Delegate<void(int code, std::string path, std::string fileId)> onDownloaded;
    Delegate<void(int code, std::string path)> onPlayed;
    Delegate<void(int code, std::string fileId, std::string text)> onText;
};

}  // namespace kage
