/*
 * Starts the crash reporter with the app id of the running platform, and later ties its reports to
 * a user. Debug mode is set before Init, and the handler is enabled last.
 */
#include "platform/crash_report_manager.h"

#include "common/global_data.h"
#include "host/sdk_services.h"

namespace kage {

void CrashReportManager::Init() {
    CrashReporter& reporter = CrashReporter::Current();
    reporter.SetDebugMode(GlobalData::mDebug);
    if (GlobalData::isAndroid()) reporter.Init(GlobalData::AndroidCrashReportAppId);
    if (GlobalData::isiPhone()) reporter.Init(GlobalData::iPhoneCrashReportAppId);
    reporter.EnableHandler();
}

void CrashReportManager::SetUserId(std::string_view userId) {
    if (!userId.empty()) CrashReporter::Current().SetUserId(userId);
}

}  // namespace kage
