// Sets up the reporting of crashes.
#pragma once

#include <string_view>

#include "engine/core/manager.h"

namespace kage {

class CrashReportManager : public Manager<CrashReportManager> {
public:
    void Init();
    // An empty id is ignored.
    void SetUserId(std::string_view userId);
};

}  // namespace kage
