// The decoding of the server's chat message, over what it reads of the world, so that it runs without a scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/shared.h"
#include "social/chat_dataprovider.h"

namespace kage {

class VarList;

// What the decoding reads of the tables and of the local player.
class ChatLookups {
public:
    virtual ~ChatLookups() = default;
    // A template of the text table, or nothing when the table lacks the id.
    virtual std::optional<std::string> TableText(std::string_view id) const = 0;
    // The coloured system text, or nothing when the table lacks the id.
    virtual std::optional<std::string> SystemText(std::string_view id) const = 0;
    // The text table's text, or the id itself.
    virtual std::string Label(std::string_view id) const = 0;
    // The name table's text, as scripts see it.
    virtual std::string Character(std::string_view id) const = 0;
    // The display name of a scene id, or nothing.
    virtual std::optional<std::string> SceneName(std::string_view sceneId) const = 0;
    virtual bool Blocked(std::string_view name) const = 0;
    virtual bool HiddenContent(std::string_view content) const = 0;
    virtual bool GuildTextHidden() const = 0;
    virtual const std::string& OwnName() const = 0;
};

namespace chat_decode {

// Positions in the message: the kind first, then the kind's own items.
inline constexpr int kKindAt = 2;
inline constexpr int kFirstAt = 3;

struct BellEntry {
    std::string id;
    Shared<ChatBaseItemInfo> item;
};

BellEntry Bell(const VarList& list, const ChatLookups& lookups);
// None for an empty id.
Shared<ChatBaseItemInfo> SystemText(const VarList& list, const ChatLookups& lookups);
// None for a blocked sender.
Shared<ChatBaseItemInfo> PlayerMessage(const VarList& list, int channel, const ChatLookups& lookups);
// Decodes a player's content by its type; false when the item is not to be stored. A table template that names an
// argument that is not there throws FormatError, which drops the message as it always has.
bool PlayerContent(ChatBaseItemInfo& item, const ChatLookups& lookups);

}  // namespace chat_decode
}  // namespace kage
