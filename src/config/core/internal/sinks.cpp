/*
 * Reports a row whose key was already taken, in the way the container's repeat rule asks for.
 */
#include "config/core/internal/sinks.h"

#include "base/log.h"
#include "common/log_manager.h"

namespace kage::detail {

void ReportRepeat(const OnRepeat& onRepeat, const NewRow& row, std::string_view key, std::string_view innerKey) {
    // Built on demand, so the silent rules never format their message. The pattern \"login_bind
    // repeat:{}\" with key 7 gives \"login_bind repeat:7\", and the unused inner key is ignored.
    const auto message = [&] { return fmt::format(fmt::runtime(onRepeat.message), key, innerKey); };
    switch (onRepeat.rule) {
        case OnRepeat::Rule::Replace:
        case OnRepeat::Rule::KeepFirst:
            break;
        case OnRepeat::Rule::Reject:
            Log::Error("table file {}: row {} repeats the key {}{}{}", row.file, row.position + 1, key,
                       innerKey.empty() ? "" : ", ", innerKey);
            break;
        case OnRepeat::Rule::LogError:
            LogManager::LogError(message());
            break;
        case OnRepeat::Rule::LogInfo:
            LogManager::Log(message());
            break;
    }
}

}  // namespace kage::detail
