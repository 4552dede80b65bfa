/*
 * Joins the chat cells to the sound, voice and event managers, each looked up at the call and
 * skipped when absent. A download starts from the file id and path on a chat row, and its
 * completion is a text that DownloadedPath alone takes apart. Playing the file and keeping its
 * path on the row both build on that result.
 */
#include "social/internal/chat_voice.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "audio/voice_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "social/chat_dataprovider.h"

namespace kage::chat_voice {
namespace {

constexpr int kDownloadMilliseconds = 60000;

}  // namespace

bool Muted() {
    const Ref<GameSoundManager> sound = GameSoundManager::Instance();
    // Without a sound manager voice counts as not muted, and no tip is shown.
    if (!sound || !sound->MuteVoice()) return false;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, Any(TextData::GetText("LT_031")));
    return true;
}

void PauseMusic() {
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->PauseSceneBGM();
}

void ResumeMusic() {
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->ResumeSceneBGM();
}

bool Download(const ChatBaseItemInfo& item) {
    const Ref<VoiceManager> voice = VoiceManager::Instance();
    return voice && voice->DownloadRecordedFile(item.download_fileid, item.download_filepath, kDownloadMilliseconds);
}

std::optional<std::string> DownloadedPath(std::string_view completion) {
    const List<std::string> parts = Split(completion, ';');
    // The count is tested first, so that both pieces exist when read. A code that is no number
    // parses to an empty optional, which also differs from 0: "0;a.dat;7" gives "a.dat", while
    // "3;a.dat;7" and "x;a.dat;7" give nothing.
    if (parts.Count() < 2 || TryParseInt(parts[0]) != 0) return std::nullopt;
    return parts[1];
}

void Play(const std::string& path) {
    if (const Ref<VoiceManager> voice = VoiceManager::Instance()) voice->PlayRecordedFile(path);
}

bool PlayDownloaded(std::string_view completion) {
    const std::optional<std::string> path = DownloadedPath(completion);
    if (!path) return false;
    Play(*path);
    // The pause outlasts this call; ResumeMusic is what ends it.
    PauseMusic();
    return true;
}

void KeepDownloaded(ChatBaseItemInfo& item, std::string_view completion) {
    // A failed download leaves the row's path as it was.
    if (const std::optional<std::string> path = DownloadedPath(completion)) item.download_filepath = *path;
}

}  // namespace kage::chat_voice
