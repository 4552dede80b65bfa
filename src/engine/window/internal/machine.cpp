/*
 * Fills a DeviceFacts from uname, files under /proc and /sys, and SDL. ReadMachineFacts gathers
 * the system, model, processor and memory, while ReadBattery stands apart so that the power state
 * can be read again and again. The file helpers return an empty string when a file or field is
 * absent, and their callers take that as unknown.
 */
#include "engine/window/internal/machine.h"

#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "base/hash.h"

namespace kage {
namespace {

std::string FirstLine(const char* path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

// The value of the first line "<key> : <value>" about the processor.
std::string ProcessorField(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // "cpu MHz : 2400.5" yields "2400.5": the two characters of the separator are skipped, and
        // padding before the colon does no harm.
        const size_t colon = line.find(": ");
        if (line.starts_with(key) && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

void Take(std::string& fact, std::string found) {
    if (!found.empty()) fact = std::move(found);
}

}  // namespace

void ReadMachineFacts(DeviceFacts& facts) {
    utsname system{};
    if (uname(&system) == 0) facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // Servers see this id, so it is a hash that reveals neither the machine's own id nor its name.
    facts.uniqueId = Md5Hex(fmt::format("kage:{}:{}", FirstLine("/etc/machine-id"), system.nodename));
    Take(facts.model, FirstLine("/sys/class/dmi/id/product_name"));
    Take(facts.processorType, ProcessorField("model name"));
    facts.processorCount = SDL_GetCPUCount();
    facts.memoryMegabytes = SDL_GetSystemRAM();

    // The file counts in kilohertz, so 3600000 becomes 3600. An absent file reads as 0, which
    // leads to the speed in /proc/cpuinfo instead.
    int megahertz = SDL_atoi(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str()) / 1000;
    if (megahertz <= 0) megahertz = SDL_atoi(ProcessorField("cpu MHz").c_str());
    if (megahertz > 0) facts.processorMegahertz = megahertz;
}

void ReadBattery(DeviceFacts& facts) {
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY:
            facts.batteryStatus = BatteryStatus::Discharging;
            break;
        case SDL_POWERSTATE_CHARGING:
            facts.batteryStatus = BatteryStatus::Charging;
            break;
        case SDL_POWERSTATE_CHARGED:
            facts.batteryStatus = BatteryStatus::Full;
            break;
        default:
            facts.batteryStatus = BatteryStatus::Unknown;
    }
    // SDL gives -1 for an unknown charge, which is passed on as it is; 57 becomes 0.57.
    facts.batteryLevel = percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

}  // namespace kage
