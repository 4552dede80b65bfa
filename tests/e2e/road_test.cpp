// The client and the development server as processes, from an empty data folder to the game server, by the
// clicks of a script.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <string_view>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/base/folders.h"

namespace kage {
namespace {

// Fails the test for each line of the log at error level, which neither program writes on a sound road.
// Whether there was any.
bool ExpectNoErrors(const std::filesystem::path& log) {
    bool any = false;
    for (const std::string& line : Split(ReadTextFile(log).value_or(""), '\n')) {
        if (!line.starts_with("error:")) continue;
        ADD_FAILURE() << log.filename().string() << ": " << line;
        any = true;
    }
    return any;
}

// Starts the program of `words`, writing into `output`, in `folder` if one is given, else in this one.
pid_t Spawn(const std::vector<std::string>& words, const std::filesystem::path& output,
            const std::filesystem::path& folder = {}) {
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw Error(fmt::format("{} does not run", words[0]));
    return pid;
}

// The process's end, as waitpid tells it.
int Reap(pid_t pid) {
    int ended = 0;
    waitpid(pid, &ended, 0);
    return ended;
}

// The status of an end, as a shell gives it: 128 and the signal's number for one that a signal ended.
int StatusOf(int ended) { return WIFEXITED(ended) ? WEXITSTATUS(ended) : 128 + WTERMSIG(ended); }

int Wait(pid_t pid) { return StatusOf(Reap(pid)); }

// Whether the process still runs. It is not reaped, so that Wait still gets its status.
bool Running(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The sample world, packed. CTest packs it once for a whole run of the tests, before the first of them, and names its
// folder in KAGE_E2E_WORLD: the tests run in processes of their own, side by side, and only read it. A test started
// by hand packs into a folder of its own.
const std::filesystem::path& World() {
    static const std::filesystem::path world = [] {
        if (const char* packed = std::getenv("KAGE_E2E_WORLD")) return std::filesystem::path(packed);
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "any";
        std::replace(name.begin(), name.end(), '/', '_');
        const std::filesystem::path folder = ProgramFolder().parent_path() / "e2e-world-by-hand" / name;
        std::filesystem::create_directories(folder.parent_path());
        const pid_t pack =
            Spawn({ProgramFolder() / "pack", SourceFolder() / "sample", folder}, folder.string() + ".log");
        if (Wait(pack) != 0) throw Error(ReadTextFile(folder.string() + ".log").value_or("pack failed"));
        return folder;
    }();
    return world;
}

// Where the runs' folders are made, and where those that are kept stay, to be found in one place.
std::filesystem::path RunsFolder() { return std::filesystem::temp_directory_path() / "kage-e2e"; }

// A client's core is 100 to 300 MB: past this many kept under RunsFolder(), more clients that die by a signal keep
// their folders and logs, and their cores are removed, so that a fault that ends every client cannot fill the disk.
constexpr int kMostKeptCores = 3;

// The cores in the clients' working folders `depth` levels under `folder` (0 for one working folder, 2 for all of
// RunsFolder()), as the system names them: `core`, or `core.<pid>` with core_uses_pid.
std::vector<std::filesystem::path> CoresUnder(const std::filesystem::path& folder, int depth) {
    std::vector<std::filesystem::path> cores;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const bool working = depth > 1 || entry.path().filename().string().find(".run") != std::string::npos;
        if (entry.is_directory(ignored) && depth > 0 && working) {
            for (auto& core : CoresUnder(entry.path(), depth - 1)) cores.push_back(std::move(core));
        } else if (depth == 0 && entry.is_regular_file(ignored) &&
                   entry.path().filename().string().starts_with("core")) {
            cores.push_back(entry.path());
        }
    }
    return cores;
}

// Why a process that a signal ends leaves no core in its working folder, if the settings say so: the limit on a core's
// size, a core_pattern that sends it elsewhere, or the sanitizers' runtime, which turns cores off at the start unless
// told otherwise.
std::string WhyNoCore() {
#if defined(__SANITIZE_ADDRESS__)
    const char* options = std::getenv("ASAN_OPTIONS");
    if (!options || std::string_view(options).find("disable_coredump=0") == std::string_view::npos)
        return "the sanitizers turn cores off without disable_coredump=0";
#endif
    rlimit limit{};
    getrlimit(RLIMIT_CORE, &limit);
    if (limit.rlim_cur == 0) return "ulimit -c is 0";
    const std::string pattern = ReadTextFile("/proc/sys/kernel/core_pattern").value_or("");
    if (pattern.starts_with("|") || pattern.find('/') != std::string::npos)
        return "core_pattern sends it elsewhere: " + pattern;
    return "";
}

// How long the server may take to open its ports, and a client to come from an empty data folder into the village:
// margins for a loaded machine that runs the sanitizers, where a client draws a few frames a second.
constexpr int kServerStartSeconds = 30;
constexpr int kReachSeconds = 120;

class Road : public testing::Test {
protected:
    // `options` go to the server as well.
    explicit Road(std::vector<std::string> options = {}) {
        // Each client works in a folder of its own: a picture that a script takes to a relative path goes under the
        // test's working folder, where a person looks for it.
        setenv("PICTURES_ROOT", std::filesystem::current_path().c_str(), 0);
        std::vector<std::string> words{ProgramFolder() / "devserver",
                                       "--patch",
                                       World() / "server",
                                       "--bots",
                                       "1",
                                       "--ports-file",
                                       mFolder / "ports.json",
                                       "--skills",
                                       SourceFolder() / "sample/tables/skill_main.xml",
                                       "--npcs",
                                       SourceFolder() / "sample/tables/npc.xml"};
        words.insert(words.end(), options.begin(), options.end());
        // A try to connect again ends the one before it, and under the sanitizers on a loaded machine a connection
        // takes more than the server's usual second to come back into the scene.
        if (std::ranges::find(options, "--reconnect-interval") == options.end()) {
            words.insert(words.end(), {"--reconnect-interval", "3"});
        }
        mServer = Spawn(words, mFolder / "devserver.log");
        for (int tries = 0; tries < kServerStartSeconds * 50 && !FileExists(mFolder / "ports.json"); ++tries) {
            usleep(20000);
        }
        const Json ports = Json::Parse(ReadTextFile(mFolder / "ports.json").value_or("")).value_or(Json());
        mWeb = IntOr(ports["web"].AsText());
    }
    ~Road() override {
        kill(mServer, SIGTERM);
        EXPECT_EQ(Wait(mServer), 0);
        ExpectNoErrors(mFolder / "devserver.log");
        if (HasFailure()) std::cerr << ReadTextFile(mFolder / "devserver.log").value_or("") << "\n";
        if (mFolder.Kept()) std::cerr << "The run's folder is kept: " << mFolder.Path().string() << "\n";
    }

