/*
 * Defines look-ups that pass NOT_BUILT and then give back the id or no row. It cannot be linked
 * together with setting_data.cpp, which also defines GetInfoByID.
 */
#include "base/not_built.h"

#include "config/core/setting_data.h"
#include "config/core/text_data.h"

namespace kage {

std::string TextData::GetText(std::string_view id) {
    NOT_BUILT();
    return std::string(id);
}

std::string TextData::GetSystemText(std::string_view id) {
    NOT_BUILT();
    return std::string(id);
}

Shared<SettingInfo> SettingData::GetInfoByID(int) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace kage
