// The combat screen as the session sees it.
#pragma once

namespace kage {

class CombatScreenService;

// Looks the screen up at each call.
CombatScreenService& SessionCombatScreen();

}  // namespace kage