    // Starts the client on the script, in the data folder `data`; `options` go to the client too, and a size among
    // them replaces the smallest window.
    pid_t Start(const std::string& script, const std::string& data, const std::vector<std::string>& options = {}) {
        std::string size = "640x360";
        std::vector<std::string> rest;
        for (size_t index = 0; index < options.size(); ++index) {
            if (options[index] == "--size" && index + 1 < options.size())
                size = options[++index];
            else
                rest.push_back(options[index]);
        }
        std::vector<std::string> words{ProgramFolder() / "client",
                                       "--offscreen",
                                       "--size",
                                       size,
                                       "--config-root",
                                       fmt::format("http://127.0.0.1:{}/", mWeb),
                                       "--packaged-dir",
                                       World() / "packaged",
                                       "--data-dir",
                                       mFolder / data,
                                       "--script",
                                       SourceFolder() / "tests/e2e" / script};
        words.insert(words.end(), rest.begin(), rest.end());
        // Its working folder, where the system writes its core, is its own: one of two clients at once, or of a
        // client started again, would write over another's.
        const std::filesystem::path folder = mFolder / fmt::format("{}.run{}", data, mWorkingFolders.size() + 1);
        std::filesystem::create_directory(folder);
        const pid_t client = Spawn(words, mFolder / (data + ".log"), folder);
        mWorkingFolders[client] = folder;
        return client;
    }
    // Waits for the client's end, and returns its status. A client that a signal ended, or that failed where it
    // should have ended well, fails the test with the paths of what it leaves, which stay when the test ends: the
    // run's folder, the client's working folder with the core that the system wrote there, and its log.
    int Ended(pid_t client, const std::string& data, bool endsWell = true) {
        const int ended = Reap(client);
        const int status = StatusOf(ended);
        if (!WIFSIGNALED(ended) && (status == 0 || !endsWell)) return status;
        mFolder.Keep();
        const std::filesystem::path folder = mWorkingFolders[client];
        std::string what = WIFSIGNALED(ended)
                               ? fmt::format("ended by signal {} ({})", WTERMSIG(ended), strsignal(WTERMSIG(ended)))
                               : fmt::format("ended with status {}", status);
        std::string core;
        if (const std::vector<std::filesystem::path> cores = CoresUnder(folder, 0); !cores.empty()) {
            const size_t elsewhere = CoresUnder(RunsFolder(), 2).size() - cores.size();
            if (elsewhere >= kMostKeptCores) {
                for (const auto& file : cores) std::filesystem::remove(file);
                core = fmt::format("; its core is removed, as {} are kept under {} already", elsewhere,
                                   RunsFolder().string());
            } else {
                core = fmt::format("; its core: gdb -batch -ex 'thread apply all bt' {} {}",
                                   (ProgramFolder() / "client").string(), cores[0].string());
            }
        } else if (WIFSIGNALED(ended)) {
            const std::string why = WhyNoCore();
            core = "; it left no core" + (why.empty() ? "" : " (" + why + ")");
        }
        ADD_FAILURE() << fmt::format(
            "the client {} {}, and what it leaves is kept: its working folder {}, its log {}{}", data, what,
            folder.string(), (mFolder / (data + ".log")).string(), core);
        return status;
    }
    // Waits for the client's end, which should be a good one, and fails the test for each error that it logged.
    int Finish(pid_t client, const std::string& data) {
        const int status = Ended(client, data);
        const std::filesystem::path log = mFolder / (data + ".log");
        const bool failed = ExpectNoErrors(log);
        const std::string text = ReadTextFile(log).value_or("");
        if (failed) std::cerr << text << "\n";
        if (status != 0 && !failed) std::cerr << text << "\n";
        return status;
    }
    int Play(const std::string& script, const std::string& data) { return Finish(Start(script, data), data); }
    // Plays the script in the data folder "player", and expects it to end well with each of `lines` in its log.
    void PlayAndExpectLogged(const std::string& script, std::initializer_list<std::string> lines) {
        EXPECT_EQ(Play(script, "player"), 0);
        for (const std::string& line : lines) EXPECT_TRUE(Logged("player.log", line)) << line;
    }
    // Prints the figures that the client's script logged, lines that hold `mark`: the log goes with the run's folder.
    void PrintLogged(const std::string& data, std::string_view mark) const {
        for (const std::string& line : Split(ReadTextFile(mFolder / (data + ".log")).value_or(""), '\n')) {
            if (line.find(mark) != std::string::npos) std::cout << line << "\n";
        }
    }
    // Plays the script in the data folder "player", expects it to end well, and prints its log's lines that hold any
    // of `marks`.
    void PlayAndPrint(const std::string& script, std::initializer_list<std::string_view> marks) {
        EXPECT_EQ(Play(script, "player"), 0);
        for (const std::string_view mark : marks) PrintLogged("player", mark);
    }
    // The one player that the server knows is in the scene.
    bool OnePlayerIsIn() const {
        const Json state = State();
        return state["players"].Count() == 1 && state["players"][0]["ready"].AsBool();
    }
    bool Logged(const std::string& log, const std::string& line) const {
        return ReadTextFile(mFolder / log).value_or("").find(line) != std::string::npos;
    }
    // How many times the log holds the line.
    size_t TimesLogged(const std::string& log, const std::string& line) const {
        const std::string text = ReadTextFile(mFolder / log).value_or("");
        size_t times = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++times;
        return times;
    }
    Json State() const { return Control("state"); }
    Json Control(const std::string& what) const {
        httplib::Client web("127.0.0.1", mWeb);
        const auto reply = web.Get("/dev/" + what);
        return reply ? Json::Parse(reply->body).value_or(Json()) : Json();
    }

    TemporaryFolder mFolder{RunsFolder()};
    // Each client's working folder, by its process.
    std::map<pid_t, std::filesystem::path> mWorkingFolders;
    pid_t mServer = 0;
    int mWeb = 0;
};

// The client traces into its log, in which a sound start, the first included, still writes no error. Nor does it
// write the visitor's device id, or a report that the server did not take.
class Traced : public Road {
protected:
    Traced() : Road({"--trace"}) {}

    void ExpectATraceWithoutSecrets(const std::string& data) const {
        const std::string log = ReadTextFile(mFolder / (data + ".log")).value_or("");
        EXPECT_THAT(log, testing::HasSubstr("VisitorsLogin:"));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("devideid=")));
        const Json devices = State()["devices"];
        EXPECT_EQ(devices.Count(), 1);
        for (int index = 0; index < devices.Count(); ++index) {
            ASSERT_FALSE(devices[index].AsText().empty());
            EXPECT_THAT(log, testing::Not(testing::HasSubstr(devices[index].AsText())));
        }
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("analytics")));
    }
};

TEST_F(Traced, PatchesLogsInAndASecondStartDownloadsNothing) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("road.lua", "player"), 0);
    ExpectATraceWithoutSecrets("player");
    const int downloads = IntOr(State()["downloads"].AsText());
    EXPECT_GT(downloads, 0);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), 1);

    // The second start has only the road to prove: the first has shown what the player does in the village.
    EXPECT_EQ(Play("into_the_village.lua", "player"), 0);
    ExpectATraceWithoutSecrets("player");
    EXPECT_EQ(IntOr(State()["downloads"].AsText()), downloads);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), 2);
}

// The prompts of the update screen answered by clicks, as a player answers them, and a picture of every screen on the
// road, none of which may show a text id. The pictures stay in the build folder, to be looked at.
TEST_F(Road, APlayerClicksThroughEveryScreenAndReadsNoTextIds) {
    ASSERT_NE(mWeb, 0);
    const std::filesystem::path pictures = ProgramFolder().parent_path() / "e2e-pictures";
    std::filesystem::remove_all(pictures);
    EXPECT_EQ(Finish(Start("every_screen.lua", "player", {"--click-prompts", "--pictures", pictures}), "player"), 0);
    std::vector<std::string> taken;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) taken.push_back(entry.path().filename());
    std::sort(taken.begin(), taken.end());
    EXPECT_THAT(taken, testing::ElementsAre("01-ResLoad.png", "02-intro.png", "03-login.png", "04-login-named.png",
                                            "05-role.png", "06-role-made.png", "07-loading.png", "08-village.png"));
}

// Polls the server until `holds` does, for at most `seconds`.
bool Within(const std::function<bool()>& holds, int seconds = kReachSeconds) {
    for (int tries = 0; tries < seconds * 20; ++tries) {
        if (holds()) return true;
        usleep(50000);
    }
    return false;
}

TEST_F(Road, ACutConnectionRecovers) {
    ASSERT_NE(mWeb, 0);
    const pid_t client = Start("recover.lua", "player");
    ASSERT_TRUE(Within([&] { return OnePlayerIsIn(); }));
    const int logins = IntOr(State()["logins"].AsText());
    EXPECT_EQ(IntOr(Control("cut")["connections"].AsText()), 1);
    EXPECT_TRUE(Within([&] { return IntOr(State()["logins"].AsText()) > logins && OnePlayerIsIn(); }));
    EXPECT_EQ(Finish(client, "player"), 0);
}

// A client that heartbeats every second and misses the answers after six, so that a stall is noticed soon, but not
// one of a client that the sanitizers slow down to a few frames a second. Its tries to connect again are two seconds
// apart, so that each has the time to come back into the scene before the next one starts afresh.
class Stall : public Road {
protected:
    Stall() : Road({"--heartbeat", "1", "--timeout-beat", "5", "--reconnect-interval", "2"}) {}

