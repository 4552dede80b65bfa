/*
 * Keeps private chat histories in memory by partner and moves them to and from one text file each.
 * Loading fills the map from the file, adding changes only memory, and saving writes the whole
 * list back. A partner should be loaded before entries are added, because a successful read
 * replaces the list in memory. Files that could not be read or set aside are remembered, and
 * saving leaves them alone. Deleting a role's files waits for the server's next role list.
 */
#include "social/chat_local_data_manager.h"

#include <utility>

#include "base/damaged_files.h"
#include "base/files.h"
#include "base/log.h"
#include "common/interfaces/i_chat_local_data_manager.h"
#include "common/log_manager.h"
#include "engine/core/folders.h"
#include "engine/core/installed.h"
#include "net/model/game_scene_obj.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// Its one instance, which lasts as long as the program, is installed as the program loads.
const bool gInstalled =
    (Installed<IChatLocalDataManager>::InstallForGood(ChatLocalDataManager::Instance().Get()), true);

}  // namespace
namespace {

// The name property comes first, and the role object's own Name serves while it has no data
// object. Without a player the name is empty.
std::string LocalPlayerName() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return "";
    return role->DataObject ? role->DataObject->QueryPropString("Name") : role->Name;
}

}  // namespace

void ChatLocalDataManager::AddChatDataByPlayer(std::string_view partner, const ChatItemContent& entry) {
    Shared<ChatHistory>& list = playerChatData[partner];
    if (!list) list = MakeShared<ChatHistory>();
    // The trim runs before the add: with a limit of 50, a list of 51 loses its oldest entry and
    // ends at 51 again, and a loaded list of 60 loses 10 first.
    if (list->Count() > mPlayerMsgCount) list->RemoveRange(0, list->Count() - mPlayerMsgCount);
    list->Add(MakeShared<ChatItemContent>(entry));
}

void ChatLocalDataManager::ClearChatDataByPlayer(std::string_view partner) {
    // The list is emptied in place, so whoever holds it from LoadChatDatabyPlayer sees it empty
    // too.
    if (const Shared<ChatHistory>* list = playerChatData.Find(partner); list && *list) (*list)->Clear();
}

void ChatLocalDataManager::SaveChatDataByPlayer(std::string_view partner) {
    const Shared<ChatHistory>* list = playerChatData.Find(partner);
    // An empty list is not written, so saving after ClearChatDataByPlayer leaves the old file as
    // it was.
    if (partner.empty() || !list || !*list || (*list)->IsEmpty()) return;
    const std::optional<std::string> path = FileOf(GetSavePath(), partner);
    if (!path) return;
    // The guard holds only while the file is there; once it is gone, a save has nothing to
    // destroy.
    if (mUnreadFiles.Contains(*path) && FileExists(*path)) {
        Log::Error("The chat history {} was not read, and is not written over", *path);
        return;
    }
    // Written beside the file and renamed over it, so that a write cut short keeps the old history whole.
    WriteTextFile(*path, ObjectToJson(**list));
}

Shared<ChatHistory> ChatLocalDataManager::LoadChatDatabyPlayer(std::string_view partner) {
    // The flag is set only once a file's text was read. With no file, or one that cannot be read,
    // each further call tries again, and the result is whatever memory holds.
    if (!readFlagDic.Get(partner)) {
        const std::optional<std::string> path = FileOf(GetSavePath(), partner);
        if (path && FileExists(*path)) ReadFileOf(partner, *path);
    }
    return playerChatData.Get(partner);
}

