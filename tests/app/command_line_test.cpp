/*
 * Runs the client as a child process and checks its exit code and its combined output. RunClient
 * starts it through the shell and waits for its end. The tests that need a working start-up
 * install the fixture's files first and point the client at the fixture's folder.
 */
#include <cstdio>

#include <sys/wait.h>

#include "base/files.h"
#include "support/game/client_fixture.h"

namespace kage {
namespace {

using CommandLine = ClientTest;

std::pair<int, std::string> RunClient(const std::string& arguments) {
    // Standard error is merged into the pipe, so a message is found on either stream. The
    // arguments stay unquoted for the shell to split, which lets one string hold several options.
    FILE* pipe = popen(fmt::format("'{}' {} 2>&1", (ProgramFolder() / "client").string(), arguments).c_str(), "r");
    std::string output;
    for (int c = 0; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    // The output is read to its end first, then pclose waits for the child. Its result is a wait
    // status, not the exit code: on Linux, 256 stands for exit code 1.
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST_F(CommandLine, AMistakeGivesOneLineAndAFailure) {
    const std::string root = mFolder.Path().string();
    const std::pair<std::string, std::string> cases[] = {
        {"--fast", "--fast"},
        {"--size 12", "\"12\" is not a size"},
        {"--frames 0", "--frames"},
        {"--headless --offscreen", "excludes"},
        {"--config-root file:///etc", "not an http or https address"},
        {"--data-dir /dev/null/data", "/dev/null/data"},
        {"--script " + root + "/none.lua", root + "/none.lua"},
        {fmt::format("--data-dir {0}/data --packaged-dir {0}/none", root), root + "/none/builtin.bundle"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto [code, output] = RunClient(arguments);
        EXPECT_NE(code, 0) << arguments;
        EXPECT_THAT(output, testing::HasSubstr(message));
        // Exactly one newline means that no usage text or second message follows the mistake.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(CommandLine, RunsTheGivenFramesWithOrWithoutGl) {
    mFiles.Install();
    for (const char* mode : {"--headless", "--offscreen --size 320x180"}) {
        const auto [code, output] = RunClient(fmt::format(
            "{1} --frames 8 --data-dir {0}/data --packaged-dir {0}/packed/packaged", mFolder.Path().string(), mode));
        EXPECT_EQ(code, 0) << output;
    }
}

TEST_F(CommandLine, AScriptedRunFailsWhenNobodyServesTheConfiguration) {
    mFiles.Install();
    // The script may be empty but has to exist, since a missing one is refused as a mistake in the
    // arguments.
    WriteTextFile(mFolder / "play.lua", "");
    const auto [code, output] =
        RunClient(fmt::format("--headless --frames 900 --config-root http://127.0.0.1:1 --script {0}/play.lua "
                              "--data-dir {0}/data --packaged-dir {0}/packed/packaged",
                              mFolder.Path().string()));
    EXPECT_EQ(code, 1);
    EXPECT_THAT(output, testing::HasSubstr("start-up failed before"));
}

}  // namespace
}  // namespace kage
