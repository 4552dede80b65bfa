/*
 * Loads the table of web service paths and keeps it in sUrls by key. Init only starts the load;
 * LoadUrlDataComplete fills the map when the asset arrives and then copies a few entries into
 * GlobalData.
 */
#include "platform/config_url_data.h"

#include "common/global_data.h"
#include "config/core/bin_xml.h"
#include "config/core/table_assets.h"
#include "engine/assets/text_asset.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"

namespace kage {

void ConfigUrlData::Init() {
    IResManager::Instance()->LoadAsset(ResourcesDefine::mConfigPath + "configurl", &LoadUrlDataComplete, {},
                                       IResExtend::Bytes, false, false);
}

void ConfigUrlData::LoadUrlDataComplete(const Any& o, const Any&) {
    const auto asset = o.As<Shared<TextAsset>>();
    // Without an asset the earlier table and the GlobalData copies stay as they were.
    if (!asset) return;

    const Shared<BinXml> table = OpenTable(*asset);
    sUrls.Clear();
    for (const BinXmlNode& row : table->docNode.Select("ConfigUrls/ConfigUrl")) {
        sUrls.TryAdd(row.GetStringValue("Id"), row.GetStringValue("Val"));
    }

    // These are copies taken once per load, so they must follow the loop.
    GlobalData::community_wenjuan = GetData("community_wenjuan");
    GlobalData::community_dianjing = GetData("community_dianjing");
    GlobalData::community_video = GetData("community_video");
    GlobalData::community_member = GetData("community_member");
    GlobalData::community_blog = GetData("community_blog");
    GlobalData::VoiceAppId = GetData("voiceAppId");
    GlobalData::VoiceAppKey = GetData("voiceAppKey");
}

}  // namespace kage
