// The remote "Quality.json": what each quality level means, and which level a device is given at first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "common/global_data.h"

namespace kage {

struct QualityInfo {
    std::string mQualityName;
    int mQualityType = 0;
    bool mPostEffect = false;
    bool mCameraBloom = false;
    bool mCameraDepth = false;
    bool mCameraColorGrading = false;
    float mCameraFar = 0;
    bool mCameraMSAA = false;
    // In pixels.
    float mMaxScreenWidth = 0;
    bool mShadowOcclusion = false;
    bool mSelfShadow = false;
    int mMaxLOD = 0;
    bool mCurveFog = false;
    // Scales the distances at which layers are culled.
    float mCullingParam = 0;
    bool mOutline = false;
};

struct NO_SCRIPT DeviceProfile {
    bool IsLowEnd() const;
    // Whether the model contains the name, in any case.
    bool IsModel(std::string_view name) const;

    PlatformType platform = PlatformType_Android;
    std::string model;
    // Such as "vendor-model".
    std::string cpuName;
    float megahertz = 0;
    int cores = 0;
    float megabytes = 0;
};

struct NO_SCRIPT QualityConfig {
    enum Level { Low, Mid, High };

    // Adds to what is known. Whatever is missing is logged, and the rest is still read.
    void Read(std::string_view json, PlatformType platform);
    // Nothing on a platform that chooses for itself.
    std::optional<int> DefaultLevel(const DeviceProfile& device) const;

    Map<int, Shared<QualityInfo>> mQualityDic;
    // By part of a device's model; the first match counts.
    Map<std::string, int> mDeviceDic;
    Map<std::string, int> mDeviceBangsDic;
    Map<std::string, int> mAndroidCpuDic;
    List<std::string> mIphoneXSuitList;
    List<std::string> mIpadSuitList;
    List<std::string> mAndroidSuitList;

    int mHighCPUFre = 2200;
    int mHighCPUCount = 8;
    int mHighMemory = 3300;
    int mMidCPUFre = 1800;
    int mMidCPUCount = 4;
    int mMidMemory = 2300;
};

}  // namespace kage
