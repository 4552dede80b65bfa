/*
 * Draws one of a group's lines at random and looks up its Content as a text id through TextData,
 * for a label or for a script.
 */
#include "config/core/text_data.h"
#include "engine/core/random.h"

namespace kage {
namespace {

std::string DrawKey(const RowMap<int64_t, TalkContentItemData>& lines) {
    return FieldOf(lines.Values().Get(Random::Range(0, lines.Count())), &TalkContentItemData::Content);
}

}  // namespace

std::string TalkContentData::GetText() const { return TextData::GetText(DrawKey(TalkContentItemDataList)); }

std::string TalkContentData::GetTextByLua() const { return TextData::GetTextByLua(DrawKey(TalkContentItemDataList)); }

}  // namespace kage
