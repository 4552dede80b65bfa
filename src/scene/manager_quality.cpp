/*
 * Forwards the quality service to the QualityManager, so that code which knows only the interface
 * can reach it.
 */
#include "scene/manager_quality.h"

#include "app/core/services/quality.h"
#include "scene/quality_manager.h"

namespace kage {
namespace {

// Keeps no state and no pointer to the manager; looking the instance up in each method means that
// a replaced manager is picked up without further work.
class QualityManagerQuality final : public QualityService {
public:
    void TestDeviceQuality() override { QualityManager::Instance()->TestDeviceQuality(); }
    void SetDeviceQuality() override { QualityManager::Instance()->SetDeviceQuality(); }
    void SetDeviceQuality(std::string_view type) override { QualityManager::Instance()->SetDeviceQuality(type); }
    void SetRenderPrec() override { QualityManager::Instance()->SetRenderPrec(); }
    bool GetIsLowQuality() const override { return QualityManager::Instance()->GetIsLowQuality(); }
    // The delegate is called right here and only its result is handed on, so a path that changes
    // later needs another call.
    void SetQualityConfigPath(const Delegate<std::string()>& path) override {
        QualityManager::Instance()->SetQualityConfigPath(path());
    }
    void LoadConfigFromWeb(Action cb, Action errCb) override {
        QualityManager::Instance()->LoadConfigFromWeb(std::move(cb), std::move(errCb));
    }
    void InitDeviceBangs() override { QualityManager::Instance()->InitDeviceBangs(); }
    void InitDeviceSuit() override { QualityManager::Instance()->InitDeviceSuit(); }
};

}  // namespace

QualityService& ManagerQuality() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static QualityManagerQuality quality;
    return quality;
}

}  // namespace kage
