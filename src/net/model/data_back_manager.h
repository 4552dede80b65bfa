// Answers the server's question about the device.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class VarList;

class DataBackManager : public Manager<DataBackManager> {
public:
    // The handler of CallbackDefine::SERVER_CUSTOM_DATA_BACK.
    void OnCustomMsg(const VarList& args);
};

}  // namespace kage
