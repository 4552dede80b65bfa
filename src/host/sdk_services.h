// The attribution, push and crash-report services. On a desktop nothing of theirs leaves the machine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/delegate.h"
#include "base/map.h"
#include "host/service.h"

namespace kage {

// What a build of the client is given.
struct NO_SCRIPT SdkSettings {
    // 22 letters and digits.
    static inline std::string attributionKey = "0000000000000000000000";
    static inline std::string packageId = "com.kotrel.kage";
    // Answers with the caller's public address.
    static inline std::string addressService = "http://127.0.0.1:8080/ip";
    // The root of both configuration and resources where there is no Android host to ask.
    static inline std::string fallbackRoot = "http://127.0.0.1:8080/Vantrix/";
};

// Tells the advertisers what became of an installation. A desktop writes the events' names to the debug log.
class NO_SCRIPT Attribution : public Service<Attribution> {
public:
    using Values = Map<std::string, std::string>;

    static constexpr std::string_view kLogin = "login";
    static constexpr std::string_view kRegistration = "complete_registration";
    static constexpr std::string_view kRegistrationMethod = "registration_method";
    static constexpr std::string_view kPurchase = "purchase";
    static constexpr std::string_view kRevenue = "revenue";
    static constexpr std::string_view kCurrency = "currency";
    static constexpr std::string_view kContentId = "content_id";
    static constexpr std::string_view kLevelAchieved = "level_achieved";
    static constexpr std::string_view kLevel = "level";

    static Shared<Attribution> MakeDesktop();

    virtual void Start(std::string_view developerKey, std::string_view appId, std::string_view callbackObject) = 0;
    virtual void SendEvent(std::string_view name, const Values& values = {}) = 0;
    virtual void SetUninstallToken(std::string_view token) = 0;
};

struct NO_SCRIPT LocalNotification {
    int builderId = 0;
    std::string content;
    std::string title;
    int id = 0;
    int64_t delaySeconds = 0;
    std::string extras;
};

// A desktop shows no notifications, and is never given a token.
class NO_SCRIPT PushService : public Service<PushService> {
public:
    static Shared<PushService> MakeDesktop();

    virtual void Init(std::string_view receiverObject) = 0;
    virtual void AddLocal(const LocalNotification& notification) = 0;
    virtual void ClearLocal() = 0;

    // On the main thread, with each new registration token.
    Event<void(const Any& sender, std::string_view token)> tokenReceived;
};

// A desktop leaves its report of an unhandled error in CrashReport.txt of the data folder.
class NO_SCRIPT CrashReporter : public Service<CrashReporter> {
public:
    static Shared<CrashReporter> MakeDesktop();

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Init(std::string_view appId) = 0;
    virtual void EnableHandler() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace kage
