/*
 * Answers the game's calls to Android classes on a desktop, from a table that leads from class
 * name to method name to a function. The constructor fills the table, and Call looks a function up
 * and runs it. Some methods return their result at once, while others reply through Answer, which
 * posts a message to a named scene object. The game gives that name beforehand, by "init" for the
 * system tool and "initGameObject" for the channel SDK, so those calls have to come before any
 * that reply.
 */
#include "host/android_host.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "host/device_services.h"
#include "host/launch_settings.h"

namespace kage {
namespace {

using Arguments = List<Any>;

// Multiplies before it shifts: 256000 pages of 4096 bytes are 1000 MB.
int64_t Megabytes(int64_t pages) { return pages * sysconf(_SC_PAGESIZE) >> 20; }

int64_t FreeMegabytes() { return Megabytes(sysconf(_SC_AVPHYS_PAGES)); }

int64_t ResidentMegabytes() {
    int64_t mapped = 0;
    int64_t resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages. If the
    // file cannot be opened, resident stays 0 and so does the answer.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return Megabytes(resident);
}

// "de_DE.UTF-8" is "de".
std::string SystemLanguage() {
    const char* locale = std::getenv("LANG");
    // The code ends at the first of the three separators. "C.UTF-8" leaves "C", which is not two
    // letters long and so becomes "en", as does an unset LANG.
    const std::string code = SplitAny(locale ? locale : "", "_.@")[0];
    return code.size() == 2 ? code : "en";
}

// Carrier data is reported as "4G" whatever its real generation, and no connection as an empty
// text.
std::string_view NetworkType() {
    const NetworkReach reach = Device::Facts().network;
    return reach == NetworkReach::LocalNetwork ? "WIFI" : reach == NetworkReach::CarrierData ? "4G" : "";
}

class DesktopHost final : public AndroidHost {
public:
    DesktopHost() {
        AddSystemTool();
        AddChannelSdk();
        // The desktop is a build of the publisher's own channel.
        mClasses[kPluginConfig]["getConfig"] = [](const Arguments& a) {
            // The second argument is the caller's default, handed back for any other key.
            return a[0].Text() == "VantrixPlatform" ? Any("1") : a[1];
        };
        mClasses[kMediaScanner]["scanFile"] = Constant({});
        // The class is known but has no methods: HasClass says true, and any Call on it throws.
        mClasses.Set(kActivity, {});
    }

    bool HasClass(std::string_view className) const override { return mClasses.Contains(className); }

    // An unknown class and an unknown method throw the same error. The number of arguments is not
    // checked here, so callers must pass as many as the function reads.
    Any Call(std::string_view className, std::string_view method, const Arguments& arguments) override {
        const Methods* methods = mClasses.Find(className);
        const Method* found = methods ? methods->Find(method) : nullptr;
        if (!found) throw Error(fmt::format("{}.{} is unavailable on this device", className, method));
        return (*found)(arguments);
    }

private:
    using Method = std::function<Any(const Arguments&)>;
    using Methods = Map<std::string, Method>;

    // The value is fixed when the table is built; Constant({}) makes a method that accepts the
    // call and returns an empty Any.
    static Method Constant(Any value) {
        return [value](const Arguments&) { return value; };
    }
    // Adapts work that returns nothing to the table's signature, by returning an empty Any after
    // it.
    static Method Does(std::function<void(const Arguments&)> work) {
        return [work](const Arguments& arguments) { return work(arguments), Any(); };
    }

