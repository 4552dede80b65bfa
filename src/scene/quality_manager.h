// Decides how much drawing the device can afford, and applies the graphics settings.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"
#include "common/interfaces/i_quality_manager.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"
#include "scene/quality_config.h"

namespace kage {

class QualityManager : public Manager<QualityManager>, public IQualityManager {
public:
    using Interface = IQualityManager;

    void SetQualityConfigPath(std::string_view path) override { mQualityConfigPath = path; }
    // Calls just one of the two.
    void LoadConfigFromWeb(Action cb, Action errCb) override;
    void LoadJson(std::string_view json);

    // Chooses and stores the default quality.
    void TestDeviceQuality() override;
    bool GetIsLowQuality() const override;
    // These tell the plug-in of a notch, and of a device that needs a layout of its own.
    void InitDeviceBangs() override;
    void InitDeviceSuit() override;

    // The stored level.
    void SetDeviceQuality() override;
    // A level that the configuration lacks changes nothing.
    void SetDeviceQuality(std::string_view type) override;
    // Shadows and anti-aliasing, from the stored options.
    void SettingDetails();
    // The resolution, from the stored precision.
    void SetRenderPrec() override;

    // No name is "Mid", and an unknown one "Low".
    static int GetQualityType(std::string_view quality);
    // Empty for a number that is no level.
    static std::string GetQualityType(int quality);
    // -1 for a name that is no level.
    static int TransferStr2IntType(std::string_view type);

    // The level that was applied last.
    Shared<QualityInfo> mQualityInfo;
    // The special devices that the configuration names, for the scripts; the client itself reads only Android's.
    PROPERTY List<std::string> mIphoneXSuitList() const { return mConfig.mIphoneXSuitList; }
    PROPERTY List<std::string> mIpadSuitList() const { return mConfig.mIpadSuitList; }
    PROPERTY List<std::string> mAndroidSuitList() const { return mConfig.mAndroidSuitList; }

private:
    Routine Fetch(Action onComplete, Action onError);

    QualityConfig mConfig;
    std::string mQualityConfigPath;
};

}  // namespace kage
