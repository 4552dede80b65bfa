#include "patch/no_room.h"

#include <cmath>

#include "app/core/global_data.h"
#include "base/text.h"
#include "patch/connect_res_server_manager.h"

namespace kage {
namespace {

constexpr std::string_view kNoRoomKey = "UI_Error_NoRoom";

}  // namespace

float NeededMegabytes(int64_t neededBytes) {
    constexpr double kHundredthsInByte = 100.0 / (1024 * 1024);
    return static_cast<float>(std::ceil(static_cast<double>(neededBytes) * kHundredthsInByte) / 100);
}

std::string NoRoomWords(std::string_view folder, float neededMegabytes) {
    const std::string words = GlobalData::GetInitString(kNoRoomKey);
    if (words == kNoRoomKey) return "";
    return Format(words, std::string(folder), MegabytesText(neededMegabytes));
}

}  // namespace kage
