#include "devserver/web_services.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "devserver/game_server.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSuccess = 200;
// Account service codes: a bad password, a bad signature.
constexpr int kWrongPassword = 10003;
constexpr int kBadSignature = 10010;
constexpr int kServerId = 1;
constexpr int kDistrictId = 1;
// How long /dev/stall and its kin are silent when they are not told.
constexpr double kStallSeconds = 10;
// How often a waiting handler looks at `ending`; a longer step would hold up the end of the server
// by as much.
constexpr std::chrono::milliseconds kWaitStep{20};

// Lower case with two digits for each byte, so 0x0A gives "0a" where ListMd5 gives "A". The two
// spellings are not interchangeable: signatures and guest names use this one, patch lists the
// other.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int index = 0; index < size; ++index) {
        static constexpr char kDigits[] = "0123456789abcdef";
        // The high half of the byte goes first: 0x3F gives 3, then 15, which is "3f".
        hex += kDigits[digest[index] >> 4];
        hex += kDigits[digest[index] & 15];
    }
    return hex;
}

// As the patch lists spell a digest: upper case, with no leading zero in any byte.
std::string ListMd5(const std::string& content) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(content.data(), content.size(), digest, &size, EVP_md5(), nullptr);
    std::string text;
    for (unsigned int index = 0; index < size; ++index) {
        // Room for two digits and the ending zero that snprintf writes.
        char byte[3];
        // Bytes 0x0A and 0xF0 become "A" and "F0", so the whole text can be shorter than 32
        // characters.
        std::snprintf(byte, sizeof byte, "%X", digest[index]);
        text += byte;
    }
    return text;
}

// What /dev/garble_patch serves in place of a bundle: whole and true to its MD5, and no zip.
constexpr std::string_view kGarbledFile = "devserver: this file is no bundle\n";

// A parameter that is missing and one that is empty look the same to the handlers, so their tests
// for an empty text cover both.
std::string Value(const httplib::Request& request, const std::string& key) {
    return request.has_param(key) ? request.get_param_value(key) : "";
}

// Leaves the HTTP status alone: a refused login is an ordinary HTTP reply whose body carries the
// error code.
void Reply(httplib::Response& response, const Json& body) { response.set_content(body.dump(), "application/json"); }

}  // namespace

// The parts are joined with nothing between them, so their order is part of the agreement with the
// client. Text "bobpw", nonce "42" and key "k" give the MD5 of "bobpw42k".
std::string Signature(const std::string& text, const std::string& nonce, const std::string& key) {
    return Md5Hex(text + nonce + key);
}

// What the handlers share. It lives behind a pointer, so its address stays the same for the route
// lambdas and the listening thread that refer to it.
struct WebServices::State {
    WebOptions options;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    // Attached once the game server exists, after the handlers have begun to run: the atomic hands them the server
    // whole.
    std::atomic<GameServer*> game = nullptr;
    // Guards `passwords`, `devices` and `garbledEntry`. It is mutable so that Garbled, which is
    // const, can lock it.
    mutable std::mutex mutex;
    // Passwords by account name, kept in memory only, so a new run starts with none. Guests are
    // here too, with an empty password.
    std::map<std::string, std::string> passwords;
    // The device ids that guests signed in with, for a test to look for in the clients' logs.
    std::set<std::string> devices;
    std::atomic<int> downloads = 0;
    // The faults of the web side: so many patch files stall halfway for so long, and every server list waits so long.
    std::atomic<int> stallingPatchFiles = 0;
    std::atomic<double> patchStallSeconds = 0;
    // 0 means that the list is answered without a wait.
    std::atomic<double> listStallSeconds = 0;
    // The entry of the version list whose file is served garbled (guarded by `mutex`), and how often it was.
    std::string garbledEntry;
    std::atomic<int> garbledDownloads = 0;
    std::atomic<bool> ending = false;

    // Sleeps, unless the server ends first.
    void Wait(double seconds) const {
        // The steady clock keeps the wait its length when the system's time is changed.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until && !ending) std::this_thread::sleep_for(kWaitStep);
    }

