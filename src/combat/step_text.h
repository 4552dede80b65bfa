// The small texts of the step tables, read without a locale: a piece that is missing or is no number reads as 0, and
// so does a number that is not finite.
#pragma once

#include <optional>
#include <string_view>

#include "base/list.h"
#include "config/combat/skill_rows.h"

namespace kage {

class ISkillStepSound;

// Calls `visit` with each piece of `text` between the separators, empty ones included; an empty text is one piece.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit&& visit) {
    for (;;) {
        const size_t end = text.find(separator);
        visit(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// Piece `index` of `text`, or the empty text.
std::string_view PieceAt(std::string_view text, char separator, int index);
float StepFloat(std::string_view text);
int StepInt(std::string_view text);

// "0.2,11;0.8,12": a sound at each time. Read only when the text holds a ','; every entry counts, an empty one too.
void ParseSoundSchedule(std::string_view text, List<ISkillStepSound>& into);
// "0.3,0.9;1.2,1.5": each non-empty entry switches the blur on at its first time and off at its second.
void ParseBlurSchedule(std::string_view text, List<CameraBlurInfo>& into);
// "0.2,0.5": the times of a step's hit reports; an empty text gives none.
void ParseSendTimes(std::string_view text, List<float>& into);

// A step's timed camera shake, "time,shake id". Empty and "0" are none.
struct TimedShake {
    float time = 0;
    int shakeId = 0;
};
std::optional<TimedShake> ParseShakeCamera(std::string_view text);

// One entry of a step's hit schedule: "time,step,damage,hit shape id,effect id,shake id".
struct HurtEntry {
    float time = 0;
    int step = 0;
    int damage = 0;
    int rangeId = 0;
    int effectId = 0;
    int shakeId = 0;
};
HurtEntry ParseHurtEntry(std::string_view entry);

}  // namespace kage