    void AddSystemTool() {
        // Reads configRoot at the time of the call, so a root set after this host was made still
        // counts.
        const auto roots = [](const Arguments&) { return LaunchSettings::configRoot; };
        // Several of these functions capture this, so the host must stay at one address and
        // outlive its table.
        mClasses[kSystemTool] = {
            {"init", Does([this](const Arguments& a) { mToolReceiver = a[0].Text(); })},
            {"collectMobileNetworkType", [](const Arguments&) { return NetworkType(); }},
            {"collectMobileOperator", Constant("")},
            {"getDeviceLanguage", [](const Arguments&) { return SystemLanguage(); }},
            {"getDeviceCurrency", Constant("USD")},
            {"getDeviceCurrencySymbol", Constant("$")},
            {"getHeightOfKeyboard", Does([this](const Arguments&) {
                 // There is no on-screen keyboard here: its height is 0 and the root view has the
                 // full screen height.
                 Answer(mToolReceiver, "OnKeyboardHeightCallback",
                        Json::Object({{"keyboard", 0}, {"rootview", Screen::Height()}}).Dump());
             })},
            {"removeKeyboardListener", Constant({})},
            {"getCpuName", [](const Arguments&) { return Device::Facts().processorType; }},
            {"getAvailableMemorySize", [](const Arguments&) { return static_cast<float>(FreeMegabytes()); }},
            {"getAvailMemory", [](const Arguments&) { return FreeMegabytes(); }},
            {"getCurrentProcessMemory", [](const Arguments&) { return ResidentMegabytes(); }},
            {"playCGVideo", Unavailable(&mToolReceiver, "OnPlayCGVideoCallback")},
            {"getResourceServerIp", roots},
            {"getResourceBakServerIp", roots},
            {"getServerRes", roots},
            {"getChannelName", Constant("Desktop")},
            {"getChannelId", Constant("0")},
            {"isNotch", Constant(false)},
            {"CopyTextToClipboard", Does([](const Arguments& a) { Input::SetClipboard(a[0].Text()); })},
            {"GetGoogleServiceFlag", Constant(false)},
            {"setImageWithUserInfo", Does([](const Arguments& a) {
                 // The third argument is written on the first line, followed by the first and the
                 // second.
                 WriteTextFile(Folders::Data() + "/AccountCard.txt",
                               fmt::format("{}\n{}\n{}\n", a[2].Text(), a[0].Text(), a[1].Text()),
                               FileAccess::OwnerOnly);
             })},
            {"getPermissionGranted", Constant(true)},
            {"requestPermission",
             Does([this](const Arguments&) { Answer(mToolReceiver, "OnPermissionAnswer", "true"); })},
            {"checkPermissionDenied", Constant({})},
        };
    }

    void AddChannelSdk() {
        Methods& sdk = mClasses[kChannelSdk];
        sdk["initGameObject"] = Does([this](const Arguments& a) { mSdkReceiver = a[0].Text(); });
        // No callback name is given, so both methods take it from the last argument of the call.
        sdk["login"] = sdk["doPay"] = Unavailable(&mSdkReceiver);
        sdk["ShowShare"] = Unavailable(&mSdkReceiver, "OnShareCallback");
        // Hands back the caller's default, in keeping with KotrelSetAny below, which stores
        // nothing.
        sdk["KotrelGetAny"] = [](const Arguments& a) { return a[1]; };
        sdk["JumpWebURL"] = Does([](const Arguments& a) { DeviceServices::Current().OpenUrl(a[0].Text()); });
        sdk["updateUserInfo"] = Constant(false);
        // These must be in the table although they do nothing, because Call throws for a method
        // that it does not find.
        for (const char* unheard : {"setDebugModel", "logout", "trackEvent", "KotrelSetAny", "freshUserInfo"}) {
            sdk[unheard] = Constant({});
        }
    }

    // Answers with a failure. Without `method`, the call's last argument names it.
    static Method Unavailable(const std::string* receiver, std::string method = {}) {
        // Copies the pointer and not the name behind it. The table is built before the game has
        // given a receiver, so the name has to be read when the method is called.
        return Does([=](const Arguments& arguments) {
            const std::string answer = method.empty() ? arguments.Last().Text() : method;
            Log::Warning("{}: unavailable on this device", answer);
            Answer(*receiver, answer, R"({"result":"1","error":"unavailable"})");
        });
    }

    // Filled in the constructor and only read after that.
    Map<std::string, Methods> mClasses;
    // Name of the scene object that takes the system tool's replies; empty until "init" is called.
    std::string mToolReceiver;
    std::string mSdkReceiver;
};

}  // namespace

Shared<AndroidHost> AndroidHost::MakeDesktop() { return MakeShared<DesktopHost>(); }

void AndroidHost::Answer(std::string objectName, std::string method, std::string text) {
    // The strings are copied into the task, which may run after the caller has returned. The
    // object is looked up when the task runs; if there is none by that name, the reply is logged
    // and dropped.
    Engine::Post([=] {
        const Ref<SceneObject> receiver = SceneObject::Find(objectName);
        if (!receiver) return Log::Warning("there is no object \"{}\" to take {}", objectName, method);
        receiver->SendMessage(method, text);
    });
}

}  // namespace kage
