/*
 * Turns the text columns of the step tables into lists and small structs. The parsers split on ';'
 * and ',' through ForEachPiece and PieceAt, and numbers pass through StepFloat and StepInt.
 * Malformed text yields zeros instead of an error, and the list parsers append, so a caller that
 * reuses a list clears it first.
 */
#include "combat/step_text.h"

#include <cmath>

#include "base/numbers.h"
#include "combat/skill_step.h"

namespace kage {

std::string_view PieceAt(std::string_view text, char separator, int index) {
    std::string_view found;
    int at = 0;
    // The walk runs on to the end of the text after the match. In "5,,7" index 1 is empty and
    // index 3 is missing, and both return the empty view.
    ForEachPiece(text, separator, [&](std::string_view piece) {
        if (at++ == index) found = piece;
    });
    return found;
}

float StepFloat(std::string_view text) {
    const float value = FloatOr(text);
    return std::isfinite(value) ? value : 0;
}

int StepInt(std::string_view text) { return IntOr(text); }

void ParseSoundSchedule(std::string_view text, List<ISkillStepSound>& into) {
    if (text.find(',') == std::string_view::npos) return;
    ForEachPiece(text, ';', [&](std::string_view entry) {
        // A trailing ';' counts as an entry: "0.2,11;" adds sound 11 at 0.2 and sound 0 at 0.
        into.Add({.time = StepFloat(PieceAt(entry, ',', 0)), .mSoundId = StepInt(PieceAt(entry, ',', 1))});
    });
}

void ParseBlurSchedule(std::string_view text, List<CameraBlurInfo>& into) {
    if (text.empty()) return;
    ForEachPiece(text, ';', [&](std::string_view entry) {
        if (entry.empty()) return;
        // "0.3,0.9" becomes two records, on at 0.3 and off at 0.9.
        into.Add({.mStart = true, .mTime = StepFloat(PieceAt(entry, ',', 0))});
        into.Add({.mStart = false, .mTime = StepFloat(PieceAt(entry, ',', 1))});
    });
}

void ParseSendTimes(std::string_view text, List<float>& into) {
    if (text.empty()) return;
    ForEachPiece(text, ',', [&](std::string_view piece) { into.Add(StepFloat(piece)); });
}

std::optional<TimedShake> ParseShakeCamera(std::string_view text) {
    if (text.empty() || text == "0") return std::nullopt;
    return TimedShake{.time = StepFloat(PieceAt(text, ',', 0)), .shakeId = StepInt(PieceAt(text, ',', 1))};
}

HurtEntry ParseHurtEntry(std::string_view entry) {
    return {.time = StepFloat(PieceAt(entry, ',', 0)),
            .step = StepInt(PieceAt(entry, ',', 1)),
            .damage = StepInt(PieceAt(entry, ',', 2)),
            .rangeId = StepInt(PieceAt(entry, ',', 3)),
            .effectId = StepInt(PieceAt(entry, ',', 4)),
            .shakeId = StepInt(PieceAt(entry, ',', 5))};
}

}  // namespace kage
