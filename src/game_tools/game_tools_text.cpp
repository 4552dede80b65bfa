/*
 * Checks what players type and rewrites text for display. The checks cover phone numbers, mail
 * addresses, identity numbers, names and lengths, and use patterns tied to both ends, so a valid
 * part inside a longer text is not enough. The rewriting fills placeholders, swaps colours and
 * turns emoji codes into tags and back. Positions and lengths are mostly counted in UTF-16 units,
 * not in the bytes of the UTF-8 strings, so the two must not be mixed.
 */
#include <tuple>

#include "base/json.h"
#include "base/pattern.h"
#include "base/text.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"
#include "game_tools/game_tools.h"
#include "net/session/time_sync_manager.h"

namespace kage {
namespace {

// The numbers are what CheckIdCardNo returns to its callers, so new verdicts belong at the end.
enum IdCardVerdict { kEmpty, kMalformed, kImpossibleDate, kAdult, kMinor };

constexpr int kAdultAge = 18;
constexpr int kOldIdLength = 15;
constexpr int kLastEmoji = 38;
constexpr int kItemQualities = 6;

// Characters outside ASCII count double, so "ab中" weighs 4.
int WeightOf(int unit) { return unit > 127 ? 2 : 1; }

int WeightOf(std::string_view text) {
    int weight = 0;
    for (const char16_t unit : ToUtf16(text)) weight += WeightOf(unit);
    return weight;
}

// A dingbat, or anything beyond the basic plane, whole or as a surrogate.
bool IsEmoji(int character) {
    return (character >= 0x2702 && character <= 0x27B0) || (character >= 0xD800 && character <= 0xDFFF) ||
           character > 0xFFFF;
}

bool IsThaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

// A link is written "<a attr='clj'>[-1#12]", which only looks like an emoji code.
bool BelongsToLink(std::string_view text, const Capture& code) {
    const std::string_view before = text.substr(0, code.offset);
    // The opening tag has 14 characters and "[-1" has 3, so the earliest # of a link is at index
    // 17. The index counts UTF-16 units, while the offset used for the cut above counts bytes.
    return code.index > 16 && Contains(before, "<a attr='clj'>") &&
           Contains(Utf16Substring(before, code.index - 3), "-1");
}

}  // namespace

bool GameTools::PhoneNumIsMatch(std::string_view str) {
    // Ends in \z because $ would also accept a line break after the last digit.
    static const Pattern kPhone(R"(^1[34578]\d{9}\z)");
    return kPhone.IsMatch(str);
}

bool GameTools::CheckMailValidly(std::string_view eMail) {
    // The last part of the address may have two to four letters, or one to three digits for a
    // numeric host.
    static const Pattern kMail(R"(^[\w.-]+@(\[([0-9]{1,3}\.){3}|([\w-]+\.)+)([a-zA-Z]{2,4}|[0-9]{1,3})\]?\z)");
    return kMail.IsMatch(eMail);
}

// The two layouts of GB 11643-1999; the check character is not verified.
bool GameTools::CheckID(std::string_view id) {
    static const Pattern kOld(R"(^[1-9]\d{7}(0\d|1[0-2])([0-2]\d|3[01])\d{3}\z)");
    static const Pattern kNew(R"(^[1-9]\d{5}[1-9]\d{3}(0\d|1[0-2])([0-2]\d|3[01])\d{3}[0-9X]\z)");
    return kOld.IsMatch(id) || kNew.IsMatch(id);
}

int GameTools::CheckIdCardNo(std::string_view id) {
    if (id.empty()) return kEmpty;
    if (!CheckID(id)) return kMalformed;
    // The short form carries only two digits of the year, so it is taken as an adult's without
    // reading the date.
    if (Utf16Length(id) == kOldIdLength) return kAdult;

    // Six digits of region come first, then the year, month and day as yyyymmdd.
    const int year = IntParse(Utf16Substring(id, 6, 4));
    const int month = IntParse(Utf16Substring(id, 10, 2));
    const int day = IntParse(Utf16Substring(id, 12, 2));
    // The server's date decides, so changing the device's clock does not change the age.
    const DateTime today = TimeSyncManager::Instance()->GetServerDataTime();
    // The pattern already stops months above 12 and days above 31, but lets 00 through.
    if (day < 1 || month < 1 || year > today.Year()) return kImpossibleDate;
    // Compares the eighteenth birthday with today, field by field: someone born on 2000-05-20 is
    // an adult from 2018-05-20 on, that day included.
    return std::tuple(year + kAdultAge, month, day) <= std::tuple(today.Year(), today.Month(), today.Day()) ? kAdult
                                                                                                            : kMinor;
}

bool GameTools::CheckChinaName(std::string_view name) {
    static const Pattern kName(R"(^[\u4E00-\u9FA5]{2,10}\z)");
    return kName.IsMatch(name);
}

bool GameTools::CheckAccountLength(std::string_view text) {
    const int length = Utf16Length(text);
    return length >= 6 && length <= 12;
}

bool GameTools::CheckPasswordCharacter(int addedChar) {
    return (addedChar >= '0' && addedChar <= '9') || (addedChar >= 'A' && addedChar <= 'Z') ||
           (addedChar >= 'a' && addedChar <= 'z');
}

bool GameTools::CheckOverLimitCharCount(std::string_view text, int count) { return WeightOf(text) > count; }

bool GameTools::CheckInputCharCount(std::string_view text, int addedChar, int count) {
    // True means that the character must be refused. With "ab中" and a limit of 5, a "c" still fits
    // at 5, but another "中" makes 6.
    return MyOnValidateInput(text, 0, addedChar) == 0 || WeightOf(text) + WeightOf(addedChar) > count;
}

// Follows the convention of input validators: 0 drops the character, any other result is what gets
// inserted.
int GameTools::MyOnValidateInput(std::string_view, int, int addedChar) { return IsEmoji(addedChar) ? 0 : addedChar; }

bool GameTools::BEmoji(std::string_view s, const List<std::string>& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return Pattern(pattern).IsMatch(s); });
}