    // Ends in a slash, so callers add their paths without one. It needs the bound port, which is
    // known before any handler runs.
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    // `text` must hold the request's fields in the order in which the client joined them to sign.
    // A request without a nonce is refused whatever its signature.
    bool IsSigned(const httplib::Request& request, const std::string& text) const {
        const std::string nonce = Value(request, "kotrelrand");
        return !nonce.empty() && Value(request, "kotrelverf") == Signature(text, nonce, options.signingKey);
    }

    // Built anew for each request. The addresses in it have to agree with the routes that the
    // constructor registers. The reconnect interval is written through a stream because
    // std::to_string would write a floating 2.5 as "2.500000".
    Json Config() const {
        const std::string root = Root();
        // Every key that the client requires; the switches stay off, and the connection keeps a heartbeat and tries
        // again after a cut.
        return {
            {"gameid", "kage"},
            {"language", "en"},
            {"debug", "false"},
            {"trace", options.trace ? "true" : "false"},
            {"globalxml", "false"},
            {"hotfixenable", "0"},
            {"fps", "false"},
            {"stateservergroup", "1"},
            {"heartbeat", std::to_string(options.heartbeat)},
            {"timeoutbeat", std::to_string(options.timeoutBeat)},
            {"pausetime", "300"},
            {"createguide", "false"},
            {"zorvikremotedebug", "false"},
            {"reconnectinterval", (std::ostringstream() << options.reconnectInterval).str()},
            {"reconnectcount", std::to_string(options.reconnectCount)},
            {"QrCode", Json::object()},
            {"registerserver", root + "account/"},
            {"loginserver", root + "account/"},
            {"serverstatus", root + "status/"},
            {"retrieveserver", root + "account/"},
            {"loginvisitors", root + "account/"},
            {"loginthirdverify", root + "account/"},
            {"usercenterlanguage", "en"},
            {"androidres", {{"resserver", "res"}}},
            {"forceupdate", {{"forceupdate", "false"}, {"version", options.appVersion}, {"url", ""}}},
            {"ChannelSandBox", "false"},
            {"GameSpritePath", ""},
            {"LanguageSelectionSwitch", "0"},
            {"NationalFlagSelectionSwitch", "0"},
            {"CollectPingDuring", "0"},
            {"CollectPingUrl", root + "ping"},
            {"CollectPingCount", "0"},
            {"ShowHighRes", "0"},
            {"QueltoQOESwitch", "0"},
            {"HighBuffEffectMax", "20"},
            {"MidBuffEffectMax", "10"},
            {"LowBuffEffectMax", "5"},
            {"OtherMaxSkillStep", "5"},
            {"OtherMaxPartnerNpcObject", "5"},
            {"ServerQueue", "0"},
            {"LoadAsync", "0"},
            {"LeftMemory", "0"},
            {"UsedMemory", "0"},
            {"SendPosFrame", "5"},
            {"KotrelEncode", "0"},
            {"AppTrackPath", root + "collect/"},
            {"CDKURL", ""},
            {"WebRequestTimeOut", "10"},
            {"WenJuanTen", ""},
            {"QuiryScore", ""},
            {"CallCenter", ""},
            {"VietnamIDServerPath", ""},
            {"VietnamIDWebPath", ""},
            {"VietnamChargePath", ""},
            {"OppoChargePath", ""},
            {"VivoChargePath", ""},
            {"canUseChinese", "0"},
        };
    }

    static Json Quality() {
        // Types as the client numbers its levels: Low 0, Mid 1, High 2.
        const auto level = [](const char* name, int type) {
            // The characters' shadows and the curved fog are for the middle and highest levels; the camera's
            // post-processing chain, bloom and colour grading, for the highest.
            const char* high = type >= 1 ? "True" : "False";
            // Low gets "False" for both `high` and `best`, Mid "True" for `high` alone, and High
            // "True" for both. These switches go out as texts, while the numbers beside them stay
            // numbers.
            const char* best = type == 2 ? "True" : "False";
            return Json{{"Quality", name},         {"QualityType", type},    {"PostEffect", best},
                        {"CameraBloom", best},     {"CameraDepth", "False"}, {"CameraColorGrading", best},
                        {"CameraFar", 300},        {"CameraMSAA", "False"},  {"MaxScreenWidth", 1920},
                        {"ShadowOcclusion", high}, {"SelfShadow", high},     {"MaxLOD", 2},
                        {"CurveFog", high},        {"CullingParam", "1"},    {"Outline", "True"}};
        };
        const Json levels = Json::array({level("Low", 0), level("Mid", 1), level("High", 2)});
        return {{"AndroidQuality", levels},
                {"iOSQuality", levels},
                {"HighCPUFre", 2000},
                {"HighCPUCount", 8},
                {"HighMemory", 6000},
                {"MidCPUFre", 1500},
                {"MidCPUCount", 4},
                {"MidMemory", 3000},
                {"Device", Json::array()},
                {"Bangs", Json::array()},
                {"IphoneXSuit", Json::array()},
                {"IpadSuit", Json::array()},
                {"AndroidSuit", Json::array()},
                {"AndroidCPU", Json::array()}};
    }

