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

}  // namespace chat_voice
}  // namespace kage
