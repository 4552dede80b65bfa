#include "village/house.h"

#include "clan/member.h"