    // Chooses a document by name for one app version; any other version, and any name not listed,
    // gets a 404.
    void ServeDocument(const httplib::Request& request, httplib::Response& response) {
        // The second group is all that follows "/0/", further slashes included, so a name such as
        // "activity/Conf_1" arrives whole.
        const std::string name = request.matches[2];
        if (request.matches[1] != options.appVersion) return void(response.status = 404);
        if (name == "Config.json") return Reply(response, Config());
        if (name == "Quality.json") return Reply(response, Quality());
        if (name == "Shop.json") return Reply(response, Json{{"RmbItem", Json::array()}});
        if (name == "preload_res.xml") {
            return response.set_content(
                "<preload_ress><preload_res Res=\"Prefab/UI/LoadingPanel\" SceneId=\"0\"/></preload_ress>", "text/xml");
        }
        if (name == "notice.json") {
            return Reply(response, Json{{"Notice",
                                         {{"NoticeNumber", Json::array({{{"title", "Welcome"},
                                                                         {"content", "The village is open."},
                                                                         {"useCustomSysInfo", "0"}}})}}}});
        }
        // Whatever follows the prefix, the answer is the same empty list of activities.
        if (name.starts_with("activity/Conf_")) {
            return Reply(response, Json{{"ActivityAnnouncement", {{"ActivityNumber", Json::array()}}}});
        }
        response.status = 404;
    }

    // Sends a file of the patch folder as it is, unless one of the two patch faults applies. The
    // garbled entry is dealt with first, so its file neither stalls nor uses up a stall.
    void ServePatchFile(const httplib::Request& request, httplib::Response& response) {
        const std::string relative = request.matches[1];
        // With no patch folder set everything here is a 404, and so is a path with two dots in a
        // row anywhere, even within a file name.
        if (options.patchFolder.empty() || relative.find("..") != std::string::npos) return void(response.status = 404);
        // Lists are told from bundles by the start of their path. They are not counted as
        // downloads and never stall.
        const bool isList = relative.starts_with("AppResVersion") || relative.starts_with("ResVersion");
        // Counted before the file is opened, so a request for a file that is not there counts as
        // well, and so does a garbled one.
        if (!isList) ++downloads;
        const auto [garbled, garbledPath] = Garbled();
        // Tested before the folder is read, because the garbled file's path comes from its own MD5
        // and no such file need exist on disk.
        if (!garbled.empty() && relative == garbledPath) {
            ++garbledDownloads;
            std::fprintf(stderr, "devserver: %s is served garbled\n", garbled.c_str());
            return response.set_content(std::string(kGarbledFile), "application/octet-stream");
        }
        std::ifstream file(options.patchFolder / relative, std::ios::binary);
        if (!file) return void(response.status = 404);
        std::stringstream content;
        content << file.rdbuf();
        // Only the list held in memory is changed; the file on disk stays as it was.
        // "AppResVersion" does not start with "ResVersion", so that list goes out untouched.
        if (!garbled.empty() && relative.starts_with("ResVersion")) {
            std::string list = content.str();
            Garble(list, garbled);
            return response.set_content(list, "application/octet-stream");
        }
        // Takes one stall from the count. If another download changes the count in between, the
        // exchange fails, loads the new value into `stalling`, and the loop tests it again. With a
        // count of 2 and three downloads at once, two stall and the third finds 0.
        int stalling = stallingPatchFiles;
        while (!isList && stalling > 0 && !stallingPatchFiles.compare_exchange_weak(stalling, stalling - 1)) {
        }
        // After a successful exchange `stalling` still holds the count from before it, so a value
        // above 0 means that this download took a stall.
        if (isList || stalling <= 0) return response.set_content(content.str(), "application/octet-stream");

        // The first half, then silence, then the end of the connection.
        std::fprintf(stderr, "devserver: the download of %s stalls halfway\n", relative.c_str());
        // Read once, so a later /dev/stall_patch does not change the length of a stall already
        // under way.
        const double seconds = patchStallSeconds;
        std::string body = content.str();
        // Taken before the call below, which moves `body` away in one of its arguments; the order
        // in which arguments are evaluated is not fixed.
        const size_t size = body.size();
        // The full size is announced though only half is sent, which lets the client see that the
        // file was cut short. The lambda owns the body because it runs after this handler has
        // returned.
        response.set_content_provider(size, "application/octet-stream",
                                      [this, body = std::move(body), seconds](size_t offset, size_t, auto& sink) {
                                          // The first call comes with offset 0 and writes half,
                                          // 500 bytes of 1000. The next comes with offset 500,
                                          // waits, and returns false, which makes the library drop
                                          // the connection.
                                          if (offset == 0) return sink.write(body.data(), body.size() / 2);
                                          Wait(seconds);
                                          return false;
                                      });
    }

