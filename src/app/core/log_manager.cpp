/*
 * Passes the game's messages to the engine's log: exceptions only while GlobalData::isTrace()
 * holds, channel text regardless of it, stamped with the time and the channel's name.
 */
#include "app/core/log_manager.h"

#include "app/core/global_data.h"
#include "app/tools/game_tools.h"
#include "base/log.h"

namespace kage {

void LogManager::LogException(const std::exception& exception) {
    if (IsOn()) Log::Error("{}: {}", TypeName(typeid(exception)), exception.what());
}

void LogManager::LogException(std::string_view message) {
    if (IsOn()) Log::Write(LogLevel::Error, message);
}

bool LogManager::IsOn() { return GlobalData::isTrace(); }

void LogManager::Write(Channel channel, std::string_view text) {
    if (text.empty()) return;
    const std::string time = GameTools::GetTime();
    switch (channel) {
        case Channel::Log:
            return Log::Info("[{}][Log]{}", time, text);
        case Channel::Warning:
            return Log::Warning("[{}][Warning]{}", time, text);
        case Channel::Error:
            return Log::Error("[{}][Error]{}", time, text);
        // Logged at the info level like Channel::Log, and told apart by its tag and the yellow
        // markup around the line.
        case Channel::Fight:
            return Log::Info("<color=yellow>[{}][Fight]{}</color>", time, text);
    }
}

}  // namespace kage
