// Sign-in and payment through the channel's SDK.
#pragma once

#include <string_view>

#include "engine/core/manager.h"

namespace kage {

class ChannelMgr : public Manager<ChannelMgr> {
public:
    void InitWithCallbackObject(std::string_view objectName);
};

}  // namespace kage
