#include <string>

#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/skill_info_data.h"
#include "config/combat/skill_library_rows.h"
#include "config/core/text_data.h"
#include "engine/core/time.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Real seconds within which a second touch of the trick button is ignored.
constexpr double kTrickGap = 0.5;
// The trick-switch request of the skill message.
constexpr int kTrickSwitchRequest = 7;
constexpr int kTrickCount = 4;
constexpr int kInCombat = 1;
// Told when no other trick is open to the player, so that the touch is not left unanswered.
constexpr std::string_view kNoOtherTrickTip = "sys_skill_no_other_trick";

}  // namespace

void JoyStickPanel::OnClickTrick(Ref<SceneObject>) {
    const double now = Time::RealNow();
    if (mLastTrickTime >= 0 && now - mLastTrickTime < kTrickGap) return;
    mLastTrickTime = now;
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    if (data->QueryPropInt("LogicState") == kInCombat) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetSystemText("sys_skill_in_fight"));
        return;
    }
    const int genre = data->QueryPropInt("SkillGenre");
    const int trick = data->QueryPropInt("Tricks");
    const int next = GetNextTrick(genre, trick);
    if (next == trick) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetSystemText(kNoOtherTrickTip));
        return;
    }
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SKILL, kTrickSwitchRequest, genre, next);
}

int JoyStickPanel::GetNextTrick(int genre, int trick) const {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!role || !data) return trick;
    const int current = data->QueryPropInt("Tricks");
    // Four steps come round to where the search began, whatever "Tricks" holds; a trick without a row for the
    // player's job and genre cannot be chosen.
    int next = trick;
    for (int step = 0; step < kTrickCount; ++step) {
        next = next + 1 > kTrickCount ? 1 : next + 1;
        if (next == current) return next;
        const Shared<SkillTrickInfo> row = SkillInfoData::GetTrickInfo(role->Job, genre, next);
        if (row && row->Level <= role->Level) return next;
    }
    return trick;
}

void JoyStickPanel::OnPlayerTricksChange(Shared<GameSceneObj>) {
    mAllSkillCD = mAllSkillCDTrick;
    SetSkillData();
    const Ref<RoleObject> role = GetRole();
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
    const Shared<GameSceneObj> data = PlayerData();
    if (!data || !mAngerIcon) return;
    const Shared<SkillAnger> anger =
        SkillInfoData::GetSkillAngerInfo(data->QueryPropInt("Job"), data->QueryPropInt("SkillGenre"));
    if (!anger) return;
    if (const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(anger->SkillID))
        mAngerIcon->SetImagePath(info->IconPath);
}

}  // namespace kage
