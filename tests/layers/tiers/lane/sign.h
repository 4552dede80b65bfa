#pragma once
#include "shop/till.h"
