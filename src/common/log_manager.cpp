/*
 * Stamps and tags the text that the header's templates have joined and passes it to the base log,
 * while exceptions go there at error level with neither stamp nor tag.
 */
#include "common/log_manager.h"

#include "base/date_time.h"
#include "base/log.h"
#include "common/global_data.h"

namespace kage {
namespace {

// The hours on the 12-hour clock with no marker, as the game's other time stamps (GameTools::GetTime).
constexpr std::string_view kStampFormat = "yyyy-MM-dd hh:mm:ss:fff";

}  // namespace

void LogManager::LogException(const std::exception& exception) {
    if (IsOn()) Log::Error("{}: {}", TypeName(typeid(exception)), exception.what());
}

void LogManager::LogException(std::string_view message) {
    if (IsOn()) Log::Write(LogLevel::Error, message);
}

bool LogManager::IsOn() { return GlobalData::isTrace(); }

// Does not test IsOn itself: the templates do so before they join the parts, so a log that is off
// builds no text.
void LogManager::Write(Channel channel, std::string_view text) {
    if (text.empty()) return;
    const std::string time = DateTime::Now().ToString(kStampFormat);
    switch (channel) {
        case Channel::Log:
            return Log::Info("[{}][Log]{}", time, text);
        case Channel::Warning:
            return Log::Warning("[{}][Warning]{}", time, text);
        case Channel::Error:
            return Log::Error("[{}][Error]{}", time, text);
        case Channel::Fight:
            // Shares the Info level with Channel::Log, so only the tag and the colour tell the two
            // apart.
            return Log::Info("<color=yellow>[{}][Fight]{}</color>", time, text);
    }
}

}  // namespace kage
