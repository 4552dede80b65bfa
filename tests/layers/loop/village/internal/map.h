#pragma once

#include "clan/member.h"
