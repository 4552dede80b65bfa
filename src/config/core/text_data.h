// Every localised text but the start-up strings. A look-up gives the id itself for a text that is missing or empty.
//
// The tables write markup in square brackets and a line break as \n. The ...ByLua forms make a format for a script's
// string.format: they double each "%", rewrite markup and line breaks, and turn "{0}" to "{9}" into "%s".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/any.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct TalkContentItemData {
    int64_t ID = 0;
    // The id of an interface text.
    std::string Content;
};

// What a unit may say.
struct TalkContentData {
    int64_t ID = 0;
    float LastTime = 0;
    std::string SystemHint;
    RowMap<int64_t, TalkContentItemData> TalkContentItemDataList;

    // One of the lines, drawn anew each time; empty if there is none.
    std::string GetText() const;
    std::string GetTextByLua() const;
};

struct UILimitItemData {
    std::string ID;
    std::string Value;
    // Codes for the chat filter, separated by commas.
    std::string ShowLimit;
};

class TextData : public IConfigData {
public:
    void Init() override;

    // These two rewrite line breaks, and brackets only in a text that holds a colour tag.
    static std::string GetText(std::string_view id);
    static std::string GetQuestText(std::string_view id);

    // As the table has them.
    static std::string GetPropText(std::string_view id);
    static std::string GetSystemText(std::string_view id);
    static std::string GetCharacterText(std::string_view id);
    static std::string GetTipsText(std::string_view id);

    // With markup and line breaks rewritten.
    static std::string GetCharacterTextUseColor(std::string_view id);
    static std::string GetSysTextUseColor(std::string_view id);
    // The same with each "%" doubled.
    static std::string GetNativeText(std::string_view id);
    static std::string HandleStringFormat(std::string_view text);

    static std::string GetTextByLua(std::string_view id);
    static std::string GetPropByLua(std::string_view id);
    static std::string GetPropTextByLua(std::string_view id) { return GetPropByLua(id); }
    static std::string GetCharacterByLua(std::string_view id);
    static std::string GetCharacterTextByLua(std::string_view id) { return GetCharacterByLua(id); }
    static std::string GetSystemByLua(std::string_view id);
    static std::string GetTipsByLua(std::string_view id);
    // Also puts the local player's name for "{Name}".
    static std::string GetQuestByLua(std::string_view id);
    static std::string GetTextByLuaNoPercent(std::string_view id);
    static std::string GetPropByLuaNoPercent(std::string_view id);
    // These leave square brackets alone.
    static std::string GetLuaTextByNoSharp(std::string_view id);
    static std::string GetLuaSysTextByNoSharp(std::string_view id);

    // Rewrites the markup of a composite format and fills it. Throws FormatError if an argument is missing.
    static std::string FormatText(std::string_view format, const List<Any>& arguments);
    // The text of `id` used as a format. A text whose arguments do not fit is logged and comes back unfilled.
    static std::string GetFormatText(std::string_view id, const List<Any>& arguments);
    static std::string GetTipsRandom();

    static Shared<TalkContentData> GetTalkContentData(int64_t id);
    static Shared<UILimitItemData> ByIDGetUILimitItemData(std::string_view id);
    static Shared<UILimitItemData> ByValueGetUILimitItemData(std::string_view value);

    static inline Map<std::string, std::string> mTextDic;
    static inline Map<std::string, std::string> mQuestDic;
    static inline Map<std::string, std::string> mCharacterDic;
    static inline Map<std::string, std::string> mPropDic;
    static inline Map<std::string, std::string> mSystemDic;
    static inline Map<std::string, std::string> mTipsDic;
    static inline RowMap<int64_t, TalkContentData> mTalkContentDataList;
    static inline RowMap<std::string, UILimitItemData> mByIdGetUILimitDic;
    static inline RowMap<std::string, UILimitItemData> mByValueGetUILimitDic;
    // The language of the last Init.
    static inline std::string mSelectLanguage;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
