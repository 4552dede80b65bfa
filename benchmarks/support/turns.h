// Figures that a loaded machine does not move. Where the point is work done, instructions are counted. Where time is,
// the two sides of a comparison are timed in turn, so that load slows both alike: each in rounds, by the processor
// time of its thread, the rounds alternating first, second, first, second, ...; a figure then comes from each round's
// pair, and the middle of those is the one to report.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kage {

// The processor time of the calling thread: waiting for a processor on a loaded machine adds nothing to it.
double ThreadSeconds();

// The middle of `values`, which holds at least one.
double Median(std::vector<double> values);

// The seconds of one call of each side's work in each round, a round at an index of both.
struct Turns {
    std::vector<double> first;
    std::vector<double> second;

    // The middle, over the rounds, of what `figure` makes of each round's pair.
    double Median(const std::function<double(double first, double second)>& figure) const;
};

// The instructions that this program, run again under callgrind with `arguments`, carries out in calls of the function
// `counted` (keep it out of line): work done, which no load changes. Nothing if the run fails; it has then said why.
std::optional<double> CountedInstructions(std::string_view counted, const std::vector<std::string>& arguments);
// The same for each set of arguments, the runs going on side by side, since a run under callgrind takes long.
std::vector<std::optional<double>> CountedInstructionsEach(std::string_view counted,
                                                           const std::vector<std::vector<std::string>>& runs);

// Both sides in this process.
Turns InTurn(const std::function<void()>& first, const std::function<void()>& second);

// Two sides that cannot share a process, since each needs an engine of its own. The constructor forks: the first side
// goes on in the child and the second in this process, each building its own world; then both call Rounds.
class TakingTurns {
public:
    TakingTurns();
    ~TakingTurns();
    TakingTurns(const TakingTurns&) = delete;
    TakingTurns& operator=(const TakingTurns&) = delete;

    bool IsFirst() const { return mChild == 0; }

    // Times `work` in rounds, in turn with the other side. On the second side, once the first has ended (its checks
    // after the rounds included), both sides' series; nothing if the first failed, which then has said why. On the
    // first side, its own series, after which it should end; nothing if the second has gone.
    std::optional<Turns> Rounds(const std::function<void()>& work);

private:
    bool WaitForFirst();

    int mChild = -1;
    int mGo[2] = {-1, -1};
    int mDone[2] = {-1, -1};
};

}  // namespace kage
