#pragma once

#include "village/house.h"
