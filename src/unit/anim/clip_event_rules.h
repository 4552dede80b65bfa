// The rules behind the clip events of a unit's animator and of the other models' receivers, as free functions over
// values: the texts that clip authors write, the random-sound table, and the choice of footstep, idle and jump effects
// and sounds by the kind of ground underfoot and the weather. A text that does not parse gives nothing; the caller
// logs it under its event's name and plays nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"

namespace kage {

// Integers joined by ",", each field a number: "1,2,3". Nothing for an empty text, an empty field or a non-number.
std::optional<List<int>> ParseClipIds(std::string_view text);
// The first `count` fields of a text joined by ",", each a number; fields after them are not read. Nothing when there
// are fewer or one of them does not parse.
std::optional<List<int>> ParseClipInts(std::string_view text, int count);
// The same for real numbers, each of them finite.
std::optional<List<float>> ParseClipFloats(std::string_view text, int count);

// One entry of a random-sound text: plays `sound` when the draw is at least `low` and below `high`.
struct RandomSoundRange {
    int low = 0;
    int high = 0;
    int sound = 0;
};
// Reads "low,high,sound;..." into `table` (keyed "low_high", in the order added, the first sound of a key kept) and
// returns the ranges in that order. An entry with fewer than three fields or a non-number is skipped and counted in
// `skipped`.
List<RandomSoundRange> ParseRandomSounds(std::string_view text, Map<std::string, int>& table, int& skipped);
// The sound of the first range that holds `draw`, or nothing.
std::optional<int> PickRandomSound(const List<RandomSoundRange>& ranges, int draw);

// The kinds of ground that the decal data gives; any other value is plain ground.
namespace GroundKind {
constexpr int Excluded = -1;
constexpr int Water = 2;
constexpr int Sand = 4;
constexpr int Grass = 6;
constexpr int Floor = 8;
}  // namespace GroundKind

// The footstep effect's template path, empty for none.
std::string FootstepEffectPath(int groundKind, bool rainOutdoors);
// The footstep sounds to draw one from; a single entry plays without a draw. Empty for none.
List<int> FootstepSounds(int groundKind, bool rainOutdoors);
// The idle ripple's path, empty for none. `raining` is the weather alone; indoors it never ripples in rain.
std::string IdleRipplePath(int groundKind, bool raining, bool indoors);
// The effect id of a jump's start or end (or of a dodge): the water one on water, the rain one in rain outdoors, else
// the clip's own. 0 for none.
int GroundEffectId(int groundKind, bool rainOutdoors, int own, int water, int rain);

}  // namespace kage
