// Sets up the reporting of crashes.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class CrashReportManager : public Manager<CrashReportManager> {
public:
    void Init();
};

}  // namespace kage
