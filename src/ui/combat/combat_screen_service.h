// The combat screen's panels as the world tier sees them.
#pragma once

namespace kage {

class CombatScreenService;

// Reads the JoyStickPanel and calls the PartnerReleaseSkillPanel that it is given.
CombatScreenService& CombatScreenPanels();

}  // namespace kage
