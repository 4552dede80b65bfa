// What is known about the machine. The window fills it in; with no window it describes a plain desktop.
#pragma once

#include <string>

#include "base/annotations.h"

namespace kage {

enum class DevicePlatform { Desktop, Android, IPhone };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class NetworkReach { None, CarrierData, LocalNetwork };

struct DeviceFacts {
    DevicePlatform platform = DevicePlatform::Desktop;
    std::string model = "Desktop";
    // The same from run to run, and of no use to any other program.
    std::string uniqueId = "00000000000000000000000000000000";
    std::string operatingSystem = "Linux";
    // A time of day in the device's short form, in the letters of DateTime::ToString. A desktop gives no such
    // setting, and gets the 24-hour clock.
    std::string shortTimePattern = "HH:mm";

    std::string processorType = "Unknown";
    int processorCount = 4;
    int processorMegahertz = 2400;
    int memoryMegabytes = 4096;
    std::string graphicsName = "None";
    std::string graphicsVendor = "None";

    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    // From 0 to 1, or -1 with no battery.
    float batteryLevel = -1;
    NetworkReach network = NetworkReach::LocalNetwork;
};

class Device {
public:
    PROPERTY static const DeviceFacts& Facts() { return EditFacts(); }
    // For the window and for tests. Edits last as long as the engine.
    NO_SCRIPT static DeviceFacts& EditFacts();
};

}  // namespace kage