    // The client is in the scene and watches the connection.
    bool IsWatching() const { return OnePlayerIsIn() && IntOr(State()["players"][0]["heartbeats"].AsText()) > 0; }
};

// Longer than the client waits for an answer, and shorter than its tries to connect again, the last three of which
// find the server speaking.
TEST_F(Stall, ASilentServerIsNoticedAndTheClientComesBack) {
    ASSERT_NE(mWeb, 0);
    const pid_t client = Start("stall.lua", "player");
    ASSERT_TRUE(Within([&] { return IsWatching(); }));
    const int logins = IntOr(State()["logins"].AsText());
    EXPECT_EQ(IntOr(Control("stall?seconds=8")["connections"].AsText()), 1);
    EXPECT_TRUE(Within([&] { return IntOr(State()["logins"].AsText()) > logins && OnePlayerIsIn(); }));
    EXPECT_EQ(Finish(client, "player"), 0);
}

// Longer than all the tries: the client gives up and the player is back at the login screen.
TEST_F(Stall, ASilentServerThatStaysSilentSendsThePlayerBackToTheLogin) {
    ASSERT_NE(mWeb, 0);
    const pid_t client = Start("stall_lost.lua", "player");
    ASSERT_TRUE(Within([&] { return IsWatching(); }));
    const int logins = IntOr(State()["logins"].AsText());
    EXPECT_EQ(IntOr(Control("stall?seconds=60")["connections"].AsText()), 1);
    EXPECT_EQ(Finish(client, "player"), 0);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), logins);
}

// A game server that takes the connection and never answers the first login: the client gives up after as long as
// the heartbeat allows (six seconds here), tells the player and shows the login screen again.
TEST_F(Stall, AnUnansweredLoginSendsThePlayerBackToTheLogin) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Control("silent_login")["on"].AsBool(), true);
    EXPECT_EQ(Play("login_silent.lua", "player"), 0);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), 0);
    EXPECT_TRUE(Logged("devserver.log", "goes unanswered"));
}

// A game server that closes every connection at once: from the login screen the client tries as often as the
// configuration says (five times), with longer and longer pauses, and then gives up. A quarter of a second between
// tries makes the pauses less than four seconds together.
class HangUp : public Road {
protected:
    HangUp() : Road({"--reconnect-interval", "0.25"}) {}
};

TEST_F(HangUp, AServerThatHangsUpIsTriedAFewTimesFromTheLoginScreen) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Control("hang_up")["on"].AsBool(), true);
    EXPECT_EQ(Play("hung_up.lua", "player"), 0);
    EXPECT_EQ(IntOr(State()["opened"].AsText()), 6);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), 0);
}

// A client that a signal ends fails the test with the paths of its working folder, its log and its core, all of which
// outlive the test, so that a rare abort leaves its stack to be read. The test ends its client with SIGABRT, as the
// C library's heap checks do, with cores let through as far as the hard limit allows, and then lets the folder go.
TEST_F(Road, AClientThatASignalEndsLeavesItsFolderLogAndCore) {
    ASSERT_NE(mWeb, 0);
    rlimit before{};
    getrlimit(RLIMIT_CORE, &before);
    const rlimit raised{before.rlim_max, before.rlim_max};
    setrlimit(RLIMIT_CORE, &raised);
    // Other tests' kept cores may leave no room for this one's.
    const bool written = WhyNoCore().empty() && CoresUnder(RunsFolder(), 2).size() < kMostKeptCores;
    const pid_t client = Start("wait_for_a_signal.lua", "player");
    const bool waits = Within([&] { return Logged("player.log", "waits for a signal") || !Running(client); });
    kill(client, SIGABRT);
    EXPECT_NONFATAL_FAILURE(Finish(client, "player"), "the client player ended by signal 6");
    setrlimit(RLIMIT_CORE, &before);
    EXPECT_TRUE(waits);
    EXPECT_TRUE(mFolder.Kept());
    EXPECT_TRUE(FileExists(mFolder / "player.log"));
    if (written) {
        const std::vector<std::filesystem::path> cores = CoresUnder(mFolder / "player.run1", 0);
        ASSERT_EQ(cores.size(), 1u);
        EXPECT_GT(std::filesystem::file_size(cores[0]), 0u);
    }
    if (!HasFailure()) mFolder.Keep(false);
}

// The server list is held back for longer than the client waits for it: the player is told, and the login screen
// takes a new sign-in.
TEST_F(Road, AServerListThatDoesNotComeGivesTheLoginScreenBack) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Control("stall_list?seconds=40")["seconds"].AsDouble(), 40);
    EXPECT_EQ(Play("list_stall.lua", "player"), 0);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), 0);
}

// The first patch file stops halfway and stays silent for longer than the client waits for a byte: the client tells
// the stall, fetches the file again and goes on to the login screen.
TEST_F(Road, AStalledPatchDownloadIsNoticedAndTriedAgain) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(IntOr(Control("stall_patch?seconds=60&files=1")["files"].AsText()), 1);
    EXPECT_EQ(Play("patch_stall.lua", "player"), 0);
    EXPECT_TRUE(Logged("devserver.log", "stalls halfway"));
    EXPECT_TRUE(Logged("player.log", "has stalled"));
}

// The client in the village through a fault of the server's, which the test sends once the player is in, followed by
// a message that the script waits for, if any; the script checks the client's side.
struct FaultRun {
    std::string fault, script, then;
};

class Fault : public Road, public testing::WithParamInterface<FaultRun> {};

TEST_P(Fault, IsRiddenOut) {
    ASSERT_NE(mWeb, 0);
    const auto& [fault, script, then] = GetParam();
    const pid_t client = Start(script, "player");
    ASSERT_TRUE(Within([&] { return OnePlayerIsIn(); }));
    const int logins = IntOr(State()["logins"].AsText());
    EXPECT_EQ(IntOr(Control(fault)["connections"].AsText()), 1);
    if (!then.empty()) {
        EXPECT_EQ(IntOr(Control(then)["connections"].AsText()), 1);
    }
    EXPECT_EQ(Finish(client, "player"), 0);
    // Neither fault brings a login back: a kicked player stays out.
    EXPECT_EQ(IntOr(State()["logins"].AsText()), logins);
}

INSTANTIATE_TEST_SUITE_P(Road, Fault,
                         // The night comes behind the broken messages, on the same connection.
                         testing::Values(FaultRun{"corrupt", "endure.lua", "time?to=night&fade=0"},
                                         FaultRun{"kick", "kicked.lua", ""}),
                         [](const auto& info) { return info.param.fault; });

// The runs with two clients at once, which CTest counts as more of its slots than those with one.
class TwoClients : public Road {
protected:
    // Starts a client on each script, in its data folder, one after the other, and expects each to end well; the
    // last started is waited for first.
    void PlayTogether(std::initializer_list<std::pair<std::string, std::string>> clients) {
        std::vector<std::pair<pid_t, std::string>> started;
        for (const auto& [script, data] : clients) started.emplace_back(Start(script, data), data);
        for (auto client = started.rbegin(); client != started.rend(); ++client) {
            EXPECT_EQ(Finish(client->first, client->second), 0) << client->second;
        }
    }

    // Plays a pair of tracker_team.lua, `tracker_<run>_lead.lua` as the leader and `tracker_<run>_member.lua` as the
    // member, and prints the lines of the leader's log with `leaderMarks`, then of the member's with `memberMarks`.
    void PlayTrackerPair(std::string_view run, std::initializer_list<std::string_view> leaderMarks,
                         std::initializer_list<std::string_view> memberMarks) {
        PlayTogether({{fmt::format("tracker_{}_lead.lua", run), "leader"},
                      {fmt::format("tracker_{}_member.lua", run), "member"}});
        for (const std::string_view mark : leaderMarks) PrintLogged("leader", mark);
        for (const std::string_view mark : memberMarks) PrintLogged("member", mark);
    }

    // Plays `<run>_first.lua` and `<run>_second.lua`, two players whom the tracker walks to one place at once, and
    // prints each one's walk and where he says he stands.
    void WalkTogether(std::string_view run) {
        ASSERT_NE(mWeb, 0);
        PlayTogether({{fmt::format("{}_first.lua", run), "first"}, {fmt::format("{}_second.lua", run), "second"}});
        for (const std::string data : {"first", "second"}) {
            PrintLogged(data, "PathWalk");
            PrintLogged(data, "says he stands");
        }
    }
};

