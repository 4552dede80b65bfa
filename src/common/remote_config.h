// The keys of the remote configuration, Config.json, and the settings of GlobalData that they fill.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/delegate.h"
#include "common/global_data.h"

namespace kage {

class Json;

// What two of the keys set in motion.
struct NO_SCRIPT RemoteConfigActions {
    Delegate<void(bool sandbox)> initChannelSdk;
    Delegate<void(const std::string& address, int port)> startScriptPush;
};

// A missing key is logged and leaves its setting alone. One that is null, or must be an integer and is none, throws
// FormatError; the keys before it have then been applied, and those after it have not.
void ApplyRemoteConfig(const Json& config, const RemoteConfigActions& actions = {},
                       PlatformType platform = GlobalData::DevicePlatform());

}  // namespace kage