void ChatLocalDataManager::ReadFileOf(std::string_view partner, const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        Log::Error("The chat history {} cannot be read", path);
        // Repeated loads can fail on the same file, so the path is added only once.
        mUnreadFiles.AddUnique(path);
        return;
    }
    // Set before the text is parsed, so a damaged file is not read again either.
    readFlagDic.Set(partner, true);
    // Read at last, after a load that could not: saves may write over it again.
    mUnreadFiles.Remove(path);
    // An empty file holds no entries, as "[]" does; nothing of it is damaged.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        playerChatData.Set(partner, MakeShared<ChatHistory>());
        return;
    }
    if (Shared<ChatHistory> read = JsonToObject(*text)) {
        playerChatData.Set(partner, std::move(read));
        return;
    }
    // A damaged file goes aside, so that the next save cannot take what is still in it; its whole entries stay.
    const Shared<ChatHistory> whole = WholeEntriesOf(*text);
    // When nothing could be kept, the list already in memory stays instead of being replaced by an
    // empty one.
    if (!whole->IsEmpty()) playerChatData.Set(partner, whole);
    if (const std::optional<std::filesystem::path> aside = SetDamagedFileAside(path)) {
        Log::Error("The chat history {} is damaged and has been set aside as {}; {} whole entries were kept", path,
                   aside->filename().string(), whole->Count());
    } else {
        // The damaged file is still in its place, so saves are blocked again, although the path
        // was taken off the list above.
        mUnreadFiles.AddUnique(path);
        Log::Error("The chat history {} is damaged and stays as it is; {} whole entries were kept", path,
                   whole->Count());
    }
}

bool ChatLocalDataManager::LoadedByPlayer(std::string_view partner) const { return readFlagDic.Get(partner); }

void ChatLocalDataManager::DeleteChatMessage(std::string_view partner) {
    if (!playerChatData.Contains(partner)) return;
    if (const std::optional<std::string> path = FileOf(GetSavePath(), partner)) RemoveHistoryFile(*path);
    readFlagDic.Remove(partner);
    playerChatData.Remove(partner);
}

// The folder is worked out from the given name and not taken from mSaveChatDataPath, because the
// deleted role need not be the one the cached path belongs to.
void ChatLocalDataManager::DeleteAllChatMessage(std::string_view playerName) {
    const std::string folder = GetSavePath(playerName);
    for (const std::string& partner : playerChatData.Keys()) {
        if (const std::optional<std::string> path = FileOf(folder, partner)) RemoveHistoryFile(*path);
    }
    readFlagDic.Clear();
    playerChatData.Clear();
}

void ChatLocalDataManager::RemoveHistoryFile(const std::string& path) {
    // The file may be gone because it was set aside, so its copies are looked for in either case.
    if (FileExists(path)) RemoveFile(path);
    // What was set aside of a damaged history is the same history, and goes with it.
    RemoveDamagedCopiesOf(path);
    mUnreadFiles.Remove(path);
}

// Forgetting the folder makes the next GetSavePath work it out from the player of that time. The
// files and a pending role deletion are left alone.
void ChatLocalDataManager::Clear() {
    playerChatData.Clear();
    readFlagDic.Clear();
    mUnreadFiles.Clear();
    mSaveChatDataPath.clear();
}

std::string ChatLocalDataManager::GetSavePath() {
    // An empty path is not taken as an answer, so a call made before the player exists does not
    // block later ones.
    if (!mSaveChatDataPath.empty()) return mSaveChatDataPath;
    mSaveChatDataPath = GetSavePath(LocalPlayerName());
    if (!mSaveChatDataPath.empty() && !FolderExists(mSaveChatDataPath)) CreateFolder(mSaveChatDataPath);
    return mSaveChatDataPath;
}

// Works out the path only: unlike the overload above, it neither remembers the folder nor creates
// it.
std::string ChatLocalDataManager::GetSavePath(std::string_view playerName) const {
    if (!IsPlainFileName(playerName)) return "";
    return Folders::Data() + "/" + std::string(playerName);
}

void ChatLocalDataManager::OnDeleteRoleSent(std::string_view playerName) { mPendingDeletedRole = playerName; }

void ChatLocalDataManager::OnRoleList(const List<std::string>& roleNames) {
    // The pending name is taken out before the check, so each deletion is judged by one role list
    // only, and a later list cannot set it off again.
    const std::string role = std::exchange(mPendingDeletedRole, {});
    // A role still in the list was not deleted, and its history stays.
    if (!role.empty() && !roleNames.Contains(role)) DeleteAllChatMessage(role);
}

void ChatLocalDataManager::OnDeleteRoleRefused() { mPendingDeletedRole.clear(); }

std::optional<std::string> ChatLocalDataManager::FileOf(std::string_view folder, std::string_view partner) const {
    // With an empty folder the path would begin at the root, as in "/partner.txt", so there is no
    // file at all then.
    if (folder.empty() || !IsPlainFileName(partner)) return std::nullopt;
    return std::string(folder) + "/" + std::string(partner) + ".txt";
}

}  // namespace kage