// Two players find each other and a bot in the village, and see the bot move; one then sees the other run and stop.
TEST_F(TwoClients, PlayersMeetAndOneSeesTheOtherRunAndStop) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"run_walker.lua", "walker"}, {"run_watcher.lua", "watcher"}});
}

// One player lifts the village's crate and the other sees it carried; the second sits on the bench and the first,
// having put the crate down, sits beside, as both see.
TEST_F(TwoClients, APlayerSeesAnotherCarryTheCrateAndSitBesideItOnTheBench) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"links_carry.lua", "carrier"}, {"links_watch.lua", "watcher"}});
}

// One player lifts another beside Elder Haru, who stands where the one held would first be let go: getting up with
// the combat screen's button, the one held stands clear of the elder's body until his lens has come to rest.
TEST_F(TwoClients, APlayerLetGoBesideAVillagerStandsClearOfHim) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"embrace_elder_hold.lua", "holder"}, {"embrace_elder_held.lua", "held"}});
    PrintLogged("holder", "the holder lifts");
    PrintLogged("held", "the one let go");
    EXPECT_TRUE(Logged("devserver.log", "Yumi gets up out of an embrace"));
}

// One player asks another for an embrace, which the other lets lapse first and then takes with the lift key; the lift
// key pressed after the lapse offers no lift back. Both see the one held at the holder's chest while it walks, and
// both see them part when the one held gets up with the combat screen's button.
TEST_F(TwoClients, APlayerEmbracesAnotherWhoIsCarriedAndLetsGo) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"embrace_hold.lua", "holder"}, {"embrace_held.lua", "held"}});
    PrintLogged("held", "lapsed");
    PrintLogged("holder", "offer's notice");
    PrintLogged("held", "offer's notice");
    EXPECT_FALSE(Logged("devserver.log", "Goro asks Fumi for an embrace"));
    PrintLogged("holder", "the pair has parted");
    EXPECT_TRUE(Logged("devserver.log", "Goro gets up out of an embrace"));
    EXPECT_TRUE(Logged("devserver.log", "an embrace ends"));
}

// One player joins another's team and presses the tracker's Follow; the leader walks off, and the follower's tracker
// walks it after the leader until it stands near, as both see. With the camera turned to look from him to her, he
// stands between her lens and her, and she sees him there, drawn faded, with his plate.
TEST_F(TwoClients, APlayerFollowsTheLeaderOfItsTeam) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"follow_lead.lua", "leader"}, {"follow_after.lua", "follower"}});
    PrintLogged("leader", "the follower");
    EXPECT_TRUE(Logged("devserver.log", "Isamu follows its leader"));
}

// Two players of a team tap the tracker's quest, the member once the leader stands before Elder Haru: each walk ends
// in front of the elder, clear of his body, and the member's beside the leader, clear of his body too and round him
// rather than through him on the way, as both see (tracker_team.lua).
TEST_F(TwoClients, TwoPlayersWhomTheTrackerWalksToTheElderStandBesideEachOther) {
    ASSERT_NE(mWeb, 0);
    PlayTrackerPair("team", {"from the elder"}, {" m from ", "the member stands", "on the walk"});
}

// Two players lift each other, each way in turn, with no team and then in a team of two: on either screen, the
// holder's and the held one's alike, both plates show in every frame watched, the holder's over the held one's. The
// holder's name, at his head under the held body, lay on the held one's head and hid on his screen.
TEST_F(TwoClients, BothPlatesOfAnEmbraceShowOnEitherScreenEitherWayWithOrWithoutATeam) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"embrace_plates_first.lua", "first"}, {"embrace_plates_second.lua", "second"}});
    PrintLogged("first", "plate");
    PrintLogged("second", "plate");
}

// A follower that stands where its follow brought it near its leader, which may lie a little past the 2 m within which
// the follow stops, offers to lift it with H while it still follows, and the leader takes the offer with H: the
// embrace starts, as both see.
TEST_F(TwoClients, AFollowerLiftsItsLeaderWhileItFollows) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"follow_lift_lead.lua", "leader"}, {"follow_lift_after.lua", "follower"}});
    PrintLogged("follower", "from the leader");
    EXPECT_TRUE(Logged("devserver.log", "an embrace starts"));
}

// Two players of a team tap the tracker's quest at the same moment, side by side: the two walks end on one spot in
// front of Elder Haru, and each client, seeing the other still short of it, waits for him to stop before it looks
// there, so that the two end clear of each other, where each says he stands (tracker_team.lua).
TEST_F(TwoClients, TwoPlayersWhomTheTrackerWalksToTheElderAtOnceEndClearOfEachOther) {
    ASSERT_NE(mWeb, 0);
    PlayTrackerPair("together", {"says he stands", "on the walk"}, {"says he stands", "on the walk"});
}

// The same while each player's moves reach the other client 3 s late, longer than a walk waits at its end for another
// player near it to stop: each client still sees the other on his way when its own walk ends there.
TEST_F(TwoClients, TwoPlayersWhomTheTrackerWalksToTheElderAtOnceEndClearOfEachOtherThoughEachHearsOfTheOtherLate) {
    ASSERT_NE(mWeb, 0);
    ASSERT_EQ(Control("late_moves?seconds=3")["fault"].AsText(), "late_moves");
    PlayTrackerPair("together", {"says he stands", "on the walk"}, {"says he stands", "on the walk"});
}

// The same while the member follows the leader until its own tap: each tracker walk opens the elder's talk as it
// ends, however the two walks and the follow meet there (tracker_team.lua).
TEST_F(TwoClients, TwoPlayersWhomTheTrackerWalksToTheElderAtOnceEachTalkToHimThoughOneFollowedTheOther) {
    ASSERT_NE(mWeb, 0);
    PlayTrackerPair("followed", {"PathWalk", "arrives at", "says he stands"},
                    {"PathWalk", "arrives at", "says he stands"});
}

// Two new players take up the elder's quest side by side and tap its tracker line at once: both walks run to the
// boars' spot in the meadow, a bare point, and the two end a metre apart, side by side, where each says he stands. On
// the way each sees the other walk on past the cross path's air wall, which breaks both walks without stopping them
// (meadow_together.lua).
TEST_F(TwoClients, TwoPlayersWhomTheTrackerWalksToTheMeadowAtOnceEndClearOfEachOther) {
    WalkTogether("meadow_together");
}

// Two new players, the elder's first quest handed in for them, take up his next one and tap its tracker line at once:
// both walks run toward its place on the shrine path, a bare point, and the step ends as each comes within its reach,
// where the quest driver stops the walk short of its end; the two still end a metre apart, where each says he stands
// (shrine_together.lua).
TEST_F(TwoClients, TwoPlayersWhomTheTrackerWalksToTheShrinePathAtOnceEndClearOfEachOther) {
    WalkTogether("shrine_together");
    EXPECT_TRUE(Logged("devserver.log", "Aki asks quest request 15 for 200201"));
    EXPECT_TRUE(Logged("devserver.log", "Ren asks quest request 15 for 200201"));
}

// The escort's walk home with no input of the player's after the fight (escort_walk_home.lua), while the other
// player fights the meadow's boars (escort_meadow_fight.lua): Sen is made beside him as the lens sees him, the quest's
// follow walks him beside her round the pond's rim to her door, holds the whole way, and ends with her step, not at a
// key that he taps after it; the lens never stands in his body on the way, at her door, nor as he stands there after.
TEST_F(TwoClients, TheFollowWalksThePlayerWithTheEscortToHerDoorWhileAnotherFightsInTheMeadow) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"escort_walk_home.lua", "player"}, {"escort_meadow_fight.lua", "fighter"}});
    PrintLogged("player", "Sen is made");
    PrintLogged("player", "escort 20202 is made");
    PrintLogged("player", "escort follow");
    PrintLogged("player", "Sen is at her door");
    PrintLogged("player", "the pond's water runs");
    PrintLogged("player", "after the escort he stands");
    PrintLogged("player", "s after the escort the lens stands");
    PrintLogged("player", "the lens came nearest him");
    PrintLogged("player", "the lens stands in Sen's body");
    PrintLogged("player", "the lens stood in Sen's body");
    EXPECT_EQ(TimesLogged("player.log", "escort follow of step"), 1u);
    EXPECT_TRUE(Logged("player.log", "escort follow of step 200102 ends: its escort is home"));
}

