/*
 * Turns a numeric error code into display text, using the name of its ErrCode member as the key to
 * the system texts.
 */
#include "net/session/session_codes.h"

#include "base/member_name.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"

namespace kage {

std::string ErrCodeTip(int code) {
    const std::string name = MemberName(static_cast<ErrCode>(code));
    std::string text = TextData::GetSystemText(name);
    // Getting the name itself back is taken as a missing text; the caller then receives that name.
    if (text == name) LogManager::LogWarning("error code ", code, " has no text");
    return text;
}

}  // namespace kage
