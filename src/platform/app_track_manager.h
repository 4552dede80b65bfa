// Posts the analytics records.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class AppTrackManager : public Manager<AppTrackManager> {
public:
    void AppTraceStart();
    void RegisterAllEvent();
    void AppStartCollectData();
};

}  // namespace kage