// A leader walks off and calls its team to gather; the member's screen asks, the member answers that it comes, and
// its tracker walks it after the leader until it stands near, as both see.
TEST_F(TwoClients, AMemberAnswersTheLeadersCallToGatherAndComesToIt) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"gather_lead.lua", "leader"}, {"gather_member.lua", "member"}});
    EXPECT_TRUE(Logged("devserver.log", "Hana calls 1 of its team to gather"));
    EXPECT_TRUE(Logged("devserver.log", "Isamu comes to Hana"));
}

// A member that sits on the bench answers the leader's call to gather: it stands up, as both see, and its seat is free
// again, before its tracker walks it after the leader.
TEST_F(TwoClients, ASeatedMemberAnswersTheCallToGatherAndStandsUpFromTheBench) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"gather_seated_lead.lua", "leader"}, {"gather_seated_member.lua", "member"}});
    EXPECT_TRUE(Logged("devserver.log", "Isamu comes to Hana"));
    EXPECT_TRUE(Logged("devserver.log", "player Isamu stands up from seat"));
}

// The leader calls its team to gather, and the member answers the box with Escape: it stays, as Stay would have it,
// and is not asked to leave the game.
TEST_F(TwoClients, AMemberAnswersTheLeadersCallToGatherWithEscapeAndStays) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"gather_stay_lead.lua", "leader"}, {"gather_stay_member.lua", "member"}});
    EXPECT_TRUE(Logged("devserver.log", "Isamu stays away from Hana"));
}

// One player leaves the other's team while following it, round after round, and each time hears the leader's world
// line, sent with a team line as soon as the leader sees it go; the village's day and night turn as each leave goes
// out, so that a system line comes about then too (leave_chat.lua).
TEST_F(TwoClients, AFollowerLeavesTheTeamAsChatAndTheNightCome) {
    ASSERT_NE(mWeb, 0);
    const pid_t leader = Start("leave_chat_lead.lua", "leader");
    const pid_t follower = Start("leave_chat_after.lua", "follower");
    for (int round = 1; Running(follower); usleep(50000)) {
        if (!Logged("follower.log", fmt::format("round {} leaves", round))) continue;
        EXPECT_GE(IntOr(Control(round % 2 ? "time?to=night&fade=0" : "time?to=day&fade=0")["connections"].AsText()), 1);
        ++round;
    }
    EXPECT_EQ(Finish(follower, "follower"), 0);
    EXPECT_EQ(Finish(leader, "leader"), 0);
    EXPECT_TRUE(Logged("follower.log", "all 3 rounds played"));
}

// One player follows the other, keeps a garb in the dressing room, breaks the follow with a tap on the quest tracker
// and walks to the shrine path, where the leader's Gather calls him back and the night falls (garb_night.lua); both
// clients draw on through it.
TEST_F(TwoClients, AFollowerWhoKeptAGarbAndBrokeOffSeesTheNightFallAtTheShrine) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"garb_night_lead.lua", "leader"}, {"garb_night_after.lua", "follower"}});
    EXPECT_TRUE(Logged("devserver.log", "of its team to gather"));
    EXPECT_TRUE(Logged("follower.log", "rounds played"));
    PrintLogged("follower", "round ");
    PrintLogged("leader", "round ");
}

// The player climbs the old pine and hangs from its branch, climbs down, leaps to the jump point on the shrine path,
// and is stopped by the air wall across the cross path.
TEST_F(Road, APlayerClimbsAndHangsLeapsToAJumpPointAndIsStoppedByAnAirWall) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("links_climb.lua", "player"), 0);
}

// The pointer to the jump point on the shrine path shows its key on a cap, and the key leaps there.
TEST_F(Road, ThePointerToAJumpPointShowsItsKeyWhichLeapsThere) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("leap_key.lua", "player"), 0);
}

// One player forms a team on the team tab, whose teams window closes as the team stands, and the other joins it; each
// sees the team record, the leader, the other's HP and place, and the team's end when first the member and then the
// leader, left alone, leaves from the team page.
// A player opens the whole map while his team mate stands a step from him, and again as she walks off: from the frame
// it opens in, her dot shows clear of his (map_open.lua).
TEST_F(TwoClients, TheWholeMapShowsATeamMatesDotClearOfThePlayersFromTheFrameItOpensIn) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"map_open_lead.lua", "leader"}, {"map_open_mate.lua", "mate"}});
    PrintLogged("leader", "frame");
}

TEST_F(TwoClients, TwoPlayersFormATeamAndSeeEachOthersHp) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"team_lead.lua", "leader"}, {"team_join.lua", "member"}});
}

// A world line in the box, a nearby line as a bubble, a private line kept on disk through a restart of both, an item
// link that opens the item's view, and a private answer from the chat window that a tap on the writer's name opens.
TEST_F(TwoClients, TwoPlayersChatAndKeepTheirPrivateLines) {
    ASSERT_NE(mWeb, 0);
    PlayTogether({{"chat_first.lua", "first"}, {"chat_second.lua", "second"}});
    PlayTogether({{"chat_again_first.lua", "first"}, {"chat_again_second.lua", "second"}});
}

// The waystone west of the square (transfer.lua): its channel shows the effect of the player's model round him, a step
// cancels the channel and ends the effect, and a channel left to run its course walks the player back to the square's
// crossing.
TEST_F(Road, AChannelAtTheWaystoneIsCancelledByAStepOrWalksThePlayerBackToTheSquare) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("transfer.lua", "player"), 0);
    EXPECT_TRUE(Logged("player.log", "the stone walked the player back to the square"));
}

// The dressing room (dressing.lua): a piece is chosen by a tap, cut away and kept; another garb is tried on and closed.
TEST_F(Road, APlayerCutsAPieceAwayInTheDressingRoomAndKeepsIt) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("dressing.lua", "player"), 0);
}

// The watchman Goro walks his beat north of the square, stops when tapped, talks, and walks on when the talk closes
// (patrol.lua).
TEST_F(Road, TheWatchmanWalksHisBeatAndStopsToTalk) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("patrol_walk.lua", "player", {"--size", "1280x720"}), "player"), 0);
}

// Smith Tetsu, whom the server walks about, stops when a tap picks him as he walks, stands with the talk's picture
// still for as long as his talk is open, and walks on when it closes (smith_talk.lua).
TEST_F(Road, TheSmithStopsToTalkAndHisTalksPictureHoldsStill) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("smith_talk.lua", "player", {"--size", "1280x720"}), "player"), 0);
    PrintLogged("player", "the smith went");
}

// A player who walks by hand straight at Farmer Jiro is stopped at his body or slides round it, and never walks into
// him, and a walk to the bare point where he stands ends at his room (villager_body.lua); Apprentice Kenta, who walks
// a circle, has his body where his model is drawn; Watchman Goro on his beat, met head on there or at its turn, and
// Kenta on his circle keep a body's room from the player who stands in their way, and Goro goes round him.
TEST_F(Road, AWalkByHandStopsAtAVillagersBody) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("villager_body.lua", "player"), 0);
    PrintLogged("player", "Farmer Jiro ended");
    PrintLogged("player", "where Farmer Jiro stands ended");
    PrintLogged("player", "Kenta");
    PrintLogged("player", "Watchman Goro came");
}

// A walk by hand into the Meadow Boar, held still, stops at its body or slides round it; set loose, the boars come at
// the player, who stands, fights them and walks about among them, and none is drawn over his middle (boar_body.lua).
TEST_F(Road, AWalkByHandStopsAtABoarsBodyAndNoBoarIsDrawnInThePlayer) {
    ASSERT_NE(mWeb, 0);
    EXPECT_TRUE(Control("still_meadow?on=1")["on"].AsBool());
    const pid_t player = Start("boar_body.lua", "player", {"--size", "1280x720"});
    if (Within([&] { return Logged("player.log", "ready for the boars") || !Running(player); }, 600)) {
        EXPECT_FALSE(Control("still_meadow?on=0")["on"].AsBool());
    }
    EXPECT_EQ(Finish(player, "player"), 0);
    PrintLogged("player", "the Meadow Boar ended");
    PrintLogged("player", "near the player");
}

