// What a phone's host would know by itself, and a desktop is told on the command line.
#pragma once

#include <string>

#include "base/annotations.h"

namespace kage {

struct NO_SCRIPT LaunchSettings {
    // The root of the remote configuration and of the resource servers, with a slash at its end. "|" separates several.
    static std::string configRoot;
};

}  // namespace kage
