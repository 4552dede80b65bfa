#include "host/launch_settings.h"

namespace kage {

// Not inline: a program and this library would each keep a copy of their own.
std::string LaunchSettings::configRoot = "http://127.0.0.1:8080/";

}  // namespace kage