// A tap on the elder walks the player to him and opens his talk with the quest he offers, beside him
// (elder_tap.lua); the quest's own walk to him stops before him too, with him beside the player in the picture.
TEST_F(Road, ATapOnAVillagerOpensHisTalkBesideHim) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("elder_tap.lua", "player", {"--size", "1280x720"}), "player"), 0);
    PrintLogged("player", "off the camera");
}

// The elder's bubble over the first step of his quest, seen as the camera turns him up under the mini map's buttons,
// lies under none of them: his plate steps aside (bubble_clear.lua).
TEST_F(Road, ABubbleStepsAsideFromTheMiniMapsButtons) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("bubble_clear.lua", "player", {"--size", "1280x720"}), "player"), 0);
}

// Auto-battle switched on at the elder, with no monster near, says so in the notice, which covers the elder's bubble
// in none of the camera's turns around him (notice_clear.lua).
TEST_F(Road, TheNoticeOfAWaitingAutoBattleCoversNoBubble) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("notice_clear.lua", "player", {"--size", "1280x720"}), "player"), 0);
}

// The day's notice stands above the elder's talk, not over his words, and back in its place once the talk is over
// (notice_over_talk.lua).
TEST_F(Road, TheNoticeStandsAboveAnOpenTalk) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("notice_over_talk.lua", "player", {"--size", "1280x720"}), "player"), 0);
}

// The thorn trap by the willow stings the player who walks into it, and no more once he has left it; the founder's
// statue stands under its plate (npc_kinds.lua).
TEST_F(Road, AThornTrapStingsAPlayerWhoStandsInItAndAStatueStandsByTheShrine) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("npc_walk.lua", "player"), 0);
    EXPECT_TRUE(Logged("devserver.log", "is stung by the Thorn Trap"));
}

// A tap on the treasure dog sets it off, and it leads the player to the birch and stays there (treasure.lua).
TEST_F(Road, ATreasureDogLeadsThePlayerToTheTreasure) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("treasure_walk.lua", "player"), 0);
}

// A unit between the camera and the player, or near its lens, is drawn faded there with its plate, and whole again
// once the player turns so that it no longer stands there (camera_pick.lua).
TEST_F(Road, AUnitBetweenTheCameraAndThePlayerIsDrawnFadedWithItsPlate) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("camera_pick.lua", "player"), 0);
}

// A player sent past the old pine with the camera behind him keeps it behind him and level as the trunk crosses its
// line of sight, rather than see it rise to look down on him (tree_walk.lua).
TEST_F(Road, TheCameraStaysBehindAndLevelAsAWalkPassesATree) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("tree_walk.lua", "player"), 0);
}

// Elder Haru right behind the player as the camera looks, his hat over her head and the rest of him behind her: his
// plate and his "!" hide rather than stand over her name as her title and her quest; a step aside shows them over him
// (elder_behind.lua).
TEST_F(Road, ThePlateOfTheElderBehindThePlayerHidesAndShowsAsSheStepsAside) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("elder_behind.lua", "player", {"--size", "1280x720"}), "player"), 0);
    PrintLogged("player", "elder_behind:");
}

// Watched from before his house, the elder runs behind it and back, 0.4 m a frame as at 15 frames a second, once from
// each frame of the view test's cycle: his plate never shows on the wall while the house hides his head and his
// chest, and is back on the frame he comes out (behind_a_house.lua).
TEST_F(Road, APlateLeavesTheWallOfTheHouseThatHidesItsRunner) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("behind_a_house.lua", "player"), 0);
}

// The bot runs his round by the meadow and into the name distance of the square's north-east corner and out of it:
// while he is in view, within the distance and clear of the houses he has his plate, and beyond the distance none,
// each within a view test (runner_plates.lua). Its pictures stay in the run's folder when it fails.
TEST_F(Road, ARunnerInTheOpenHasHisPlateWithinTheNameDistanceAndNoneBeyondIt) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("runner_plates.lua", "player", {"--pictures", (mFolder / "pictures").string()}), "player"),
              0);
}

// A player who stands with his back to a house's wall, a step or less off it or two metres off it, sees the camera
// rise over him no steeper than 45 degrees where that leaves it far enough off him, or swing round him along the wall,
// and stay level behind him, nearer, elsewhere, never looking down into his head nor straight down on him, and a reset
// puts it behind him; his body is drawn wherever the camera stands, faded where it would fill the picture
// (back_to_a_wall.lua).
TEST_F(Road, WithHisBackToAWallTheCameraNeverLooksDownIntoThePlayersHead) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("back_to_a_wall.lua", "player"), 0);
}

// At the store's door, where an escort ends, and a step along its front, with the camera turned so that the front and
// its eave stand at the player's back: the lens stands before the wall, never in it, and his body is drawn faded where
// it stands close behind him, however a drag turns it (store_door.lua).
TEST_F(Road, ByTheStoresFrontTheCameraNeverStandsInItsWall) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("store_door.lua", "player"), 0);
}

// The tracker's walk to Elder Haru from beside the store, east of Sen's door, where the escort leaves the player: its
// route brushes the air wall across the cross path, which breaks the walk without stopping it, and the walk's end
// before him still opens his talk; a cup of air walls laid across the walk holds it short of its end, where no talk
// opens (elder_past_air_wall.lua).
TEST_F(Road, ATrackerWalkThatAnAirWallBreaksGoesOnAndOpensTheEldersTalk) {
    ASSERT_NE(mWeb, 0);
    PlayAndPrint("elder_past_air_wall.lua", {"opened the talk", "opened no talk"});
    EXPECT_TRUE(Logged("player.log", "PathWalk: quest walk to 20001: broken off by the air wall"));
    EXPECT_FALSE(Logged("player.log", "PathWalk: quest walk to 20001: broken off\n"));
    EXPECT_TRUE(Logged("player.log", "PathWalk: quest walk to 20001: held by an air wall"));
}

// A tap on the mini map's mark of the meadow while the tracker walks the player to the elder: the map's walk replaces
// the quest's, and the elder's talk opens neither where the player stops for it nor in the meadow; the quest's walk
// asked again to a point beyond the grid, as he stands and as he walks, stops him where he is, and no talk opens there;
// the tracker's frame of the quest being run goes out each time, and as the whole map's walk replaces the quest's
// (mini_map_over_quest_walk.lua).
TEST_F(Road, AMiniMapWalkReplacesTheQuestWalkAndNoTalkOpensWhereThePlayerStops) {
    ASSERT_NE(mWeb, 0);
    PlayAndPrint("mini_map_over_quest_walk.lua", {"no talk opened", "frame went out"});
}

// An attack while the tracker walks the player to the elder cancels the walk: the elder's talk does not open where
// the player stops to fight, and the tracker's cell loses the frame of the quest being run; the walk asked again
// frames it again and opens the talk before him (attack_over_quest_walk.lua).
TEST_F(Road, AnAttackCancelsTheQuestWalkAndNoTalkOpensWhereThePlayerStopsToFight) {
    ASSERT_NE(mWeb, 0);
    PlayAndPrint("attack_over_quest_walk.lua", {"PathWalk: quest walk", "the attack", "asked again"});
}

// A death while the tracker walks the player to the elder ends the walk with no arrival: the body lies where it fell,
// the tracker's cell loses the frame of the quest being run, and no talk opens as he rises at the spawn place; the
// walk asked again opens the talk before him (death_over_quest_walk.lua).
TEST_F(Road, ADeathEndsTheQuestWalkAndNoTalkOpensWhereThePlayerRises) {
    ASSERT_NE(mWeb, 0);
    PlayAndPrint("death_over_quest_walk.lua", {"PathWalk: quest walk", "fell", "rose", "asked again"});
    // Only the walk asked after he rose arrives.
    EXPECT_EQ(TimesLogged("player.log", "PathWalk: quest walk to 20001: arrives"), 1u);
}

