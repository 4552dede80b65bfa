/*
 * Rethrows the exception being handled to log its dynamic type and message.
 */
#include "base/dispatch.h"

#include "base/log.h"

namespace kage {

void LogListenerException(std::string_view kind, std::string_view id) {
    try {
        // With no exception being handled, this calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} {}: a listener threw {}: {}", kind, id, TypeName(typeid(error)), error.what());
    }
}

}  // namespace kage
