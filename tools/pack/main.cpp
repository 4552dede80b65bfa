/*
 * Reads the command line, runs the packer once and prints either its problems or a summary. The
 * exit code is 1 if there were problems or something threw.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/engine.h"
#include "pack/packer.h"

int main(int argc, char** argv) try {
    kage::pack::Options options;
    bool shipAll = false;

    CLI::App app("Packs a content folder into the application's data and a patch server's files.");
    app.add_option("content", options.content, "The content folder")->required();
    app.add_option("output", options.output, "Where packaged/, server/ and cache/ go")->required();
    app.add_option("--app-version", options.appVersion, "The version of the application")->capture_default_str();
    app.add_option("--resource-version", options.resourceVersion, "By default the last one, raised if need be");
    app.add_option("--ship", options.shipped, "Also package the downloadable files whose names begin so");
    app.add_flag("--ship-all", shipAll, "Package every file, so that the first start downloads nothing");
    // Returns from main by itself on a wrong argument or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    // Replaces whatever prefixes --ship gave.
    if (shipAll) options.shipped = {""};

    // Not used by name, but Pack needs a running engine, so it must be made first and live until
    // Pack is done.
    const kage::Engine engine(kage::Engine::ClockKind::Manual);
    const kage::pack::Report report = Pack(options);
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
    if (!report.problems.empty()) return 1;

    fmt::print("Resource version {}: {} downloadable files; {} made and {} written anew.\n", report.resourceVersion,
               report.downloadableCount, report.madeCount, report.writtenCount);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return 1;
}
