// Which template a by-row effect plays: the quality folder that its causing unit calls for, and the empty placeholder
// once the scene's budget of live skill effects is spent. Free functions over values, so that a table tests them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kage {

class IUnitObject;

// The kind of unit that causes an effect, as far as folders, the budget and camera skills care.
enum class EffectCauser { LocalPlayer, Boss, OtherPlayer, OtherNpc, None };

EffectCauser CauserOf(const IUnitObject* unit);

// Where a by-row effect's template lies.
enum class EffectFolder { Root, OwnQuality, OtherQuality, Placeholder };

// A row that is not a skill's plays below the root, whoever causes it. The local player's and bosses' skill effects
// take the player's own quality and are never replaced; other players' and NPCs' take the other quality, those of no
// unit the player's own, and all three become the placeholder once the live count has reached the maximum.
EffectFolder ChooseEffectFolder(bool isSkill, EffectCauser causer, int liveCount, int effectMax);

struct EffectFolders {
    // Ends in "/".
    std::string_view root;
    std::string_view ownQuality;
    std::string_view otherQuality;
    std::string_view emptyPath;
    int liveCount = 0;
    int effectMax = 0;
};

// Writes the template's path into `path`, whose storage it reuses, and tells whether it is the placeholder.
bool ComposeEffectPath(std::string& path, std::string_view rowPath, bool isSkill, EffectCauser causer,
                       const EffectFolders& folders);

// Whether a camera-skill row may play for the unit that an operation names: never for another player, and for the
// local player only during a camera animation.
bool CameraSkillAllows(bool isCameraSkill, EffectCauser causer, bool cameraAnimating);

// True the first time in an engine's life that the effect row `effectId` is found missing, so that each is logged once
// and a table that names a missing row on every hit does not flood the log.
bool FirstMissingRow(int64_t effectId);
// Logs, the first time in an engine's life only, that the template at `path` did not load.
void ReportMissingTemplate(std::string_view path);

}  // namespace kage
