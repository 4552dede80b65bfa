#include "shop/till.h"
