/*
 * Holds the device services in use and supplies a desktop version, which opens an address by
 * spawning another program. Current falls back to the desktop object while no other is set.
 */
#include "host/device_services.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"

namespace kage {
namespace {

class DesktopServices final : public DeviceServices {
    void Vibrate() override {}

    void OpenUrl(const std::string& url) override {
        // The opener would take a leading dash for an option.
        if (url.empty() || url.starts_with('-')) return Log::Warning("\"{}\" is not an address", url);

        std::string program = "xdg-open";
        std::string address = url;
        // The spawned program's arguments must be writable character arrays, hence the two string
        // copies.
        char* const arguments[] = {program.data(), address.data(), nullptr};
        pid_t opener = 0;
        if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, arguments, environ) != 0) {
            return Log::Warning("cannot open an address: {} does not run", program);
        }
        // A child that nobody waits for stays as a zombie; waiting on a detached thread keeps the
        // caller from blocking.
        std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    }
};

Shared<DeviceServices> gServices;

}  // namespace

DeviceServices& DeviceServices::Current() {
    static DesktopServices desktop;
    return gServices ? *gServices : desktop;
}

void DeviceServices::Use(Shared<DeviceServices> services) { gServices = std::move(services); }

}  // namespace kage