    // The entry that /dev/garble_patch names, and the path of its garbled file; empty while there is none.
    std::pair<std::string, std::string> Garbled() const {
        // The entry is copied out under the lock, so the caller works on with one value even if a
        // command changes it meanwhile.
        const std::scoped_lock lock(mutex);
        if (garbledEntry.empty()) return {};
        const std::string md5 = ListMd5(std::string(kGarbledFile));
        // A bundle is fetched by its MD5 in its entry's folder: "ui/login" becomes "ui/" and the
        // digest, and an entry without a slash the digest alone.
        const size_t slash = garbledEntry.rfind('/');
        return {garbledEntry, slash == std::string::npos ? md5 : garbledEntry.substr(0, slash + 1) + md5};
    }

    // The version list gives the garbled entry the MD5 of kGarbledFile.
    static void Garble(std::string& list, const std::string& entry) {
        // The match needs the two attributes in just this order and spacing. In n="ui/login"
        // m="AB12" the text AB12, up to the next quote, is replaced.
        const std::string before = "n=\"" + entry + "\" m=\"";
        const size_t at = list.find(before);
        // An entry that the list does not name leaves the list as it is.
        if (at == std::string::npos) return;
        const size_t from = at + before.size();
        list.replace(from, list.find('"', from) - from, ListMd5(std::string(kGarbledFile)));
    }

    // The account service creates an account at its first login and then holds it to that password.
    void Login(const httplib::Request& request, httplib::Response& response) {
        const std::string user = Value(request, "user"), password = Value(request, "pass");
        // Checked before the accounts are touched, so a badly signed request creates none.
        if (!IsSigned(request, user + password + Value(request, "deviceid"))) {
            return Reply(response, Json{{"ErrCode", kBadSignature}});
        }
        // Held over both the insertion and the comparison, so of two first logins with one name
        // only one is new.
        const std::scoped_lock lock(mutex);
        // try_emplace leaves a password that is already there. If "ann" first comes with "a1", a
        // later "b2" gets kWrongPassword, and "a1" again succeeds with Register false.
        const auto [entry, isNew] = passwords.try_emplace(user, password);
        if (user.empty() || password.empty() || entry->second != password) {
            return Reply(response, Json{{"ErrCode", kWrongPassword}});
        }
        Reply(
            response,
            Json{{"ErrCode", kSuccess},
                 {"Data", {{"Account", user}, {"Password", password}, {"LoginWay", "account"}, {"Register", isNew}}}});
    }

