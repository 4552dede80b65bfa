/*
 * Loads the name texts into a static map on the first Init and answers look-ups from it. Later
 * Inits return at once when the flag is set.
 */
#include "config/core/name_string_data.h"

#include "config/core/table.h"
#include "config/core/text_rewriting.h"

namespace kage {

void NameStringData::Init() {
    if (mHasLoaded) return;
    TableFile<NoRow>("namestring")
        .Marks(mHasLoaded)
        .Into(mNameStringDic, "ID", "Value", OnRepeat::Replace)
        .KeptOnLoad()
        .Load();
}

std::string NameStringData::GetText(std::string_view key) {
    const std::string* text = mNameStringDic.Find(key);
    return text ? AsRichText(*text) : std::string(key);
}

}  // namespace kage
