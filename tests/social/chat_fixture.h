// The chat hub with a local player in the registry, table texts set per test, and chat messages built as the server
// sends them.
#pragma once

#include <string>

#include "common/callback_define.h"
#include "config/core/text_data.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"
#include "social/chat_dataprovider.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

inline constexpr int64_t kRoleId = 7001;
inline constexpr std::string_view kMe = "Kenji";

class ChatTest : public AppTest {
protected:
    ChatTest() {
        ChatDataprovider::mChatContains.Clear();
        ChatDataprovider::mChatMainContains.Clear();
        ChatDataprovider::hiscontain.Clear();
        ChatDataprovider::BellRecordTable->Clear();
        ChatDataprovider::mChatTypeTable = nullptr;
        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        mRole->DataObject = MakeShared<GameSceneObj>();
        Set(*mRole->DataObject, "Name", Var(VarType::String, std::string(kMe)));
        Var id;
        id.SetInt64(kRoleId);
        Set(*mRole->DataObject, "RGuid", id);
        mUnits->mRoleObject = mRole;
        ChatDataprovider::InitChatContain();
    }
    // The texts and the rows that hide content are the process's tables.
    ~ChatTest() override {
        TextData::mTextDic.Clear();
        TextData::mByIdGetUILimitDic.Clear();
    }

    static void Set(GameSceneObj& object, std::string_view name, const Var& value) {
        object.UpdateProperty(name, value);
    }

    // A message of chat: the count, the id and then the values.
    template <class... Values>
    static VarList Message(const Values&... values) {
        VarList list = VarList::Of(0, CallbackDefine::MSG_SERVER_CUSTOMMSG_CHAT, values...);
        list.SetInt(0, list.GetCount() - 1);
        return list;
    }

    // A player's line in the channel, decoded and stored as the chat box does.
    static Shared<ChatBaseItemInfo> Say(int channel, std::string name, std::string content) {
        const Shared<ChatBaseItemInfo> item =
            ChatDataprovider::OnCustomChatMsgCash(Message(channel, name, std::string(), content, int64_t{5}, "", 0));
        ChatDataprovider::OnCustomChatMsg(item);
        return item;
    }

    void SwitchOff(int channel) {
        mPrefs->SetChatSettingType(std::to_string(kRoleId) + "_" + std::to_string(channel), 1);
    }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole;
};

}  // namespace kage
