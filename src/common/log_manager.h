// The game's diagnostic log: a time stamp, a tag, and the parts joined with nothing between them.
#pragma once

#include <exception>
#include <string_view>

#include "common/joined_text.h"
#include "engine/core/manager.h"

namespace kage {

// Writes nothing while GlobalData::isTrace is off, and no empty text. Any thread may log, with or without an instance.
class LogManager : public Manager<LogManager> {
public:
    template <class... Parts>
    static void Log(const Parts&... parts) {
        if (IsOn()) Write(Channel::Log, JoinedText(parts...));
    }
    template <class... Parts>
    static void LogWarning(const Parts&... parts) {
        if (IsOn()) Write(Channel::Warning, JoinedText(parts...));
    }
    template <class... Parts>
    static void LogError(const Parts&... parts) {
        if (IsOn()) Write(Channel::Error, JoinedText(parts...));
    }
    template <class... Parts>
    static void LogFight(const Parts&... parts) {
        if (IsOn()) Write(Channel::Fight, JoinedText(parts...));
    }
    NO_SCRIPT static void LogException(const std::exception& exception);

    // The same for scripts.
    static void Log(const List<Any>& parts) { Log<List<Any>>(parts); }
    static void LogWarning(const List<Any>& parts) { LogWarning<List<Any>>(parts); }
    static void LogError(const List<Any>& parts) { LogError<List<Any>>(parts); }
    static void LogFight(const List<Any>& parts) { LogFight<List<Any>>(parts); }
    static void LogException(std::string_view message);

private:
    enum class Channel { Log, Warning, Error, Fight };

    static bool IsOn();
    static void Write(Channel channel, std::string_view text);
};

}  // namespace kage
