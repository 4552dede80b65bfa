// Text from the server or from players is shown as it came: only table templates are filled, by position.
#include "social/internal/chat_decode.h"

#include "base/any.h"
#include "base/text.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"
#include "social/internal/chat_text.h"
#include "ui/widgets/internal/inline_markup.h"

namespace kage::chat_decode {
namespace {

using namespace chat_text;

// The largest number of infos with which PlayerContent fills a guild template; with more, the
// template is shown unfilled.
constexpr int kGuildInfosFilled = 3;
constexpr std::string_view kGuildText = "system_93000001";
constexpr std::string_view kSceneNamePrefix = "UISceneIdComparision";
constexpr std::string_view kHistoryMark = "-1@";
constexpr std::string_view kHiddenMark = "-9_";
constexpr std::string_view kLinkMark = "-1#";
constexpr std::string_view kPieceMark = "-8@";

// An empty text gives no list at all instead of a list with one empty piece.
Shared<List<std::string>> Infos(const std::string& text) {
    if (text.empty()) return nullptr;
    return MakeShared<List<std::string>>(Split(text, ','));
}

// A value of the bell log's arguments as text, or nothing for a kind that does not count.
std::optional<std::string> BellArgument(const VarList& list, int index) {
    // Bell leaves out a value for which nothing is returned, and later ones move up: an int, an
    // uncounted kind and a string become the first and second arguments.
    switch (list.GetType(index)) {
        case VarType::Byte:
            return std::to_string(list.GetByte(index));
        case VarType::Word:
            return std::to_string(list.GetWord(index));
        case VarType::Int:
            return std::to_string(list.GetInt(index));
        case VarType::Int64:
            return std::to_string(list.GetInt64(index));
        case VarType::Float:
            return Any(list.GetFloat(index)).ToString();
        case VarType::Double:
            return Any(list.GetDouble(index)).ToString();
        case VarType::String:
            return Wire(list, index);
        default:
            return std::nullopt;
    }
}

// An info of a guild text: "#id" names a scene.
std::string GuildInfo(const std::string& info, const ChatLookups& lookups) {
    // For "#12" the key looked up is "UISceneIdComparision12"; an info without "#" goes straight
    // to Label.
    if (!Contains(info, '#')) return lookups.Label(info);
    return lookups.Label(lookups.Character(std::string(kSceneNamePrefix) + PieceAfter(info, '#')));
}

}  // namespace

// The first value is the text id and the rest are its arguments. An id without a system text is
// shown as it is, and its arguments are dropped.
BellEntry Bell(const VarList& list, const ChatLookups& lookups) {
    BellEntry entry{Wire(list, kFirstAt), MakeShared<ChatBaseItemInfo>()};
    List<std::string> arguments;
    for (int index = kFirstAt + 1; index < list.GetCount(); ++index) {
        if (std::optional<std::string> argument = BellArgument(list, index)) arguments.Add(std::move(*argument));
    }
    const std::optional<std::string> format = lookups.SystemText(entry.id);
    entry.item->text = format ? Fill(*format, arguments) : entry.id;
    return entry;
}

// Reads channel, name, infos and text id in that order from kFirstAt, then the arguments. The
// marks in the id are tested before the table result is used, so a marked id is not filled as a
// template.
Shared<ChatBaseItemInfo> SystemText(const VarList& list, const ChatLookups& lookups) {
    auto item = MakeShared<ChatBaseItemInfo>();
    item->type = ChatEnum::ChatSystem;
    item->channel = list.GetInt(kFirstAt);
    item->name = lookups.Label(Wire(list, kFirstAt + 1));
    item->infos = Infos(Wire(list, kFirstAt + 2));
    constexpr int kIdAt = kFirstAt + 3;
    const std::string id = Wire(list, kIdAt);
    // Without an id there is nothing to show, and the caller gets null.
    if (id.empty()) return nullptr;
    const std::optional<std::string> whole = lookups.TableText(id);
    // A link needs at least three pieces between underscores: "-1#a_b_c" is kept whole for the
    // text, while "-1#a_b" goes on to the tests below.
    if (Contains(id, kLinkMark) && Split(id, '_').Count() >= 3) {
        item->text = id;
    } else if (Contains(id, kPieceMark)) {
        // The piece may carry the hidden mark in turn: "-8@-9_x" gives the piece "-9_x", then the
        // text "x" with ShowType 2.
        const std::string piece = PieceAfter(id, '@');
        item->text = piece;
        if (Contains(piece, kHiddenMark)) {
            item->text = PieceAfter(piece, '_');
            item->ShowType = 2;
        }
    } else if (Contains(id, kHiddenMark)) {
        item->text = PieceAfter(id, '_');
        item->ShowType = 2;
    } else if (!whole) {
        item->text = id;
    } else if (list.Text(kIdAt + 1).empty()) {
        // With an empty first argument the template is used whole, commas included.
        item->text = *whole;
    } else {
        // Only the piece before the first comma is the format. The number of further pieces tells
        // how many arguments to read, and their content is not used: "T,x,y" has three parts, so T
        // is filled from kIdAt + 1 and kIdAt + 2.
        const List<std::string> parts = Split(*whole, ',');
        List<std::string> arguments;
        for (int k = 1; k < parts.Count(); ++k) arguments.Add(lookups.Label(Wire(list, kIdAt + k)));
        item->text = Fill(parts[0], arguments);
    }
    return item;
}

// Fills in the envelope of a player's message and decides whether it is hidden. The content keeps
// its type prefix, which PlayerContent takes apart. A blocked sender gives null before the rest is
// read.
Shared<ChatBaseItemInfo> PlayerMessage(const VarList& list, int channel, const ChatLookups& lookups) {
    auto item = MakeShared<ChatBaseItemInfo>();
    item->channel = channel;
    item->name = Wire(list, kFirstAt);
    if (lookups.Blocked(item->name)) return nullptr;
    item->infos = Infos(Wire(list, kFirstAt + 1));
    item->content = Wire(list, kFirstAt + 2);
    // The mark is removed whoever sent the message, but only the player's own gets historyType 1,
    // which keeps it out of the own-message history.
    if (Contains(item->content, kHistoryMark)) {
        item->content = Replace(item->content, kHistoryMark, "");
        if (item->name == lookups.OwnName()) item->historyType = 1;
    }
    item->time = list.GetInt64(kFirstAt + 3);
    item->recName = Wire(list, kFirstAt + 4);
    item->SceneName = std::to_string(list.GetInt(kFirstAt + 5));
    // The scene number serves as the key first and stays as the name when the lookup finds
    // nothing.
    if (std::optional<std::string> scene = lookups.SceneName(item->SceneName)) item->SceneName = std::move(*scene);
    // The first test that matches decides alone. A guild text that is not hidden is therefore not
    // checked against the hidden contents either.
    if (Contains(item->content, kHiddenMark)) {
        item->content = Replace(item->content, kHiddenMark, "");
        item->ShowType = 2;
    } else if (Contains(item->content, kGuildText)) {
        if (lookups.GuildTextHidden()) item->ShowType = 2;
    } else if (lookups.HiddenContent(item->content)) {
        item->ShowType = 2;
    }
    return item;
}

// Splits the content into a three-character type and a body, and fills the item by type. False
// means that there is nothing to show, though type and addGuildText may already be set by then.
bool PlayerContent(ChatBaseItemInfo& item, const ChatLookups& lookups) {
    const std::string content = markup::Unwrap(item.content);
    // Shorter than a type: nothing to show.
    if (content.size() < 3) return false;
    const std::string type = content.substr(0, 3);
    const std::string body = content.substr(3);
    item.type = type;
    if (body == kGuildText) item.addGuildText = true;
    if (type == ChatEnum::ChatText) {
        item.text = body;
        return true;
    }
    if (type == ChatEnum::ChatVoice) {
        // The body "f1&p/a,4,hello" gives the file id "f1", the path "p/a", the length "4" and the
        // result "hello".
        const List<std::string> parts = Split(body, ',');
        item.showText = true;
        const std::string& file = parts[0];
        // Without an "&" the search gives npos, and the whole piece becomes the file id.
        item.download_fileid = file.substr(0, file.find('&'));
        item.download_filepath = PieceAfter(file, '&');
        item.voicelenth = parts.Get(1);
        item.result = parts.Get(2);
        return true;
    }
    if (type != ChatEnum::ChatGuildSystem) return false;
    // A guild notice is not shown to the player it is about, nor without infos to fill it.
    if (item.name == lookups.OwnName() || !item.infos || item.infos->IsEmpty()) return false;
    std::string text;
    const std::optional<std::string> format = lookups.TableText(body);
    if (!format) {
        text = body;
    } else if (item.infos->Count() <= kGuildInfosFilled) {
        List<std::string> arguments;
        for (const std::string& info : *item.infos) arguments.Add(GuildInfo(info, lookups));
        text = Fill(*format, arguments);
    } else {
        text = *format;
    }
    // The text may itself be a table id, so it is looked up once more and used as it stands when
    // the table has none.
    item.text = SystemLine(item.channel, lookups.TableText(text).value_or(text));
    return true;
}

}  // namespace kage::chat_decode
