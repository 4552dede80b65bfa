#include "config/world/captions_data.h"

#include "common/player_prefs_manager.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<CaptionsData> kStaged;

void CaptionsData::Declare(Table& table) const {
    const auto lines = TableFile<TimelineList>("Type")
                           .Column(&TimelineList::ID, "ID")
                           .Column(&TimelineList::startTime, "time")
                           .Column(&TimelineList::duration, "continue")
                           .Column(&TimelineList::showText, "word");
    table.File<CaptionItem>("captions")
        .Localized()
        .At("captions/caption")
        .Column(&CaptionItem::movieID, "ID")
        .Children(&CaptionItem::timeLines, lines)
        .Hook([](CaptionItem& caption) {
            if (caption.timeLines->IsEmpty()) caption.timeLines = nullptr;
        })
        .Into(mCaptionItemDic, &CaptionItem::movieID, OnRepeat::Replace)
        .KeptOnLoad();
    table.File("captions_text").Localized().Into(mCaptionTextDic, "ID", "content", OnRepeat::Replace).KeptOnLoad();
}

void CaptionsData::Init() {
    mSelectLanguage = PlayerPrefsManager::Instance()->SelectLanguage();
    IConfigData::Init();
}

Shared<CaptionItem> CaptionsData::GetTimelineItem(int ID) { return mCaptionItemDic.Get(ID); }

std::optional<std::string> CaptionsData::GetItemText(std::string_view ID) {
    const std::string* text = mCaptionTextDic.Find(ID);
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace kage
