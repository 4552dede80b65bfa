// What the chat cells share to play a voice message: the mute test, the background music, and a download that is
// started only for a plain file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kage {

struct ChatBaseItemInfo;

namespace chat_voice {

// Tells the player so when voice is muted.
bool Muted();
void PauseMusic();
void ResumeMusic();
// False when nothing was started.
bool Download(const ChatBaseItemInfo& item);
// The downloaded file of a completion "code;path;id", or nothing when the code is not 0.
std::optional<std::string> DownloadedPath(std::string_view completion);
void Play(const std::string& path);
// Plays the file of a finished download and pauses the music; false, with nothing played, when the download failed.
bool PlayDownloaded(std::string_view completion);
// Keeps a finished download's file on its row, so that the row plays it again without a download.
void KeepDownloaded(ChatBaseItemInfo& item, std::string_view completion);

}  // namespace chat_voice
}  // namespace kage