int GameTools::GetTaiyuCharNum(std::string_view text) {
    constexpr size_t kBytesPerCharacter = 3;
    int count = 0;
    // Thai characters take three bytes each in UTF-8, so the text must consist of such characters
    // alone. Marks drawn above or below a letter are not counted: "ที่" has nine bytes and gives
    // 1. One or two bytes left over at the end are ignored.
    for (; text.size() >= kBytesPerCharacter; text.remove_prefix(kBytesPerCharacter)) {
        size_t start = 0;
        if (!IsThaiMark(NextCodePoint(text, start))) ++count;
    }
    return count;
}

std::string GameTools::EmojiFormat(std::string_view intputTex) {
    static const Pattern kCode(R"(#(\d+))");
    LogManager::Log(intputTex);
    return kCode.Replace(intputTex, [&](const PatternMatch& code) {
        const int number = IntParse(code[1].text);
        // "#5" becomes "[#emoji_05_01]". Numbers above 38 and codes inside links stay as written.
        return number > kLastEmoji || BelongsToLink(intputTex, code) ? code.text : Format("[#emoji_{0:00}_01]", number);
    });
}

std::string GameTools::FormatToEmoji(std::string_view intputTex) {
    static const Pattern kTag(R"(\[-?\d*#(.+?)\])", Pattern::kSingleLine);
    std::string text(intputTex);
    // Searches the original while changing the copy, so replacements cannot shift the matches
    // still to come.
    for (const PatternMatch& tag : kTag.FindAll(intputTex)) {
        const std::string& name = tag[1].text;
        if (!Contains(name, "emoji_")) continue;
        // Undoes EmojiFormat: "emoji_05_01" splits at the underscores, "05" is read as 5, and the
        // tag becomes "#5".
        text = Replace(text, "[#" + name + "]", JoinedText("#", IntParse(Split(name, '_')[1])));
    }
    return text;
}

std::string GameTools::FormatLua(std::string_view str, std::string_view parm) {
    // The parameters come as one string, so "3,Wolf" fills {0} with 3 and {1} with Wolf; a
    // parameter cannot itself contain a comma.
    const List<std::string> pieces = Split(parm, ',');
    return FormatList(TextData::GetText(str), List<Any>(pieces.begin(), pieces.end()));
}

std::string GameTools::FormatLuaToSys(std::string_view str, const List<Any>& args) {
    return FormatList(TextData::GetSystemText(str), args);
}

std::string GameTools::FormatTextFromHost(std::string_view text, const List<Any>& args) {
    // The text is the format itself here, not a key to look up as in the two methods above.
    return FormatList(text, args);
}

std::string GameTools::GameHelpFormat(std::string_view text) {
    // Full-width brackets stand for markup in the source text, and a backslash followed by n, as
    // two characters, becomes a real line break.
    return Replace(Replace(Replace(text, "【", "<"), "】", ">"), "\\n", "\n");
}

std::string GameTools::RepiceColor(std::string_view str) {
    std::string text(str);
    for (int quality = 1; quality <= kItemQualities; ++quality) {
        // Replaces each quality's light colour with its normal one; the colours are text entries
        // themselves, numbered 1 to 6.
        text = Replace(text, TextData::GetText(JoinedText("Quality_light_RGB_", quality)),
                       TextData::GetText(JoinedText("Quality_", quality)));
    }
    return text;
}

std::string GameTools::ClearMailLinkFormat(std::string_view text) {
    return Replace(Replace(text, "<copy>", ""), "</copy>", "");
}

// No-break spaces keep a line from being wrapped at a space.
std::string GameTools::SetMyText(std::string_view mytext) { return Replace(mytext, " ", "\u00A0"); }

std::string GameTools::MailJson(std::string_view strResult) {
    if (strResult.empty()) {
        LogManager::LogError("===LoginCallback Json is null or empty!===");
        return {};
    }
    const std::optional<Json> mail = Json::Parse(strResult);
    // Plain text such as "100" is valid JSON too, and must not be lost.
    if (!mail || !mail->IsObject()) return std::string(strResult);

    const std::string content = (*mail)["content"].AsText();
    // With the flag at "1" the content is a key into the text table, otherwise it is the message
    // itself.
    return (*mail)["useCustomSysInfo"].AsText() == "1" ? TextData::GetText(content) : content;
}

std::string GameTools::GetNewString(std::string_view source, std::string_view, std::string_view replace, int startIndex,
                                    int endIndex) {
    // Both positions count from 1 and are included: replacing 2 to 4 of "abcdef" with "X" gives
    // "aXef". An end one below the start replaces nothing and inserts. Any other range outside the
    // text returns the source unchanged.
    if (startIndex < 1 || endIndex < startIndex - 1 || endIndex > Utf16Length(source)) return std::string(source);
    return JoinedText(Utf16Substring(source, 0, startIndex - 1), replace, Utf16Substring(source, endIndex));
}

}  // namespace kage