    void Visitor(const httplib::Request& request, httplib::Response& response) {
        const std::string device = Value(request, "devideid");
        if (device.empty() || !IsSigned(request, device)) return Reply(response, Json{{"ErrCode", kBadSignature}});
        // Derived from the device id alone, so a device that comes back gets the same guest
        // account, in this run or another.
        const std::string account = "guest-" + Md5Hex(device).substr(0, 8);
        {
            const std::scoped_lock lock(mutex);
            // Login refuses an empty password and any that differs from the stored one, so a guest
            // entry made here is never entered through Login.
            passwords.try_emplace(account, "");
            devices.insert(device);
        }
        Reply(response, Json{{"ErrCode", kSuccess}, {"Data", {{"Account", account}, {"LoginWay", "visitor"}}}});
    }

    void ServerStatus(const httplib::Request& request, httplib::Response& response) {
        const std::string version = Value(request, "game_version"), openId = Value(request, "open_id"),
                          platform = Value(request, "platform");
        // This service answers with "code", where 0 is success, unlike the account service with
        // its "ErrCode" and 200.
        if (!IsSigned(request, version + openId + platform)) return Reply(response, Json{{"code", kBadSignature}});
        // Only this request's handler waits. The value is read once, so a change made during the
        // wait counts for later requests.
        if (const double seconds = listStallSeconds; seconds > 0) Wait(seconds);
        // Loaded after the wait, so a game server attached in the meantime is already in the
        // answer.
        GameServer* const game = this->game.load();
        const int gatePort = game ? game->GatePort() : 0;
        Reply(response,
              Json{{"code", 0},
                   {"servers", Json::array({{{"game_version", version},
                                             {"district_id", kDistrictId},
                                             {"platform", platform},
                                             {"server_id", kServerId},
                                             {"server_type", 0},
                                             {"server_state", 1},
                                             {"server_white", 0},
                                             {"server_flag", 1},
                                             {"server_name", "Leaf Village"},
                                             {"server_addr", "127.0.0.1"},
                                             {"server_port", gatePort},
                                             {"server_group", 1}}})},
                   {"districts", Json::array({{{"district_id", kDistrictId}, {"district_name", "Fire Country"}}})}});
    }

    // The "seconds" of a fault, between 0 and an hour; kStallSeconds if it is not given.
    static std::optional<double> Seconds(const httplib::Request& request) {
        const std::string text = Value(request, "seconds");
        double seconds = kStallSeconds;
        if (text.empty()) return seconds;
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text has to be a number, so "5s" is refused. The range is tested as a negation
        // because from_chars also reads "nan", for which both comparisons are false.
        if (failed != std::errc() || end != text.data() + text.size() || !(seconds >= 0 && seconds <= 3600))
            return std::nullopt;
        return seconds;
    }

    // A count of up to 100 million, written in digits.
    static std::optional<int> Count(const httplib::Request& request, const std::string& name) {
        // Eight digits give at most 99999999, which fits an int, so stoi below cannot overflow.
        constexpr size_t kMostDigits = 8;
        const std::string text = Value(request, name);
        // Signs, spaces and points are not digits, so "-5" and "1.5" give nothing, while "007"
        // gives 7.
        if (text.empty() || text.size() > kMostDigits || !std::ranges::all_of(text, ::isdigit)) return std::nullopt;
        return std::stoi(text);
    }

