/*
 * Adapts the QualityService interface to QualityManager by forwarding each call to the manager
 * that Instance() returns at that moment. The adapter holds no state of its own, so one static
 * object can serve whichever manager exists when a call comes.
 */
#include "scene/quality_service.h"

#include "app/core/services/quality.h"
#include "scene/quality_manager.h"

namespace kage {
namespace {

class QualityManagerService final : public QualityService {
public:
    void SetQualityConfigPath(std::string_view path) override {
        QualityManager::Instance()->SetQualityConfigPath(path);
    }
    void LoadConfigFromWeb(Action cb, Action errCb) override {
        QualityManager::Instance()->LoadConfigFromWeb(std::move(cb), std::move(errCb));
    }
    void TestDeviceQuality() override { QualityManager::Instance()->TestDeviceQuality(); }
    void InitDeviceBangs() override { QualityManager::Instance()->InitDeviceBangs(); }
    void InitDeviceSuit() override { QualityManager::Instance()->InitDeviceSuit(); }
};

}  // namespace

QualityService& ManagerQuality() {
    static QualityManagerService quality;
    return quality;
}

}  // namespace kage
