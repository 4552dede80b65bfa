// The private chat history that is kept on the device: a list of entries per partner in memory, and one ASCII JSON
// file per partner in a folder named after the local player under the data folder. The private-chat scripts decide
// when to add, save, load and delete; nothing here reaches the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "common/interfaces/i_chat_local_data_manager.h"

namespace kage {

// One history entry, copied in when added. An unset string is written as null.
struct ChatItemContent {
    std::optional<std::string> sender;
    std::optional<std::string> reciver;
    std::optional<std::string> type;
    std::optional<std::string> content;
    std::optional<std::string> time;
    std::optional<std::string> sex;
    std::optional<std::string> job;
    std::optional<std::string> fileId;
    std::optional<std::string> autoPlay;
    int length = 0;
    std::optional<std::string> result;
    std::optional<std::string> filePath;
    std::optional<std::string> SceneName;
};

using ChatHistory = List<Shared<ChatItemContent>>;

class ChatLocalDataManager : public IChatLocalDataManager {
public:
    NO_SCRIPT std::string SaveChatDataPath() const override { return mSaveChatDataPath; }
    // At most this many are kept before each add, so a history holds one more.
    static constexpr int kPlayerMsgCount = 50;

    PROPERTY static Shared<ChatLocalDataManager> Instance() {
        static const auto instance = MakeShared<ChatLocalDataManager>();
        return instance;
    }

    void AddChatDataByPlayer(std::string_view partner, const ChatItemContent& entry);
    // The file stays.
    void ClearChatDataByPlayer(std::string_view partner);
    void SaveChatDataByPlayer(std::string_view partner);
    // The live history, read from its file on the first call that finds one; none without a history.
    Shared<ChatHistory> LoadChatDatabyPlayer(std::string_view partner);
    bool LoadedByPlayer(std::string_view partner) const;
    // Only for a partner held in memory: deletes its file and forgets it.
    void DeleteChatMessage(std::string_view partner);
    // Deletes, in that player's folder, the files of the partners held in memory, and forgets them all.
    void DeleteAllChatMessage(std::string_view playerName);
    void Clear() override;
    // The own folder, fixed at its first use until Clear; empty while the player's name is no plain file name.
    std::string GetSavePath();
    std::string GetSavePath(std::string_view playerName) const override;

    // The role deletion that the server has not answered yet; its history goes only once the server agrees.
    void OnDeleteRoleSent(std::string_view playerName) override;
    // The server's list of roles after a deletion: a role that is gone from it takes its history along.
    void OnRoleList(const List<std::string>& roleNames) override;
    // The server refused.
    void OnDeleteRoleRefused() override;

    static std::string ObjectToJson(const ChatHistory& list);
    // None for a text that is not a history.
    static Shared<ChatHistory> JsonToObject(std::string_view text);
    // Of a damaged history, the entries that are still whole before the damage.
    NO_SCRIPT static Shared<ChatHistory> WholeEntriesOf(std::string_view text);

    Map<std::string, Shared<ChatHistory>> playerChatData;
    Map<std::string, bool> readFlagDic;
    int mPlayerMsgCount = kPlayerMsgCount;
    std::string mSaveChatDataPath;
    std::string mPendingDeletedRole;

private:
    // A damaged file is set aside, and its whole entries kept; one that cannot be read or set aside is never written.
    void ReadFileOf(std::string_view partner, const std::string& path);
    // The history file and the damaged copies set aside from it.
    void RemoveHistoryFile(const std::string& path);
    // The partner's file, or nothing when a name is no plain file name.
    std::optional<std::string> FileOf(std::string_view folder, std::string_view partner) const;

    // Files that a load found and could not read or set aside: saving never writes over them.
    List<std::string> mUnreadFiles;
};

}  // namespace kage