    // A player's name ("to") and a whole number, which may be signed, under `name`; none where either is missing or
    // the number is not one whole.
    static std::optional<std::pair<std::string, int64_t>> PlayerAndNumber(const httplib::Request& request,
                                                                          const std::string& name) {
        const std::string to = Value(request, "to");
        const std::string text = Value(request, name);
        int64_t number = 0;
        // from_chars takes a minus but no plus: "-5" is read, while "+5", "12x" and a number
        // beyond 64 bits give nothing.
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (to.empty() || text.empty() || failed != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return std::pair{to, number};
    }

    // "on=1" or "on=0"; on if it is not given.
    static std::optional<bool> Switch(const httplib::Request& request) {
        const std::string text = Value(request, "on");
        // Any other word, "true" among them, gives nothing, which Control answers with 400.
        if (text.empty() || text == "1") return true;
        if (text == "0") return false;
        return std::nullopt;
    }

    // Carries out one command named by the path. Arguments are checked before anything is changed;
    // bad ones get 400 and an unknown command 404. A command that succeeds answers with its name
    // and what it touched.
    void Control(const httplib::Request& request, httplib::Response& response) {
        GameServer* const game = this->game.load();
        // This holds for the faults of the web side too: /dev/stall_patch is refused as well until
        // a game server is attached.
        if (!game) return void(response.status = 503);
        const std::string what = request.matches[1];
        Json result{{"fault", what}};
        if (what == "cut") {
            result["connections"] = game->Cut();
        } else if (what == "kick") {
            result["connections"] = game->Kick();
        } else if (what == "stall") {
            const std::optional<double> seconds = Seconds(request);
            if (!seconds) return void(response.status = 400);
            result["connections"] = game->Stall(*seconds);
        } else if (what == "late_moves") {
            const std::optional<double> seconds = Seconds(request);
            if (!seconds) return void(response.status = 400);
            result["connections"] = game->DelayMoves(*seconds);
        } else if (what == "silent_login" || what == "hang_up" || what == "still_meadow") {
            const std::optional<bool> on = Switch(request);
            if (!on) return void(response.status = 400);
            if (what == "still_meadow") {
                game->SetMeadowStill(*on);
            } else {
                what == "hang_up" ? game->SetHangUp(*on) : game->SetSilentLogins(*on);
            }
            result["on"] = *on;
        } else if (what == "stall_patch") {
            const std::optional<double> seconds = Seconds(request);
            const std::string files = Value(request, "files");
            // One digit at most, so 0 to 9 files. 0 ends the fault, and no number at all means one
            // file.
            if (!seconds || (files != "" && (files.size() != 1 || !std::isdigit(files[0]))))
                return void(response.status = 400);
            // Set before the count, because a download reads the seconds after it has taken a
            // stall; the other way round it could still find the old length.
            patchStallSeconds = *seconds;
            stallingPatchFiles = files.empty() ? 1 : files[0] - '0';
            // Read back from the shared count, so it can already be lower if a download has just
            // taken a stall.
            result["files"] = stallingPatchFiles.load();
        } else if (what == "garble_patch") {
            const std::scoped_lock lock(mutex);
            // An empty or missing name ends the fault.
            garbledEntry = Value(request, "name");
            result["name"] = garbledEntry;
        } else if (what == "stall_list") {
            const std::optional<double> seconds = Seconds(request);
            if (!seconds) return void(response.status = 400);
            // Stays until it is set again: seconds=0 ends it, and no "seconds" at all means
            // kStallSeconds.
            listStallSeconds = *seconds;
            result["seconds"] = *seconds;
        } else if (what == "time") {
            const auto time = TimeOfDayNamed(Value(request, "to"));
            const std::string fades = Value(request, "fade");
            if (!time || (fades != "" && fades != "0" && fades != "1")) return void(response.status = 400);
            // A change of time fades unless fade=0 is given.
            result["connections"] = game->SetTimeOfDay(*time, fades != "0");
        } else if (what == "weather") {
            const auto weather = WeatherNamed(Value(request, "to"));
            const std::string fades = Value(request, "fade");
            if (!weather || (fades != "" && fades != "0" && fades != "1")) return void(response.status = 400);
            // The other way round from the time: the weather changes at once unless fade=1 is
            // given.
            result["connections"] = game->SetWeather(*weather, fades == "1");
        } else if (what == "menu" || what == "clear_menu") {
            const std::string to = Value(request, "to");
            if (to.empty()) return void(response.status = 400);
            // "from" is read for a menu only and may be empty; it is passed on as it came.
            result["players"] = what == "menu" ? game->SendMenu(to, Value(request, "from")) : game->CloseMenu(to);
        } else if (what == "long_line") {
            const std::optional<int> length = Count(request, "length");
            if (!length) return void(response.status = 400);
            result["connections"] = game->SendLongLine(*length);
        } else if (what == "flood") {
            const std::optional<int> count = Count(request, "count"), rate = Count(request, "rate");
            // A count of 0 is let through, but a rate of 0 is not.
            if (!count || !rate || *rate == 0) return void(response.status = 400);
            result["connections"] = game->Flood(*count, *rate);
        } else if (what == "hp") {
            const std::optional<std::pair<std::string, int64_t>> asked = PlayerAndNumber(request, "hp");
            if (!asked) return void(response.status = 400);
            result["players"] = game->SetPlayerHp(asked->first, asked->second);
        } else if (what == "kill") {
            const std::string to = Value(request, "to");
            if (to.empty()) return void(response.status = 400);
            result["players"] = game->KillPlayer(to);
        } else if (what == "hand_in") {
            const std::optional<std::pair<std::string, int64_t>> asked = PlayerAndNumber(request, "quest");
            if (!asked) return void(response.status = 400);
            result["players"] = game->HandInQuest(asked->first, asked->second);
        } else if (what == "corrupt") {
            result["connections"] = game->Corrupt();
        } else if (what == "state") {
            // The game's description has to be a JSON object, since the web side adds its own keys
            // to it here.
            Json state = Json::parse(game->Describe());
            state["downloads"] = downloads.load();
            state["garbled"] = garbledDownloads.load();
            // Taken only after the game has described itself, so none of the game's code runs
            // while this mutex is held.
            const std::scoped_lock lock(mutex);
            state["devices"] = Json(devices);
            // Answers with the state itself in place of `result`.
            return Reply(response, state);
        } else {
            return void(response.status = 404);
        }
        Reply(response, result);
    }
};

WebServices::WebServices(WebOptions options) : mState(std::make_unique<State>()) {
    State& state = *mState;
    state.options = std::move(options);
    httplib::Server& server = state.server;
    // Small replies go out at once rather than waiting to be joined with later data.
    server.set_tcp_nodelay(true);
    // The two groups in brackets become matches 1 and 2 in ServeDocument. The lambdas hold a
    // reference to the State, which outlives them because the destructor joins the listening
    // thread before the State goes.
    server.Get(R"(/([^/]+)/0/(.+))", [&](const auto& rq, auto& rs) { state.ServeDocument(rq, rs); });
    server.Get(R"(/res/(.+))", [&](const auto& rq, auto& rs) { state.ServePatchFile(rq, rs); });
    // A pattern has to match the whole path, so the reports under /account/login/collect/ do not
    // end up here.
    server.Post("/account/login", [&](const auto& rq, auto& rs) { state.Login(rq, rs); });
    server.Get("/account/visitor", [&](const auto& rq, auto& rs) { state.Visitor(rq, rs); });
    server.Get("/status/servers", [&](const auto& rq, auto& rs) { state.ServerStatus(rq, rs); });
    // The collectors take anything and keep nothing. The start and entry reports go below the login service.
    for (const char* path : {R"(/collect/.*)", R"(/account/login/collect/(start|entry))", "/gather", "/ping"}) {
        server.Get(path, [](const auto&, auto& rs) { Reply(rs, Json::object()); });
        server.Post(path, [](const auto&, auto& rs) { Reply(rs, Json::object()); });
    }
    server.Get(R"(/dev/(\w+))", [&](const auto& rq, auto& rs) { state.Control(rq, rs); });
    server.Post(R"(/dev/(\w+))", [&](const auto& rq, auto& rs) { state.Control(rq, rs); });
    // With port 0 in the options the system picks a free one and the bind returns it. Both ways
    // give -1 when the bind fails.
    state.port = state.options.port ? (server.bind_to_port("127.0.0.1", state.options.port) ? state.options.port : -1)
                                    : server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread is started; a thread still running when the State is destroyed
    // would end the program.
    if (state.port < 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(state.options.port));
    // The port is bound already, so this thread only accepts connections. The constructor then
    // waits until the server runs, as a stop that came earlier could be lost and leave the
    // destructor's join waiting.
    state.thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

WebServices::~WebServices() {
    // Set first, so that handlers in Wait return within a step. Listening ends only once the
    // handlers have finished, and a stall can last up to an hour.
    mState->ending = true;
    mState->server.stop();
    // The State may go only after this, since the thread and the handlers use it to the end.
    mState->thread.join();
}

// The port really bound, which differs from the one in the options when that is 0.
int WebServices::Port() const { return mState->port; }

// Keeps a pointer and does not own the game server, which has to live for as long as requests can
// come in.
void WebServices::Attach(GameServer& game) { mState->game.store(&game); }

// True for guests as well as for those who signed in with a password, as both are kept in
// `passwords`.
bool WebServices::IsAccount(const std::string& account) const {
    const std::scoped_lock lock(mState->mutex);
    return mState->passwords.contains(account);
}

}  // namespace devserver
