// The application that hosts the game on a phone. It is called by class and method name, and answers by object and
// method name.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/list.h"
#include "host/service.h"

namespace kage {

class NO_SCRIPT AndroidHost : public Service<AndroidHost> {
public:
    static constexpr std::string_view kSystemTool = "com.plugin.kotrel.SystemTool";
    static constexpr std::string_view kPluginConfig = "com.plugin.config.PluginConfig";
    static constexpr std::string_view kChannelSdk = "com.plugin.kotrel.KotrelSDK";
    // The running activity stands for itself, and the scanner is connected to it.
    static constexpr std::string_view kActivity = "currentActivity";
    static constexpr std::string_view kMediaScanner = "android.media.MediaScannerConnection";

    // Knows the device's facts, and reports sign-in, payment and sharing as unavailable.
    static Shared<AndroidHost> MakeDesktop();

    virtual bool HasClass(std::string_view className) const = 0;
    // Throws Error if there is no such class or method, or if it fails.
    virtual Any Call(std::string_view className, std::string_view method, const List<Any>& arguments = {}) = 0;

    // From any thread. The object's components get it on the main thread, never inside the call that asked.
    static void Answer(std::string objectName, std::string method, std::string text);
};

}  // namespace kage
