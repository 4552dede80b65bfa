#pragma once

#include "unit/move/step.h"
