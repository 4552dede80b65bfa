// The captions shown over films, in the player's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// The times are in milliseconds from the start of the film; showText is a key for GetItemText.
struct TimelineList {
    int ID = 0;
    float startTime = 0;
    float duration = 0;
    std::string showText;
};

struct CaptionItem {
    int movieID = 0;
    // Nothing for a film without lines.
    Shared<RowList<TimelineList>> timeLines;
};

// A second load adds to what is there.
class CaptionsData : public IConfigData {
public:
    void Init() override;

    static Shared<CaptionItem> GetTimelineItem(int ID);
    static std::optional<std::string> GetItemText(std::string_view ID);

    static inline RowMap<int, CaptionItem> mCaptionItemDic;
    static inline Map<std::string, std::string> mCaptionTextDic;
    static inline std::string mSelectLanguage;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
