/*
 * Loads the localised texts, the talk lines and the limit rows into static maps, and turns stored
 * texts into the forms that labels and scripts take. Declare says which file fills which map, and
 * the getters read those maps without loading anything themselves. A text look-up falls back on
 * the id, so one made before the load returns ids rather than failing. The script forms build on
 * the plain getters and then rewrite the result in a fixed order, since each rewriting would also
 * act on what an earlier one put in.
 */
#include "config/core/text_data.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/global_data.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "common/missing_texts.h"
#include "common/player_prefs_manager.h"
#include "config/core/table.h"
#include "config/core/text_rewriting.h"
#include "engine/core/installed.h"
#include "engine/core/random.h"
#include "net/model/game_scene_obj.h"

namespace kage {

using namespace cells;

const StagedTable<TextData> kStaged;

namespace {

// Used both to sort tips out of the system texts and to build the id of a random tip, so the two
// stay in step.
constexpr std::string_view kTipPrefix = "UI_Tips_";
// The "PlayerTemp" under which quests call the player by a fixed name.
constexpr int kStoryCharacter = 2;

// An empty text counts as missing, so an entry with a blank value shows its id instead of nothing.
std::string Find(const Map<std::string, std::string>& texts, std::string_view id) {
    const std::string* text = texts.Find(id);
    return text && !text->empty() ? *text : MissingTexts::Note(id);
}

std::string ForLabel(std::string text) {
    // One colour tag makes every bracket of the text markup: "[color=#ff0000]Hot[/color] [1]" ends
    // in "<1>", while "[1] Open" keeps its brackets.
    if (Contains(text, "[color=#")) text = WithRichMarkup(std::move(text));
    return WithLineBreaks(text);
}

// Percent signs are doubled before the placeholders are made, or the new "%s" would be doubled as
// well. "50% of {0}" becomes "50%% of {0}" and then "50%% of %s".
std::string ForScript(std::string_view text) { return WithScriptPlaceholders(TextData::HandleStringFormat(text)); }

std::string NameOf(const GameObj& player) {
    if (player.QueryPropInt("PlayerTemp") == kStoryCharacter) return TextData::GetText("ABook_Client_0009");
    return player.QueryPropString("Name");
}

// A tip whose id repeats counts as a system message.
void StoreSystemText(const Shared<NoRow>&, const BinXmlNode& node) {
    const std::string id = node.GetStringValue("ID");
    if (TextData::mSystemDic.Contains(id)) return LogManager::LogError("systemstring.xml Repeat ID:", id);
    // With "UI_Tips_3" in three rows, the first goes to mTipsDic, the second to mSystemDic, and
    // the third is logged above and dropped.
    const bool isTip = id.starts_with(kTipPrefix) && !TextData::mTipsDic.Contains(id);
    (isTip ? TextData::mTipsDic : TextData::mSystemDic).Set(id, node.GetStringValue("Value"));
}

}  // namespace

void TextData::Init() {
    mSelectLanguage = PlayerPrefsManager::Instance()->SelectLanguage();
    IConfigData::Init();
}

void TextData::Declare(Table& table) const {
    // The table's first file decides whether files marked FollowsFirst are read, and its own mark
    // has no effect. As uistring is declared first, nothing below loads without it; keep it at the
    // top.
    const auto texts = [&table](std::string_view name) { return table.File(name).Localized().FollowsFirst(); };
    texts("uistring").Into(mTextDic, "ID", "Value", OnRepeat::KeepFirst);
    texts("queststring").Into(mQuestDic, "ID", "Value", OnRepeat::LogError("queststring.xml Repeat ID:{}"));
    texts("namestring").Into(mCharacterDic, "ID", "Value", OnRepeat::LogError("namestring.xml Repeat ID:{}"));
    texts("propstring").Into(mPropDic, "ID", "Value", OnRepeat::LogError("propstring.xml Repeat ID:{}"));
    // Each knows nothing of the maps its function fills, so Empties must name both. Otherwise a
    // second load would meet its own earlier ids, log the system texts as repeats and move the
    // tips to mSystemDic.
    texts("systemstring").Each(&StoreSystemText).Empties(mSystemDic, mTipsDic);

    // Not localized: the lines hold ids, and the texts behind them come from mTextDic. Groups
    // without lines are dropped, so a group stored here has at least one to draw.
    table.File<TalkContentData>("talk_content")
        .FollowsFirst()
        .Column(&TalkContentData::ID, "ID")
        .Column(&TalkContentData::LastTime, "LastTime")
        .Column(&TalkContentData::SystemHint, "Content")
        .Children(&TalkContentData::TalkContentItemDataList, &TalkContentItemData::ID,
                  TableFile<TalkContentItemData>("talk_content_item")
                      .Column(&TalkContentItemData::ID, "ID")
                      .Column(&TalkContentItemData::Content, "Content"))
        .Only([](const TalkContentData& group) { return !group.TalkContentItemDataList.IsEmpty(); })
        .Into(mTalkContentDataList, &TalkContentData::ID, OnRepeat::Replace);

    // Both maps take the same rows, and IfStored ties the second to the first, so their order
    // matters. Of the rows (a, x) and (a, y), the second is turned away for its ID, and "y" cannot
    // be found by value either.
    table.File<UILimitItemData>("ui_limit_string")
        .Localized()
        .FollowsFirst()
        .Column(&UILimitItemData::ID, "ID")
        .Column(&UILimitItemData::Value, "Value")
        .Column(&UILimitItemData::ShowLimit, "ShowLimit")
        .Into(mByIdGetUILimitDic, &UILimitItemData::ID, OnRepeat::Reject)
        .Into(mByValueGetUILimitDic, &UILimitItemData::Value, OnRepeat::Reject)
        .IfStored();
}

std::string TextData::GetText(std::string_view id) { return ForLabel(Find(mTextDic, id)); }
std::string TextData::GetQuestText(std::string_view id) { return ForLabel(Find(mQuestDic, id)); }
std::string TextData::GetPropText(std::string_view id) { return Find(mPropDic, id); }
std::string TextData::GetSystemText(std::string_view id) { return Find(mSystemDic, id); }
std::string TextData::GetCharacterText(std::string_view id) { return Find(mCharacterDic, id); }
std::string TextData::GetTipsText(std::string_view id) { return Find(mTipsDic, id); }

std::string TextData::GetCharacterTextUseColor(std::string_view id) {
    const std::string text = mCharacterDic.Get(id);
    // The fallback id is returned as it is; only a text that was found has its markup rewritten.
    return text.empty() ? MissingTexts::Note(id) : AsRichText(text);
}

std::string TextData::GetSysTextUseColor(std::string_view id) { return AsRichText(GetSystemText(id)); }
std::string TextData::GetNativeText(std::string_view id) { return HandleStringFormat(Find(mTextDic, id)); }
std::string TextData::HandleStringFormat(std::string_view text) { return AsRichText(WithPercentEscaped(text)); }

std::string TextData::GetTextByLua(std::string_view id) { return ForScript(GetText(id)); }
std::string TextData::GetPropByLua(std::string_view id) { return ForScript(GetPropText(id)); }
std::string TextData::GetCharacterByLua(std::string_view id) { return ForScript(GetCharacterText(id)); }
std::string TextData::GetSystemByLua(std::string_view id) { return ForScript(GetSystemText(id)); }
std::string TextData::GetTipsByLua(std::string_view id) { return ForScript(GetTipsText(id)); }

std::string TextData::GetQuestByLua(std::string_view id) {
    const std::string format = ForScript(GetQuestText(id));
    // The name goes in after ForScript, which leaves "{Name}" alone because it turns only single
    // digits in braces into "%s". Put in earlier, a name holding "[b]" or "{0}" would be rewritten
    // too. A name "50%" goes in as "50%%", which string.format turns back. With no player,
    // "{Name}" stays in the text.
    const Shared<GameObj> player = IUnitObjectManager::PlayerDataIfInstalled();
    // The name is the player's own choice, so nothing in it may act as part of the format.
    return player ? Replace(format, "{Name}", WithPercentEscaped(NameOf(*player))) : format;
}

std::string TextData::GetTextByLuaNoPercent(std::string_view id) {
    // The text's own percent signs stay single, so a "%d" written in the table passes through
    // unchanged.
    return WithScriptPlaceholders(AsRichText(GetText(id)));
}

std::string TextData::GetPropByLuaNoPercent(std::string_view id) {
    return WithScriptPlaceholders(AsRichText(GetPropText(id)));
}

std::string TextData::GetLuaTextByNoSharp(std::string_view id) {
    // No brackets are rewritten here, but GetText has already done so for a text with a colour
    // tag.
    return WithScriptPlaceholders(WithLineBreaks(WithPercentEscaped(GetText(id))));
}

std::string TextData::GetLuaSysTextByNoSharp(std::string_view id) {
    return WithScriptPlaceholders(WithLineBreaks(WithPercentEscaped(GetSystemText(id))));
}

std::string TextData::FormatText(std::string_view format, const List<Any>& arguments) {
    std::vector<Any> texts;
    for (const Any& argument : arguments) texts.emplace_back(argument.ToString());
    // Only the format's brackets are rewritten, before it is filled, so brackets within an
    // argument are kept.
    return FormatList(WithRichMarkup(std::string(format)), texts);
}

std::string TextData::GetFormatText(std::string_view id, const List<Any>& arguments) {
    const std::string format = GetText(id);
    try {
        return FormatText(format, arguments);
    } catch (const FormatError& error) {
        Log::Warning("The text {} does not take its arguments: {}", id, error.what());
        return format;
    }
}

std::string TextData::GetTipsRandom() {
    if (mTipsDic.IsEmpty()) return GlobalData::GetInitString("UI_Tips_0");
    // A drawn 3 gives "UI_Tips_3". A number that no tip has comes back as the id itself, so tips
    // should be numbered from 1 without gaps.
    return GetTipsByLua(fmt::format("{}{}", kTipPrefix, Random::Range(1, mTipsDic.Count())));
}

Shared<TalkContentData> TextData::GetTalkContentData(int64_t id) { return mTalkContentDataList.Get(id); }
Shared<UILimitItemData> TextData::ByIDGetUILimitItemData(std::string_view id) { return mByIdGetUILimitDic.Get(id); }

Shared<UILimitItemData> TextData::ByValueGetUILimitItemData(std::string_view value) {
    return mByValueGetUILimitDic.Get(value);
}

}  // namespace kage
