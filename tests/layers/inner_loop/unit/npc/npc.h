#pragma once

#include "unit/npc/internal/tools.h"
