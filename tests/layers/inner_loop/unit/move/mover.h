#pragma once

#include "unit/npc/npc.h"
