// Turns headers into a share of the class table (base/reflection.h). The build runs it; see cmake/reflection.cmake.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "bindgen/clang.h"
#include "bindgen/scanner.h"
#include "bindgen/writer.h"

namespace kage::bindgen {
namespace {

constexpr const char* kUsage = R"(usage: bindgen OUTPUT.cpp [--precompiled FILE] --root FOLDER... HEADER...
       bindgen OUTPUT.pch HEADER)";

// The flush comes before the stream is tested; otherwise a failed write could show up in the
// destructor, where nobody sees it. A bare file name has no folder to create.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("bindgen: cannot write " + path.string());
}

void WriteDependencies(const std::string& output, const std::vector<std::string>& files) {
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char character : path) text += character == ' ' ? "\\ " : std::string(1, character);
        return text;
    };
    std::string rule = escaped(output) + ":";
    for (const std::string& file : files) rule += " " + escaped(std::filesystem::weakly_canonical(file));
    WriteFile(output + ".d", rule + "\n");
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) throw std::runtime_error(kUsage);
    const std::string& output = arguments[0];
    // The extension of the output chooses the mode. Here the header is parsed from disk, because
    // the source text is empty.
    if (output.ends_with(".pch")) {
        const Unit unit("", {"-xc++-header"}, arguments[1]);
        WriteDependencies(output, unit.Includes());
        return unit.SaveAsPrecompiled(output);
    }

    ScanOptions options;
    for (size_t index = 1; index < arguments.size(); ++index) {
        if (!arguments[index].starts_with("--")) {
            options.headers.push_back(arguments[index]);
        } else if (arguments[index] == "--root" && index + 1 < arguments.size()) {
            // The increment consumes the option's value. An option that comes last has none and
            // falls through to the usage error.
            options.roots.push_back(arguments[++index]);
        } else if (arguments[index] == "--precompiled" && index + 1 < arguments.size()) {
            options.precompiled = arguments[++index];
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    const Module module = Scan(options);
    // Written on every run, even if the output below stays as it is, since the includes may have
    // changed without changing the table.
    WriteDependencies(output, module.dependencies);
    // An untouched file is not compiled again.
    if (const std::string text = WriteModule(module); text != ReadFile(output)) WriteFile(output, text);
}

}  // namespace
}  // namespace kage::bindgen

int main(int count, char** arguments) {
    try {
        // Skips the program's name. Every failure below arrives as an exception and becomes a
        // message and exit code 1, which stops the build.
        kage::bindgen::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
