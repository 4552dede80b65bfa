// The channel colours, the visibility checks and the chat text helpers.

#include "base/any.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/core/text_data.h"
#include "engine/canvas/rect_transform.h"
#include "net/model/game_scene_obj.h"
#include "social/chat_dataprovider.h"
#include "social/internal/chat_text.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kBlackList = "BlackListRecord";
constexpr int kBlackNameColumn = 1;
constexpr std::string_view kColourPrefix = "LT_Channel_Color_";
constexpr std::string_view kBadgeOpening = "[2#channel";
// Where a badge's sprite tag ("channelN") starts, after its atlas number.
constexpr size_t kBadgeTagAt = std::string_view("[2#").size();
constexpr std::string_view kBadgeWordPrefix = "LT_Channel_Badge_";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each of kind1..kind6 that is present becomes the same kind with its digit doubled; a plain substring rewrite, so
// "kind11" grows a third digit, which the link handler relies on.
std::string DoubleDigits(std::string text, std::string_view kind) {
    if (!Contains(text, kind)) return text;
    // Each pass looks for the kind followed by its own digit, so what an earlier pass wrote is not
    // doubled again: "PartnerType2" becomes "PartnerType22" in the second pass, and the passes for
    // 3 to 6 do not match it.
    for (char digit = '1'; digit <= '6'; ++digit) {
        const std::string from = std::string(kind) + digit;
        if (Contains(text, from)) text = Replace(text, from, from + digit);
    }
    return text;
}

}  // namespace

namespace chat_text {

// An entry whose text is empty counts as missing, so WordBadges falls back to the channel number
// instead of showing empty brackets.
bool IsTableText(std::string_view id) {
    const std::string* text = TextData::mTextDic.Find(id);
    return text && !text->empty();
}

bool IsSystemTableText(std::string_view id) {
    const std::string* text = TextData::mSystemDic.Find(id);
    return text && !text->empty();
}

// Copies the line and swaps each well-formed badge without a sprite for a word in brackets. With
// no sprite and no table text, "[2#channel7]Hi" has its closing bracket at 11, so the channel is
// "7", the tag asked for is "channel7", and the result is "[7] Hi". An empty hasSprite means that
// no badge has a sprite.
std::string WordBadges(std::string_view line, const std::function<bool(std::string_view tag)>& hasSprite) {
    std::string worded;
    size_t from = 0;
    for (size_t at = line.find(kBadgeOpening); at != line.npos; at = line.find(kBadgeOpening, at + 1)) {
        size_t end = at + kBadgeOpening.size();
        while (end < line.size() && IsDigit(line[end])) ++end;
        // A badge without digits, or one not closed right after them, stays as plain text; the
        // search goes on one character further.
        if (end == at + kBadgeOpening.size() || end == line.size() || line[end] != ']') continue;
        const std::string channel(line.substr(at + kBadgeOpening.size(), end - at - kBadgeOpening.size()));
        if (hasSprite && hasSprite(line.substr(at + kBadgeTagAt, end - at - kBadgeTagAt))) {
            // Only the search moves past a badge that has a sprite. Since from stays behind, the
            // badge itself is copied with the next append.
            at = end;
            continue;
        }
        const std::string id = std::string(kBadgeWordPrefix) + channel;
        worded.append(line.substr(from, at - from));
        worded += "[" + (IsTableText(id) ? TextData::GetText(id) : channel) + "] ";
        from = end + 1;
        at = end;
    }
    return worded.append(line.substr(from));
}

}  // namespace chat_text

// Wraps the text in a colour tag whose value comes from the text table; channel 3 reads
// "LT_Channel_Color_3". The digits are doubled first, for both kinds, and only in the text that
// was passed in.
std::string ChatDataprovider::GetTextColorByChannel(int channel, std::string_view text) {
    std::string rewritten = DoubleDigits(std::string(text), "PropEquipType");
    rewritten = DoubleDigits(std::move(rewritten), "PartnerType");
    return "<color=#" + TextData::GetText(std::string(kColourPrefix) + std::to_string(channel)) + ">" + rewritten +
           "</color>";
}

// Looks for an exact match in the name column of the player's record. Without a local player, its
// data object or the record, nobody counts as blocked.
bool ChatDataprovider::InBlackList(std::string_view name) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject || !role->DataObject->FindRecord(kBlackList)) return false;
    const GameSceneObj& data = *role->DataObject;
    const int rows = data.GetRecordRows(kBlackList);
    for (int row = 0; row < rows; ++row) {
        if (data.QueryRecordString(kBlackList, row, kBlackNameColumn) == name) return true;
    }
    return false;
}

// True when the row's comma-separated ShowLimit lists the chat panel. An unknown id is not
// limited.
bool ChatDataprovider::LimitUIStringShow(std::string_view id) {
    const Shared<UILimitItemData> row = TextData::ByIDGetUILimitItemData(id);
    if (!row) return false;
    for (const std::string& part : Split(row->ShowLimit, ',')) {
        if (IntOr(part, 0) == ChatShowLimit::ChatPanel) return true;
    }
    return false;
}

// True means that the text does contain the Value of some row. It goes through all rows and does
// not look at their ShowLimit, unlike LimitUIStringShow, which finds one row by its id.
bool ChatDataprovider::NoSpecificContent(std::string_view text) {
    for (const Shared<UILimitItemData>& row : TextData::mByIdGetUILimitDic.Values()) {
        if (row && Contains(text, row->Value)) return true;
    }
    return false;
}

void ChatDataprovider::ChangeTranRectXY(Ref<RectTransform> rect, float width, float height) {
    if (rect) rect->SetSizeDelta({width, height});
}

void ChatDataprovider::ChangeTranRectY(Ref<RectTransform> rect, float height) {
    // The size is set as a pair, so the width is read back first to leave it unchanged.
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void ChatDataprovider::ChangeTranRectX(Ref<RectTransform> rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

}  // namespace kage
