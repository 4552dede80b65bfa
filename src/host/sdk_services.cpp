/*
 * Provides the desktop's side of three outside services, each created through its MakeDesktop.
 * Attribution and push write debug lines at most, while the crash reporter installs a terminate
 * handler that writes the time, user and reason to a file. That handler reads static fields, so
 * the report names a user only if SetUserId ran before the failure.
 */
#include "host/sdk_services.h"

#include <cstdlib>
#include <exception>

#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/core/folders.h"

namespace kage {
namespace {

class DesktopAttribution final : public Attribution {
    void Start(std::string_view, std::string_view, std::string_view) override {}
    void SendEvent(std::string_view name, const Values&) override { Log::Debug("attribution event {}", name); }
    void SetUninstallToken(std::string_view) override {}
};

class DesktopPush final : public PushService {
    void Init(std::string_view) override {}
    void AddLocal(const LocalNotification& notification) override {
        Log::Debug("notification {} is due in {} s", notification.id, notification.delaySeconds);
    }
    void ClearLocal() override {}
};

class DesktopCrashReporter final : public CrashReporter {
    void SetDebugMode(bool) override {}
    void Init(std::string_view) override {}
    void SetUserId(std::string_view userId) override { sUserId = userId; }

    void EnableHandler() override {
        sPath = Folders::Data() + "/CrashReport.txt";
        // A second call gets Report itself back as the earlier handler; storing that would make
        // Report call itself without end.
        if (const std::terminate_handler before = std::set_terminate(&Report); before != &Report) sBefore = before;
    }

    [[noreturn]] static void Report() {
        std::string reason = "unknown error";
        try {
            // Terminate can also be reached with no exception in flight; the reason then stays
            // "unknown error", as it does for a thrown value that is not a std::exception.
            if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
        } catch (const std::exception& error) {
            reason = error.what();
        } catch (...) {
        }
        WriteTextFile(sPath, fmt::format("{}\n{}\n{}\n", DateTime::Now().ToString(), sUserId, reason),
                      FileAccess::OwnerOnly);
        if (sBefore) sBefore();
        // Ends the process if there was no earlier handler or it returned, since a terminate
        // handler must not return.
        std::abort();
    }

    static inline std::string sPath;
    static inline std::string sUserId;
    static inline std::terminate_handler sBefore = nullptr;
};

}  // namespace

Shared<Attribution> Attribution::MakeDesktop() { return MakeShared<DesktopAttribution>(); }

Shared<PushService> PushService::MakeDesktop() { return MakeShared<DesktopPush>(); }

Shared<CrashReporter> CrashReporter::MakeDesktop() { return MakeShared<DesktopCrashReporter>(); }

}  // namespace kage