// The step on the shrine path ends while the tracker walks the player to its place, far short of the walk's end:
// the run of the quest ends with it and the tracker's cell loses its frame; a tap runs the next step, framed
// (shrine_walk_ends.lua).
TEST_F(Road, AShrineStepThatEndsOnTheWayEndsTheRunOfItsQuest) {
    ASSERT_NE(mWeb, 0);
    PlayAndPrint("shrine_walk_ends.lua",
                 {"PathWalk: quest walk", "short of its place", "frame went out", "walks him back"});
    EXPECT_TRUE(Logged("player.log", "dropped for no walk"));
}

// The tracker's walk to the elder held on the spot with no word to the walk script, its route taken from under the
// mover: the walk is over within seconds where it stood, no talk opens there, and the walk again opens the talk
// (quest_walk_stands_still.lua).
TEST_F(Road, AQuestWalkThatStandsStillIsOverAndOpensNoTalkShortOfItsEnd) {
    ASSERT_NE(mWeb, 0);
    PlayAndPrint("quest_walk_stands_still.lua", {"no talk opened", "opened the talk"});
    EXPECT_TRUE(Logged("player.log", "PathWalk: quest walk to 20001: stood still"));
}

TEST_F(Road, AGoToRequestWalksThePlayerAroundAHouse) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("path_walk.lua", "player"), 0);
}

// A player who walks north with the keys stops at the edge of the village's ground and stays on it, rather than walking
// off into the fields beyond and falling under the world (village_edge.lua).
TEST_F(Road, APlayerWhoWalksToTheVillagesEdgeStaysOnItsGround) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("village_edge.lua", "player"), 0);
}

// A tap on the tracker's quest walks the player to the quest's giver (tracker_walk.lua), in a window whose height
// holds the whole tracker.
TEST_F(Road, ATapOnTheTrackedQuestWalksThePlayerToItsGiver) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("tracker_walk.lua", "player", {"--size", "1280x720"}), "player"), 0);
}

// A fight at the meadow (fight.lua): the monsters stand still while the fighter kills the first of them before the
// watcher's eyes, and are set loose once it says so; the fighter then falls to them and stands again.
TEST_F(TwoClients, APlayerFightsAMonsterToDeathBeforeAnotherAndFallsToTheOthers) {
    ASSERT_NE(mWeb, 0);
    EXPECT_TRUE(Control("still_meadow?on=1")["on"].AsBool());
    const pid_t fighter = Start("fight_caster.lua", "fighter");
    const pid_t watcher = Start("fight_watcher.lua", "watcher");
    if (Within([&] { return Logged("fighter.log", "ready for the monsters"); }, 600)) {
        EXPECT_FALSE(Control("still_meadow?on=0")["on"].AsBool());
        // A boar takes a fresh player's HP in over two minutes: the fighter is brought low, to fall in a few bites.
        EXPECT_EQ(IntOr(Control("hp?to=Ayame&hp=100")["players"].AsText()), 1);
    }
    EXPECT_EQ(Finish(watcher, "watcher"), 0);
    EXPECT_EQ(Finish(fighter, "fighter"), 0);
    // The cast that the script sent while the skill cooled down was refused, and only that one.
    EXPECT_TRUE(Logged("devserver.log", "is cooling down"));
    EXPECT_TRUE(Logged("devserver.log", "Meadow Boar falls"));
    EXPECT_TRUE(Logged("devserver.log", "Ayame picks up 10 of item 39999911"));
    EXPECT_TRUE(Logged("devserver.log", "kills a player"));
}

// Auto-battle at the meadow, switched on beside the monsters, which are held still: it fights the nearest until it
// falls, with no key pressed.
TEST_F(Road, AutoBattleFightsTheNearestMonsterUntilItFalls) {
    ASSERT_NE(mWeb, 0);
    EXPECT_TRUE(Control("still_meadow?on=1")["on"].AsBool());
    EXPECT_EQ(Play("auto_fight.lua", "player"), 0);
    EXPECT_TRUE(Logged("devserver.log", "Meadow Boar falls"));
}

// The escort's step begun while the player strikes the boars, J held (escort_in_fight.lua): Sen is made and shows in
// the frame that the step starts in, and she stays in the picture set down before the lens, drawn faded with her
// plate, as the elder is there.
TEST_F(Road, TheEscortShowsAsHerStepStartsInTheFightAndBeforeTheLens) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Play("escort_in_fight.lua", "player"), 0);
    PrintLogged("player", "escort 20202 is made");
    EXPECT_TRUE(Logged("player.log", "the elder is drawn before the lens"));
    EXPECT_TRUE(Logged("player.log", "Sen shows before the lens"));
}

// Elder Haru's quest (quest_road.lua) from a fresh role, while the meadow's monsters stand still: the records that
// the server keeps follow the client's accept, its kills, the escort home and the hand-in. Once the test, having read
// them, turns the weather to rain, the player takes the next quest to the shrine path and hands it in.
TEST_F(Road, AFreshRoleTakesTheEldersQuestAndFightsOffTheBoars) {
    ASSERT_NE(mWeb, 0);
    EXPECT_TRUE(Control("still_meadow?on=1")["on"].AsBool());
    const pid_t player = Start("quest_road.lua", "player");
    // While the player is in the scene: the quest handed in, and the next one of the chain on offer. The whole road,
    // from the login to the hand-in, takes a loaded machine under the sanitizers minutes. Each of its steps is bounded
    // by the script's own waits, so the test waits for as long as the client runs: a client that has ended with the
    // script's error fails the test at once, with the error in its log, rather than running into CTest's time-out.
    const auto handedIn = [&] {
        const Json state = State();
        const Json& quests = state["players"][0]["quests"];
        return quests["held"].Count() == 0 && quests["done"][0].AsInt64() == 2001 &&
               quests["acceptable"][0].AsInt64() == 2002;
    };
    while (Running(player) && !handedIn()) usleep(50000);
    EXPECT_TRUE(handedIn());
    // The player stays until it sees the rain, the test's word that it has read the records.
    EXPECT_EQ(IntOr(Control("weather?to=rain")["connections"].AsText()), 1);
    EXPECT_EQ(Finish(player, "player"), 0);
    PrintLogged("player", "escort 20202 is made");
    EXPECT_TRUE(Logged("devserver.log", "falls"));
    // The next quest's place, stood on before and after the server finished its step and after the hand-in, is
    // reported once: the step ends with that report, and none is refused.
    EXPECT_TRUE(Logged("devserver.log", "asks quest request 2 for 2002"));
    EXPECT_EQ(TimesLogged("devserver.log", "asks quest request 15 for 200201"), 1u);
    EXPECT_FALSE(Logged("devserver.log", "quest request 15 for 200201 does not fit"));
    // The walk to the meadow runs head on through the air wall across the cross path, which breaks it on every
    // physics step that the player's probe or body touches it, a dozen times or more: the log tells it once.
    EXPECT_LE(TimesLogged("player.log", "PathWalk: quest walk to 30001: broken off"), 1u);
}

// The meadow's first monster falls to the combat screen's buttons, touched, with no key pressed (fight_buttons.lua);
// the monsters stand still meanwhile.
TEST_F(Road, APlayerFightsAMonsterToDeathWithTheCombatScreensButtonsAlone) {
    ASSERT_NE(mWeb, 0);
    EXPECT_TRUE(Control("still_meadow?on=1")["on"].AsBool());
    EXPECT_EQ(Play("fight_buttons.lua", "fighter"), 0);
    EXPECT_TRUE(Logged("devserver.log", "Meadow Boar falls"));
    EXPECT_TRUE(Logged("devserver.log", "skill 20114 is cast"));
}

// A server whose day stands still until the test turns its clock: a day of the server's own would turn by itself
// while a loaded client is still on its way into the village, or in the middle of what the test watches.
class StillDay : public Road {
protected:
    StillDay() : Road({"--day-length", "0"}) {}
};

