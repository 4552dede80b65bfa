// The captions shown over stories and cut scenes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"

namespace kage {

class CaptionsData : public IConfigData {
public:
    static std::optional<std::string> GetItemText(std::string_view id);
};

}  // namespace kage
