// The body of a member that is declared for its callers but not written yet. It stands only in not_built.cpp files.
#pragma once

#include "base/log.h"

#define NOT_BUILT() \
    [[maybe_unused]] static const bool kReported = (::kage::Log::Debug("not built: {}", __PRETTY_FUNCTION__), true)
