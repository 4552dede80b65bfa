#include "net/model/data_back_manager.h"

#include "common/global_data.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "net/transport/var_list.h"

namespace kage {
namespace {

constexpr int kDeviceQuestion = 1;

}  // namespace

void DataBackManager::OnCustomMsg(const VarList& args) {
    if (args.GetInt(2) != kDeviceQuestion) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_DATA_BACK, kDeviceQuestion, GlobalData::DeviceUID(),
                            GlobalData::sDevicePlatform());
}

}  // namespace kage
