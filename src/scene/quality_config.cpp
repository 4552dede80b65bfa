/*
 * Turns the quality file into lookup tables and picks a starting level for a device. Read fills
 * the levels, the thresholds and the device lists, going through small helpers that log a missing
 * key and carry on. DefaultLevel then uses those tables, from the most specific match to the most
 * general: model, processor name, and last the measured hardware. Until Read has run, only the
 * built-in thresholds can decide for an Android device.
 */
#include "scene/quality_config.h"

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/log_manager.h"

namespace kage {
namespace {

// Values are read through their text, so "True" and "3" serve as well as true and 3.
void Parse(const std::string& text, std::string& value) { value = text; }
// The match is exact, so a text such as "true" or "1" gives false.
void Parse(const std::string& text, bool& value) { value = text == "True"; }
void Parse(const std::string& text, int& value) { value = IntOr(text); }
void Parse(const std::string& text, float& value) { value = FloatOr(text); }

template <class T>
void ReadKey(const Json& object, std::string_view owner, std::string_view key, T& value, std::string_view hint = "") {
    // The value is left untouched when its key is missing, so the default from the struct, or what
    // an earlier Read stored, stays in force.
    if (!object.Contains(key)) return Log::Error("{}->{}{}", owner, key, hint);
    Parse(object[key].AsText(), value);
}

Shared<QualityInfo> ReadLevel(const Json& object) {
    const auto level = MakeShared<QualityInfo>();
    const auto read = [&](std::string_view key, auto& value, std::string_view hint = "") {
        ReadKey(object, "qualityData", key, value, hint);
    };
    read("Quality", level->mQualityName);
    // This number becomes the key of the level. If it is missing, it stays 0 and the level is
    // filed as Low.
    read("QualityType", level->mQualityType);
    read("PostEffect", level->mPostEffect);
    read("CameraBloom", level->mCameraBloom);
    read("CameraDepth", level->mCameraDepth);
    read("CameraColorGrading", level->mCameraColorGrading);
    read("CameraFar", level->mCameraFar);
    read("CameraMSAA", level->mCameraMSAA);
    read("MaxScreenWidth", level->mMaxScreenWidth);
    read("ShadowOcclusion", level->mShadowOcclusion);
    read("SelfShadow", level->mSelfShadow);
    read("MaxLOD", level->mMaxLOD);
    read("CurveFog", level->mCurveFog);
    read("CullingParam", level->mCullingParam, "等待资源服配置");
    read("Outline", level->mOutline, "等待资源服配置");
    return level;
}

// Returns the names that were already there.
List<std::string> ReadDevices(const Json& list, std::string_view key, Map<std::string, int>& devices) {
    // The first entry for a name wins. Later ones change nothing and are only reported back, so
    // that the caller decides whether to log them.
    List<std::string> repeated;
    for (const Json& item : list.Items()) {
        const std::string name = item["DeviceName"].AsText();
        if (!item.Contains("DeviceName") || !item.Contains(key)) {
            Log::Error("Device->DeviceName {}", key);
        } else if (!devices.TryAdd(name, IntOr(item[key].AsText()))) {
            repeated.Add(name);
        }
    }
    return repeated;
}

void ReadNames(const Json& root, std::string_view key, List<std::string>& names) {
    for (const Json& item : root[key].Items()) {
        if (item.Contains("DeviceName")) {
            names.AddUnique(item["DeviceName"].AsText());
        } else {
            Log::Error("{}->DeviceName", key);
        }
    }
}

}  // namespace

bool DeviceProfile::IsLowEnd() const {
    // One weak value is enough: 8 cores at 2200 MHz with 2800 MB is low-end because of the memory.
    // These limits are fixed and do not follow the thresholds of the quality file.
    return platform == PlatformType_Android && (cores < 3 || megahertz < 1800 || megabytes < 3000);
}

bool DeviceProfile::IsModel(std::string_view name) const { return Contains(ToLower(model), ToLower(name)); }

void QualityConfig::Read(std::string_view json, PlatformType platform) {
    // An empty text is ignored silently, while one that does not parse becomes an empty value and
    // ends at the error below. Either way the tables keep what they had.
    if (json.empty()) return;
    const Json root = Json::Parse(json).value_or(Json());
    if (!root.IsObject()) return Log::Error("Quality.json is not a JSON object");

    // Every platform other than Android reads the iOS levels, the editor and Windows included.
    const std::string_view levelsKey = platform == PlatformType_Android ? "AndroidQuality" : "iOSQuality";
    if (!root.Contains(levelsKey)) Log::Error("quality->{}", levelsKey);
    for (const Json& item : root[levelsKey].Items()) {
        if (!item.IsObject()) continue;
        const Shared<QualityInfo> level = ReadLevel(item);
        // A level that is already known is kept, so a second Read can add levels but not replace
        // them. The thresholds below do get overwritten by a later file.
        mQualityDic.TryAdd(level->mQualityType, level);
    }

    ReadKey(root, "quality", "HighCPUFre", mHighCPUFre);
    ReadKey(root, "quality", "HighCPUCount", mHighCPUCount);
    ReadKey(root, "quality", "HighMemory", mHighMemory);
    ReadKey(root, "quality", "MidCPUFre", mMidCPUFre);
    ReadKey(root, "quality", "MidCPUCount", mMidCPUCount);
    ReadKey(root, "quality", "MidMemory", mMidMemory);

    for (const std::string& name : ReadDevices(root["Device"], "QualityType", mDeviceDic))
        LogManager::LogWarning("qualityconfig devicename exist:", name);
    // Repeated names are dropped without a warning here, unlike those of the device list above.
    ReadDevices(root["Bangs"], "Bang", mDeviceBangsDic);
    ReadNames(root, "IphoneXSuit", mIphoneXSuitList);
    ReadNames(root, "IpadSuit", mIpadSuitList);
    ReadNames(root, "AndroidSuit", mAndroidSuitList);
    for (const Json& item : root["AndroidCPU"].Items()) {
        if (!item.Contains("CPUName")) {
            // A missing name is logged, but an entry with a name and no level is skipped silently.
            Log::Error("androidCpuData->CPUName");
        } else if (item.Contains("QualityType")) {
            mAndroidCpuDic.TryAdd(item["CPUName"].AsText(), IntOr(item["QualityType"].AsText()));
        }
    }
}

// The order matters: a listed model overrides its processor, and a listed processor overrides the
// measured values. Levels from the lists are returned as the file gives them, without a range
// check.
std::optional<int> QualityConfig::DefaultLevel(const DeviceProfile& device) const {
    if (device.platform == PlatformType_Editor || device.platform == PlatformType_WinStandalone) return High;
    if (device.platform != PlatformType_Android) return std::nullopt;

    for (const auto& [name, level] : mDeviceDic) {
        if (device.IsModel(name)) return level;
    }
    // Only the first two parts are tried, in order: "Vendor-Model9-X" looks up "vendor", then
    // "model9". Both are in lower case while the table keeps its names as written, so the file has
    // to list them in lower case. A missing part counts as empty and is skipped.
    const List<std::string> cpuParts = Split(ToLower(device.cpuName), '-');
    for (const std::string& part : {cpuParts.Get(0), cpuParts.Get(1)}) {
        if (!part.empty() && mAndroidCpuDic.Contains(part)) return mAndroidCpuDic.At(part);
    }
    const auto reaches = [&](double megahertz, int cores, double megabytes) {
        // The frequency must exceed its threshold, while cores and memory need only reach theirs.
        // With the built-in values, 2200 MHz, 8 cores and 4000 MB is not High, since 2200 is not
        // above 2200, but it passes the Mid limits of 1800, 4 and 2300.
        return device.megahertz > megahertz && device.cores >= cores && device.megabytes >= megabytes;
    };
    if (reaches(mHighCPUFre, mHighCPUCount, mHighMemory)) return High;
    return reaches(mMidCPUFre, mMidCPUCount, mMidMemory) ? Mid : Low;
}

}  // namespace kage
