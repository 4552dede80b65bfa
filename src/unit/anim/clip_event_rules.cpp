/*
 * Turns the texts and ground values of clip events into numbers, sounds and effect paths. The
 * three ParseClip functions share ParseFields, which gives either a complete list or nothing, and
 * ParseRandomSounds reads its entries through ParseClipInts. The ground functions keep no state:
 * they settle the special grounds and the weather first and look at the ordinary kinds of ground
 * last.
 */
#include "unit/anim/clip_event_rules.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "resources/resources_define.h"

namespace kage {
namespace {

template <class Number, class Parse>
std::optional<List<Number>> ParseFields(std::string_view text, int count, Parse parse) {
    const List<std::string> fields = Split(text, ',');
    // A negative count means every field, so nothing is ignored: "1,2,x" fails for ParseClipIds,
    // while ParseClipInts with a count of 2 gives 1 and 2.
    if (count < 0) count = fields.Count();
    if (text.empty() || fields.Count() < count) return std::nullopt;
    List<Number> numbers;
    for (int i = 0; i < count; ++i) {
        const std::optional<Number> number = parse(fields[i]);
        if (!number) return std::nullopt;
        numbers.Add(*number);
    }
    return numbers;
}

std::optional<int> Int(std::string_view field) { return TryParseInt(field); }
// The number reader also takes "NaN" and "Infinity", which no clip field can use: an endless slow motion, a far
// plane that draws nothing.
std::optional<float> Float(std::string_view field) {
    const std::optional<float> number = TryParseFloat(field);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

std::optional<List<int>> ParseClipIds(std::string_view text) { return ParseFields<int>(text, -1, Int); }

std::optional<List<int>> ParseClipInts(std::string_view text, int count) { return ParseFields<int>(text, count, Int); }

std::optional<List<float>> ParseClipFloats(std::string_view text, int count) {
    return ParseFields<float>(text, count, Float);
}

List<RandomSoundRange> ParseRandomSounds(std::string_view text, Map<std::string, int>& table, int& skipped) {
    List<RandomSoundRange> ranges;
    skipped = 0;
    if (text.empty()) return ranges;
    for (const std::string& entry : Split(text, ';')) {
        const std::optional<List<int>> fields = ParseClipInts(entry, 3);
        if (!fields) {
            ++skipped;
            continue;
        }
        const RandomSoundRange range{(*fields)[0], (*fields)[1], (*fields)[2]};
        // The caller's table may already hold keys from earlier texts, and such a range is left
        // out of the result too. In "0,50,7;0,50,9" only sound 7 is kept, and the repeat does not
        // count as skipped.
        if (table.TryAdd(std::to_string(range.low) + "_" + std::to_string(range.high), range.sound)) {
            ranges.Add(range);
        }
    }
    return ranges;
}

std::optional<int> PickRandomSound(const List<RandomSoundRange>& ranges, int draw) {
    for (const RandomSoundRange& range : ranges) {
        // The upper end is exclusive, so adjoining ranges do not overlap: with 0 to 50 and 50 to
        // 100, a draw of 50 takes the second and 100 finds none.
        if (range.low <= draw && draw < range.high) return range.sound;
    }
    return std::nullopt;
}

std::string FootstepEffectPath(int groundKind, bool rainOutdoors) {
    switch (groundKind) {
        case GroundKind::Excluded:
            return {};
        case GroundKind::Water:
            return ResourcesDefine::GetMoveEffectWater();
        default:
            break;
    }
    // Tested after excluded ground and water, which keep their own result in rain, and before the
    // rest, which all share the rain effect.
    if (rainOutdoors) return ResourcesDefine::GetMoveEffectRain();
    switch (groundKind) {
        case GroundKind::Sand:
            return ResourcesDefine::GetMoveEffectSand();
        case GroundKind::Grass:
            return ResourcesDefine::GetMoveEffectGrass();
        case GroundKind::Floor:
            return ResourcesDefine::GetMoveEffectCement();
        default:
            return ResourcesDefine::GetMoveEffectPath();
    }
}

List<int> FootstepSounds(int groundKind, bool rainOutdoors) {
    switch (groundKind) {
        case GroundKind::Excluded:
            return {};
        case GroundKind::Water:
            return ResourcesDefine::mMoveSoundPathWater;
        default:
            break;
    }
    if (rainOutdoors) return ResourcesDefine::mMoveSoundPathWater;
    switch (groundKind) {
        // The decal data writes 0 where there is no grid and 255 for an unpainted cell: both are plain ground.
        case 0:
        case GroundKind::Floor:
        case 255:
            return ResourcesDefine::mMoveSoundPathGround;
        case GroundKind::Sand:
            return ResourcesDefine::mMoveSoundPathSand;
        case GroundKind::Grass:
            return ResourcesDefine::mMoveSoundPathGrass;
        default:
            // Unknown kinds get one fixed sound instead of a random one; this needs
            // mMoveSoundPathGround to have at least one entry.
            return {ResourcesDefine::mMoveSoundPathGround[0]};
    }
}

std::string IdleRipplePath(int groundKind, bool raining, bool indoors) {
    // Rain is settled before the ground is looked at, so indoors even water gives no ripple while
    // it rains.
    if (raining) return indoors ? std::string() : ResourcesDefine::GetIdleEffectPathRain();
    return groundKind == GroundKind::Water ? ResourcesDefine::GetIdleEffectPath() : std::string();
}

int GroundEffectId(int groundKind, bool rainOutdoors, int own, int water, int rain) {
    if (groundKind == GroundKind::Excluded) return 0;
    if (groundKind == GroundKind::Water) return water;
    return rainOutdoors ? rain : own;
}

}  // namespace kage
