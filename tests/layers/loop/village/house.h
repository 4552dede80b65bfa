#pragma once

#include "village/internal/map.h"
