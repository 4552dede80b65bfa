// The client program. Its command line does on a desktop what a phone's launcher does.
#include <optional>

#include <CLI/CLI.hpp>

#include "app/automated_run.h"
#include "app/splash.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/global_data.h"
#include "engine/assets/built_in_assets.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/window/window.h"
#include "host/launch_settings.h"

namespace kage {
namespace {

constexpr int kLargestSide = 16384;
// The same number as the failure code of an automated run, so only the message tells the two
// apart; a bad command line has its own.
constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;

// Filled while the command line is parsed and read only afterwards. An empty string or a frame
// count of 0 means that the option was not given.
struct Options {
    std::string dataFolder;
    std::string packagedFolder;
    WindowSettings window;
    std::string scriptFile;
    int frames = 0;
    bool clickPrompts = false;
    std::string pictures;
};

void ReadSize(const std::string& text, WindowSettings& window) {
    const List<std::string> sides = Split(text, 'x');
    window.width = IntOr(sides.Get(0));
    window.height = IntOr(sides.Get(1));
    // Checking the shorter side against 1 and the longer against the limit bounds both. "1280x720"
    // gives 720 and 1280 and passes; "1280x720x2" splits into three parts and is refused.
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    if (sides.Count() != 2 || shorter < 1 || longer > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size such as 1280x720", text));
    }
}

void ReadConfigRoot(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--config-root", fmt::format("\"{}\" is not an http or https address", url));
    }
    // Paths are appended to the root by plain joining, as AutomatedRun::Dev does, so it is stored
    // with its slash.
    LaunchSettings::configRoot = url.ends_with('/') ? url : url + "/";
}

// The options and callbacks keep references into `options`, which must therefore outlive the
// parsing.
void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", GlobalData::AppVersion());
    app.add_option_function<std::string>("--config-root", ReadConfigRoot,
                                         "Where the remote configuration and the patches are served")
        ->type_name("URL")
        ->default_str(LaunchSettings::configRoot);
    app.add_option("--data-dir", options.dataFolder, "Settings and downloads (default: $XDG_DATA_HOME/kage)")
        ->type_name("DIR");
    app.add_option("--packaged-dir", options.packagedFolder,
                   "The files that come with the application, as pack writes them")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options.window); }, "The window's size in pixels")
        ->type_name("WxH");

    CLI::Option_group* automation = app.add_option_group("Automated runs", "Each of these also agrees to downloads");
    CLI::Option* offscreen = automation->add_flag_callback(
        "--offscreen", [&] { options.window.mode = WindowMode::Offscreen; }, "Draw with no display");
    // Both flags set the same mode, so together the later one would silently win; excluding one
    // refuses the pair.
    automation
        ->add_flag_callback(
            "--headless", [&] { options.window.mode = WindowMode::Headless; }, "No GL and no sound")
        ->excludes(offscreen);
    automation->add_option("--script", options.scriptFile, "Play by this script, and end with it")
        ->type_name("FILE.lua");
    automation->add_flag("--click-prompts", options.clickPrompts,
                         "Answer the update screen's prompts by clicking OK on them, as a player does");
    automation->add_option("--pictures", options.pictures, "Write the pictures that the run takes into this folder")
        ->type_name("DIR");
    // The range starts at 1, which keeps 0 free to mean no limit. The empty description keeps the
    // range out of the help text.
    automation->add_option("--frames", options.frames, "Quit after so many frames")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
}

void UseFolders(const Options& options) {
    if (!options.dataFolder.empty() && !CreateFolder(options.dataFolder)) {
        throw Error(
            fmt::format("cannot create the data folder {}", std::filesystem::absolute(options.dataFolder).string()));
    }
    Folders::UseData(options.dataFolder);
    Folders::UsePackaged(options.packagedFolder);
}

// Checked before the window opens, so that missing data ends in a message on stderr. The Updater
// scene is asked for here too, though Play itself loads only the splash.
void RequirePackagedData() {
    const std::string bundle = fmt::format("{}/{}", Folders::Packaged(), BuiltInAssets::kFileName);
    if (!FileExists(bundle)) throw Error(fmt::format("the packaged data is missing: {}", bundle));
    for (const std::string_view scene : {Splash::kSceneName, std::string_view("Updater")}) {
        if (!BuiltInAssets::HasScene(scene)) throw Error(fmt::format("there is no scene \"{}\" in {}", scene, bundle));
    }
}

// Gives no plan when a player is at the screen. `--frames 100` alone gives a plan without a
// script, which ends with code 0 at frame 100; `--offscreen` alone gives one without a limit.
std::optional<AutomatedRun::Plan> PlanOf(const Options& options) {
    AutomatedRun::Plan plan{.scriptName = options.scriptFile,
                            .frameLimit = options.frames,
                            .clickPrompts = options.clickPrompts,
                            .pictures = options.pictures};
    if (!options.scriptFile.empty()) {
        plan.script = ReadTextFile(options.scriptFile);
        // An unreadable file must stop here: a plan with no script would run as if none had been
        // asked for.
        if (!plan.script)
            throw Error(
                fmt::format("cannot read the script {}", std::filesystem::absolute(options.scriptFile).string()));
    }
    const bool isWatched =
        options.window.mode == WindowMode::OnScreen && !plan.script && plan.frameLimit == 0 && !plan.clickPrompts;
    return isWatched ? std::nullopt : std::optional(std::move(plan));
}

// The folders are set before the packaged data is looked for in them, and the engine is made
// before the window and the speakers, so it is also destroyed after them.
int Play(const Options& options) {
    std::optional<AutomatedRun::Plan> plan = PlanOf(options);
    UseFolders(options);

    Engine engine;
    RequirePackagedData();
    const Window window(options.window);
    std::optional<AudioDevice> speakers;
    if (options.window.mode == WindowMode::OnScreen) speakers.emplace();

    // Started before the scene is loaded, so that the run is in place from the splash's first
    // frame.
    if (plan) AutomatedRun::Start(std::move(*plan));
    BuiltInAssets::LoadScene(std::string(Splash::kSceneName));
    return engine.Run();
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    CLI::App app("The game's client.", "client");
    kage::Options options;
    kage::Describe(app, options);
    try {
        app.parse(argc, argv);
        return kage::Play(options);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "client: {} (see --help)\n", error.what());
        return kage::kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "client: {}\n", error.what());
        return kage::kCannotStart;
    }
}