// The test turns the server's clock once the village is shown, and again once the client has seen the night. A dusk
// takes the client 15 s of its own time, in 45 frames or more, however long a loaded machine makes them; the script
// waits as long as the blend moves, and the test as long as the client runs (its own waits bound it), for at most the
// time that the whole road takes a loaded machine.
using Village = StillDay;

TEST_F(Village, ButtonsSoundTheWheelZoomsAndNightFallsAndPasses) {
    ASSERT_NE(mWeb, 0);
    const pid_t client = Start("village_life.lua", "player");
    const auto ended = [&] {
        siginfo_t info{};
        return waitid(P_PID, client, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == client;
    };
    const auto logs = [&](const std::string& line) {
        return Within([&] { return Logged("player.log", line) || ended(); }, 900) && Logged("player.log", line);
    };
    if (logs("the village is in daylight")) {
        EXPECT_EQ(IntOr(Control("time?to=night")["connections"].AsText()), 1);
        EXPECT_EQ(State()["time"].AsText(), "night");
        EXPECT_TRUE(logs("night has fallen"));
        EXPECT_EQ(IntOr(Control("time?to=day")["connections"].AsText()), 1);
    }
    EXPECT_EQ(Finish(client, "player"), 0);
}

// The village scene's root bundle comes whole and true to the MD5 that the list gives, but is no bundle: the client
// fetches it once more, stores neither copy, and stops at the update screen's failure dialog, which says in words
// what went wrong. The automated run ends there, since nobody presses Retry.
TEST_F(Road, ADownloadThatIsNoBundleIsFetchedOnceMoreAndThenNamed) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Control("garble_patch?name=scenes/10600001/root")["name"].AsText(), "scenes/10600001/root");
    EXPECT_NE(Ended(Start("patch_stall.lua", "player"), "player", false), 0);
    EXPECT_EQ(IntOr(State()["garbled"].AsText()), 2);

    const std::string log = ReadTextFile(mFolder / "player.log").value_or("");
    EXPECT_THAT(log, testing::HasSubstr("cannot be opened, and is not stored"));
    EXPECT_THAT(log, testing::HasSubstr("error 402"));
    for (const std::string& line : Split(log, '\n')) {
        if (!line.starts_with("error:")) continue;
        EXPECT_THAT(line, testing::EndsWith("A downloaded file cannot be opened."));
    }
    for (const auto& file : std::filesystem::directory_iterator(mFolder / "player/scenes/10600001")) {
        EXPECT_THAT(ReadTextFile(file.path()).value_or(""), testing::Not(testing::HasSubstr("no bundle")));
    }
}

// With the trace on, a stall that the client gets over by trying again is a warning in its log, not an error.
TEST_F(Traced, AStalledPatchDownloadThatIsTriedAgainLogsNoError) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(IntOr(Control("stall_patch?seconds=60&files=1")["files"].AsText()), 1);
    EXPECT_EQ(Play("patch_stall.lua", "player"), 0);
    EXPECT_TRUE(Logged("player.log", "[Warning]203"));
}

// What a hostile peer's chat may cost the client, measured in its memory; the scripts print the memory and the longest
// frames. Under the sanitizers, whose quarantine keeps what the client frees, the memory is only printed.
void BoundTheClientsMemory() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    constexpr const char* kMostGrowthMb = "50";
    setenv("CHAT_MEMORY_MB", kMostGrowthMb, 1);
#endif
}

// A line of the player's own script longer than a player may send goes out cut, one of a million characters from a
// client that bounds nothing is not relayed, and one that the server sends shows cut (long_line.lua).
TEST_F(Road, ALineOfAMillionCharactersIsCutOrRefusedAndKeepsNoMemory) {
    ASSERT_NE(mWeb, 0);
    BoundTheClientsMemory();
    EXPECT_EQ(Play("long_line.lua", "player"), 0);
    EXPECT_TRUE(Logged("devserver.log", "a chat line of 1000003 characters from Kenji is too long"));
    PrintLogged("player", ": memory ");
}

// A hundred thousand system lines at ten thousand a second, and the night behind them: the client reads through to
// it on the same connection, with its memory and the chat box's queue bounded (system_flood.lua).
using SystemFlood = StillDay;

TEST_F(SystemFlood, IsReadThroughWithBoundedMemory) {
    ASSERT_NE(mWeb, 0);
    BoundTheClientsMemory();
    const pid_t client = Start("system_flood.lua", "player");
    if (Within([&] { return Logged("player.log", "ready for the flood"); }, 600)) {
        EXPECT_EQ(IntOr(Control("flood?count=100000&rate=10000")["connections"].AsText()), 1);
        EXPECT_TRUE(Within([&] { return Logged("devserver.log", "the flood has been sent"); }));
        EXPECT_EQ(IntOr(Control("time?to=night&fade=0")["connections"].AsText()), 1);
    }
    EXPECT_EQ(Finish(client, "player"), 0);
    EXPECT_EQ(IntOr(State()["logins"].AsText()), 1);
    PrintLogged("player", ": memory ");
}

// A fresh role's first fight (first_fight.lua): Elder Haru's quest taken up and its three boars, loose, fought with
// the combat screen's buttons alone; the player ends it alive with more than half of his HP. The area skill hits the
// whole herd, and still no more than one boar at a time goes for him. The camera takes the fight's look while the
// server says that he fights, and gives it up as the fight ends.
TEST_F(Road, AFreshRoleWinsItsFirstFightWithTheButtonsAndHPToSpare) {
    ASSERT_NE(mWeb, 0);
    const pid_t player = Start("first_fight.lua", "player");
    int mostAtOnce = 0;
    // The fight is bounded by the script's own time; the test watches the herd for as long as the client runs.
    while (Running(player) && !Logged("player.log", "the three boars fell")) {
        const Json monsters = State()["monsters"];
        std::map<std::string, int> following;
        for (int index = 0; index < monsters.Count(); ++index) {
            const std::string target = monsters[index]["target"].AsText();
            if (!target.empty()) mostAtOnce = std::max(mostAtOnce, ++following[target]);
        }
        usleep(50000);
    }
    EXPECT_EQ(Finish(player, "player"), 0);
    EXPECT_TRUE(Logged("player.log", "the three boars fell"));
    EXPECT_TRUE(Logged("player.log", "the camera is the player's own again"));
    EXPECT_FALSE(Logged("devserver.log", "kills a player"));
    EXPECT_EQ(mostAtOnce, 1);
}

// The mini map's place names seen from the village's paths (map_names.lua): none is cut at the window's edge.
TEST_F(Road, TheMiniMapShowsThePlaceNamesWholeFromTheVillagesPaths) {
    ASSERT_NE(mWeb, 0);
    EXPECT_EQ(Finish(Start("map_names.lua", "player", {"--size", "1280x720"}), "player"), 0);
}

// Escape closes the settings, and the dressing room with the windows that it moved off the screen (quit.lua); in the
// village it asks whether to leave, Escape again withdraws the question, and OK ends the client.
TEST_F(Road, EscapeAsksAndOkLeavesTheGame) {
    ASSERT_NE(mWeb, 0);
    PlayAndExpectLogged("quit.lua", {"Escape closes the dressing room", "OK leaves the game"});
    EXPECT_FALSE(Logged("player.log", "uipanel config error"));
}

// The sign-in asks whether to leave by Escape and by its Leave button, and after the village OK ends the client; "Get
// up" is dimmed while nobody holds the player, the quests window says where quests come from to a player without
// any, and the chat box shows whole lines only (texts.lua).
TEST_F(Road, PanelsSayWhatThePlayerCanDo) {
    ASSERT_NE(mWeb, 0);
    PlayAndExpectLogged("texts.lua", {"the login screen asks whether to leave", "whole lines", "OK leaves the game"});
}

// The role screen leads back to the sign-in by Escape and by its Back button, through a loading screen without the
// village's hint, and a player then signs in under another name (role_back.lua).
TEST_F(Road, TheRoleScreenLeadsBackToTheSignIn) {
    ASSERT_NE(mWeb, 0);
    PlayAndExpectLogged("role_back.lua", {"Escape leads back to the sign-in", "signed in again as Kenji",
                                          "Back leads back to the sign-in"});
    EXPECT_FALSE(Logged("player.log", "uipanel config error"));
}

}  // namespace
}  // namespace kage
