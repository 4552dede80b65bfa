// Sets up the reporting of crashes.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class CrashReportManager : public Manager<CrashReportManager> {
public:
    void Init();

    void SetUserId(std::string_view userId);
};

}  // namespace kage
