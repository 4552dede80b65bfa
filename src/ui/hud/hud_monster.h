// The plate of ordinary monsters, and of bosses that use the ordinary bar: a red or yellow name by whether the local
// player may attack them, and a red or blue bar.
#pragma once

#include "ui/hud/hud_fight_plate.h"

namespace kage {

class HUDMonster : public HUDFightPlate {};

}  // namespace kage
