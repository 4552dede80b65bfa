#include "support/turns.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kage {
namespace {

// Rounds enough that a few slowed by a burst of other work stay off the middle.
constexpr int kRounds = 15;
// A round's processor time: long beside the clock's grain and a time slice, short beside the swings of load.
constexpr double kRoundSeconds = 0.02;
constexpr int kMostCalls = 1 << 24;
constexpr char kGo = 'g';
constexpr char kEnd = 'e';

double TimeCalls(const std::function<void()>& work, int calls) {
    const double start = ThreadSeconds();
    for (int call = 0; call < calls; ++call) work();
    return ThreadSeconds() - start;
}

// Calls enough to fill a round; finding them warms the work up, too.
int CallsForRound(const std::function<void()>& work) {
    int calls = 1;
    while (calls < kMostCalls) {
        const double seconds = TimeCalls(work, calls);
        if (seconds >= kRoundSeconds) break;
        if (seconds >= kRoundSeconds / 4) return static_cast<int>(std::ceil(calls * kRoundSeconds / seconds));
        calls *= 2;
    }
    return calls;
}

double SecondsPerCall(const std::function<void()>& work, int calls) { return TimeCalls(work, calls) / calls; }

// Carries all `size` bytes at `bytes` through `move` (a read or a write of the pipe), which may carry fewer at a time
// or be interrupted by a signal. False once the other end has gone or the pipe fails.
template <class Byte, class Move>
bool CarryAll(Byte* bytes, size_t size, Move move) {
    while (size > 0) {
        const ssize_t moved = move(bytes, size);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        bytes += moved;
        size -= static_cast<size_t>(moved);
    }
    return true;
}

bool ReadAll(int fd, void* into, size_t size) {
    return CarryAll(static_cast<char*>(into), size, [fd](char* at, size_t left) { return read(fd, at, left); });
}

bool WriteAll(int fd, const void* from, size_t size) {
    return CarryAll(static_cast<const char*>(from), size,
                    [fd](const char* at, size_t left) { return write(fd, at, left); });
}

void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Turns::Median(const std::function<double(double, double)>& figure) const {
    std::vector<double> figures;
    for (size_t round = 0; round < first.size() && round < second.size(); ++round) {
        figures.push_back(figure(first[round], second[round]));
    }
    return kage::Median(std::move(figures));
}

Turns InTurn(const std::function<void()>& first, const std::function<void()>& second) {
    const int firstCalls = CallsForRound(first);
    const int secondCalls = CallsForRound(second);
    Turns turns;
    for (int round = 0; round < kRounds; ++round) {
        turns.first.push_back(SecondsPerCall(first, firstCalls));
        turns.second.push_back(SecondsPerCall(second, secondCalls));
    }
    return turns;
}

std::optional<double> CountedInstructions(std::string_view counted, const std::vector<std::string>& arguments) {
    return CountedInstructionsEach(counted, {arguments})[0];
}

std::vector<std::optional<double>> CountedInstructionsEach(std::string_view counted,
                                                           const std::vector<std::vector<std::string>>& runs) {
    struct Run {
        std::string command;
        std::FILE* output = nullptr;
    };
    std::vector<Run> started;
    std::fflush(stdout);
    for (const std::vector<std::string>& arguments : runs) {
        std::string command = fmt::format(
            "valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=*{}*' --callgrind-out-file=/dev/null "
            "'{}'",
            counted, std::filesystem::read_symlink("/proc/self/exe").string());
        for (const std::string& argument : arguments) command += fmt::format(" '{}'", argument);
        // The program's own rows go; callgrind's summary, and what the program says of a failure, come back.
        command += " 2>&1 >/dev/null";
        std::FILE* output = popen(command.c_str(), "r");
        started.push_back({std::move(command), output});
    }
    // Each run's output is small, and each ends by itself, so they are read one after the other.
    std::vector<std::optional<double>> counts;
    for (Run& run : started) {
        if (!run.output) {
            counts.emplace_back();
            continue;
        }
        std::optional<double> collected;
        std::string said;
        char line[4096];
        constexpr std::string_view kCollected = "Collected : ";
        while (std::fgets(line, sizeof line, run.output)) {
            const std::string_view text = line;
            if (const size_t at = text.find(kCollected); at != std::string_view::npos) {
                collected = std::strtod(line + at + kCollected.size(), nullptr);
            } else if (!text.starts_with("==")) {
                said += text;
            }
        }
        if (pclose(run.output) != 0 || !collected) {
            fmt::print("benchmark: no instruction count from {}\n{}", run.command, said);
            collected.reset();
        }
        counts.push_back(collected);
    }
    return counts;
}

TakingTurns::TakingTurns() {
    // What is buffered would otherwise be printed twice, and a side that has gone must not end the other by its pipe.
    std::fflush(stdout);
    std::fflush(stderr);
    std::signal(SIGPIPE, SIG_IGN);
    if (pipe(mGo) != 0 || pipe(mDone) != 0 || (mChild = fork()) < 0) {
        std::perror("benchmark: no second process");
        std::exit(EXIT_FAILURE);
    }
    if (IsFirst()) {
        Close(mGo[1]);
        Close(mDone[0]);
    } else {
        Close(mGo[0]);
        Close(mDone[1]);
    }
}

TakingTurns::~TakingTurns() {
    if (!IsFirst()) WaitForFirst();
    for (int* fd : {&mGo[0], &mGo[1], &mDone[0], &mDone[1]}) Close(*fd);
}

bool TakingTurns::WaitForFirst() {
    Close(mGo[1]);
    Close(mDone[0]);
    if (mChild <= 0) return false;
    int status = 0;
    while (waitpid(mChild, &status, 0) < 0 && errno == EINTR) {
    }
    mChild = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::optional<Turns> TakingTurns::Rounds(const std::function<void()>& work) {
    Turns turns;
    if (IsFirst()) {
        int calls = 0;
        for (;;) {
            char order = 0;
            if (!ReadAll(mGo[0], &order, 1)) return std::nullopt;
            if (order == kEnd) return turns;
            if (calls == 0) calls = CallsForRound(work);
            const double seconds = SecondsPerCall(work, calls);
            turns.first.push_back(seconds);
            if (!WriteAll(mDone[1], &seconds, sizeof seconds)) return std::nullopt;
        }
    }
    const int calls = CallsForRound(work);
    for (int round = 0; round < kRounds; ++round) {
        double seconds = 0;
        if (!WriteAll(mGo[1], &kGo, 1) || !ReadAll(mDone[0], &seconds, sizeof seconds)) {
            WaitForFirst();
            return std::nullopt;
        }
        turns.first.push_back(seconds);
        turns.second.push_back(SecondsPerCall(work, calls));
    }
    if (!WriteAll(mGo[1], &kEnd, 1) || !WaitForFirst()) return std::nullopt;
    return turns;
}

}  // namespace kage
