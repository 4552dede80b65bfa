/*
 * Builds the path of a channel's table file, loads it and passes the result to the caller's
 * processor through a static slot.
 */
#include "config/core/platform_data_config_reader.h"

#include <fmt/format.h>

#include "common/global_data.h"
#include "config/core/table_assets.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"

namespace kage {

void PlatformDataConfigReader::ReaderPlatformConfig(std::string_view fileName, ConfigDataProcessor processor,
                                                    bool useLanguage) {
    if (GlobalData::ChannelName.empty()) return;
    // The root and the channel name are joined without a separator, so the root must bring its
    // own.
    const std::string path = fmt::format("{}{}/{}", ResourcesDefine::mChannelConfigPath, GlobalData::ChannelName,
                                         useLanguage ? LocalizedTableName(fileName) : std::string(fileName));
    // The loader gets a plain static callback, so the processor has to wait in the slot.
    s_Processor = std::move(processor);
    IResManager::Instance()->LoadAsset(path, &OnLoaderComplete, {}, IResExtend::Bytes, false, false);
    s_Processor = nullptr;
}

// The slot is emptied first, so that a processor that throws is not kept.
void PlatformDataConfigReader::OnLoaderComplete(const Any& asset, const Any& userObject) {
    std::exchange(s_Processor, nullptr)(asset, userObject);
}

}  // namespace kage
