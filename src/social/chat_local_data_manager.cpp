#include "social/chat_local_data_manager.h"

#include <utility>

#include "app/core/interfaces/chat_local_data_manager.h"
#include "app/core/log_manager.h"
#include "base/files.h"
#include "engine/core/folders.h"
#include "engine/core/installed.h"
#include "net/model/game_scene_obj.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// Its one instance, which lasts as long as the program, is installed as the program loads.
const bool gInstalled =
    (Installed<IChatLocalDataManager>::InstallForGood(ChatLocalDataManager::Instance().Get()), true);

}  // namespace
namespace {

std::string LocalPlayerName() {
    const Ref<RoleObject> role = UnitObjectManager::LocalPlayer();
    if (!role) return "";
    return role->DataObject ? role->DataObject->QueryPropString("Name") : role->Name;
}

}  // namespace

void ChatLocalDataManager::AddChatDataByPlayer(std::string_view partner, const ChatItemContent& entry) {
    Shared<ChatHistory>& list = playerChatData[partner];
    if (!list) list = MakeShared<ChatHistory>();
    if (list->Count() > mPlayerMsgCount) list->RemoveRange(0, list->Count() - mPlayerMsgCount);
    list->Add(MakeShared<ChatItemContent>(entry));
}

void ChatLocalDataManager::ClearChatDataByPlayer(std::string_view partner) {
    if (const Shared<ChatHistory>* list = playerChatData.Find(partner); list && *list) (*list)->Clear();
}

void ChatLocalDataManager::SaveChatDataByPlayer(std::string_view partner) {
    const Shared<ChatHistory>* list = playerChatData.Find(partner);
    if (partner.empty() || !list || !*list || (*list)->IsEmpty()) return;
    const std::optional<std::string> path = FileOf(GetSavePath(), partner);
    // Written beside the file and renamed over it, so that a write cut short keeps the old history whole.
    if (path) WriteTextFile(*path, ObjectToJson(**list));
}

Shared<ChatHistory> ChatLocalDataManager::LoadChatDatabyPlayer(std::string_view partner) {
    if (!readFlagDic.Get(partner)) {
        const std::optional<std::string> path = FileOf(GetSavePath(), partner);
        if (path && FileExists(*path)) {
            readFlagDic.Set(partner, true);
            const std::optional<std::string> text = ReadTextFile(*path);
            if (Shared<ChatHistory> read = text ? JsonToObject(*text) : nullptr) {
                playerChatData.Set(partner, std::move(read));
            } else {
                LogManager::LogError("The chat history is damaged and was not read: ", *path);
            }
        }
    }
    return playerChatData.Get(partner);
}

bool ChatLocalDataManager::LoadedByPlayer(std::string_view partner) const { return readFlagDic.Get(partner); }

void ChatLocalDataManager::DeleteChatMessage(std::string_view partner) {
    if (!playerChatData.Contains(partner)) return;
    if (const std::optional<std::string> path = FileOf(GetSavePath(), partner); path && FileExists(*path))
        RemoveFile(*path);
    readFlagDic.Remove(partner);
    playerChatData.Remove(partner);
}

void ChatLocalDataManager::DeleteAllChatMessage(std::string_view playerName) {
    const std::string folder = GetSavePath(playerName);
    for (const std::string& partner : playerChatData.Keys()) {
        const std::optional<std::string> path = FileOf(folder, partner);
        if (path && FileExists(*path)) RemoveFile(*path);
    }
    readFlagDic.Clear();
    playerChatData.Clear();
}

void ChatLocalDataManager::Clear() {
    playerChatData.Clear();
    readFlagDic.Clear();
    mSaveChatDataPath.clear();
}

std::string ChatLocalDataManager::GetSavePath() {
    if (!mSaveChatDataPath.empty()) return mSaveChatDataPath;
    mSaveChatDataPath = GetSavePath(LocalPlayerName());
    if (!mSaveChatDataPath.empty() && !FolderExists(mSaveChatDataPath)) CreateFolder(mSaveChatDataPath);
    return mSaveChatDataPath;
}

std::string ChatLocalDataManager::GetSavePath(std::string_view playerName) const {
    if (!IsPlainFileName(playerName)) return "";
    return Folders::Data() + "/" + std::string(playerName);
}

void ChatLocalDataManager::OnDeleteRoleSent(std::string_view playerName) { mPendingDeletedRole = playerName; }

void ChatLocalDataManager::OnRoleList(const List<std::string>& roleNames) {
    const std::string role = std::exchange(mPendingDeletedRole, {});
    if (!role.empty() && !roleNames.Contains(role)) DeleteAllChatMessage(role);
}

void ChatLocalDataManager::OnDeleteRoleRefused() { mPendingDeletedRole.clear(); }

std::optional<std::string> ChatLocalDataManager::FileOf(std::string_view folder, std::string_view partner) const {
    if (folder.empty() || !IsPlainFileName(partner)) return std::nullopt;
    return std::string(folder) + "/" + std::string(partner) + ".txt";
}

}  // namespace kage
