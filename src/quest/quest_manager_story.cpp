/*
 * Starts what a quest puts on screen: a plot, video or bubble story, a barrage, a talk dialogue,
 * or another panel announced by event. PlayQuestCG looks up the story and criterion rows, fills
 * the shared team cast if the criterion asks for it, then opens a panel by story type. Bubble
 * stories take two steps, since the panel is created at once and its text follows from a timer
 * through DelayShowTalkBubble. The other panels get their data through OpenWith, which stores it
 * before the view is created.
 */
#include "base/log.h"
#include "base/text.h"
#include "camera/camera_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/core/link_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/story_data.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "quest/quest_manager.h"
#include "scene/story_play_manager.h"
#include "social/team_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// The story row's play types.
constexpr int kPlayVideo = 1;
constexpr int kPlayBubbles = 2;
constexpr int kPlayPlot = 3;
constexpr int kPlayPlotToo = 4;

constexpr std::string_view kPlotPanel = "StoryPlotPanel";
constexpr std::string_view kVideoPanel = "VideoPlayerPanel";
constexpr std::string_view kBubblePanel = "TalkBubblePanel";
constexpr std::string_view kBarragePanel = "BarragePanel";
constexpr std::string_view kTalkPanel = "TalkDialogPanel";
constexpr std::string_view kBubbleTimer = "TalkBubblePanelShowTalk";
constexpr float kBubbleDelay = 1.0f;

// Gives 0 when there is no local role or it has no data object.
int64_t OwnGuid() {
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->DataObject ? role->DataObject->QueryPropInt64("RGuid") : 0;
}

// The other members of the player's team become the story's cast, numbered from 1 in team-list order.
void CastTeam() {
    const int64_t own = OwnGuid();
    List<Shared<TeamDataInfo>> members;
    TeamDataProvider::GetTeamDataList(members, true);
    // Cleared before the loop, because the loop writes only as many indices as there are members
    // now, and a larger earlier cast would otherwise leave entries behind.
    CGMultipleRoleDataManager::ClearData();
    int index = 1;
    for (const Shared<TeamDataInfo>& member : members) {
        // A skipped entry does not advance index, so the numbering has no gap: a list of A, the
        // player, B casts A as 1 and B as 2.
        if (!member || member->rguid == own) continue;
        int clothing = 0;
        std::string tailor;
        std::string jewelry;
        const List<std::string> fashion = Split(member->fashion, '#');
        // "5#a#b" gives clothing 5, tailor "a" and jewelry "b"; with any other number of parts all
        // three keep their empty defaults.
        if (fashion.Count() == 3) {
            clothing = GameTools::IntParse(fashion[0]);
            tailor = fashion[1];
            jewelry = fashion[2];
        }
        int64_t weaponId = 0;
        int64_t fmId = 0;
        const List<std::string> enchant = Split(member->enchant, '#');
        if (enchant.Count() == 2) {
            weaponId = GameTools::LongParse(enchant[0]);
            fmId = GameTools::LongParse(enchant[1]);
        }
        CGMultipleRoleDataManager::SetUIData(index, member->job, member->sex, clothing, std::move(tailor),
                                             std::move(jewelry), GameTools::GetPlayerModel(member->job, member->sex),
                                             weaponId, fmId);
        ++index;
    }
}

// The order matters: closing comes first so that it cannot take the new panel with it, and the
// data is set before CreateView so that the view can find it on opening. Without a GUI manager the
// data is not stored either.
void OpenWith(std::string_view panel, const Any& data, bool closeOthers) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui) return;
    if (closeOthers) gui->CloseCanDestroyPanel();
    IView::SetUIData(panel, data);
    gui->CreateView(panel, true);
}

}  // namespace

void QuestManager::PlayQuestCG(int storyId, int64_t criteriaId) {
    const Shared<StoryItem> story = StoryData::GetStoryItem(storyId);
    if (!story) return;
    const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(criteriaId);
    if (!criteria) return;
    // The cast has to be filled before a panel opens, as the story may draw on it from the start.
    if (criteria->TeamFlag == 1) CastTeam();
    const Ref<GUIManager> gui = GUIManager::Instance();
    switch (story->Type) {
        case kPlayPlot:
        case kPlayPlotToo:
            OpenWith(kPlotPanel,
                     MakeShared<ClientConstDefine::StoryPlotPanelData>(story->Path, story, story->Type, storyId, false),
                     true);
            break;
        case kPlayVideo:
            OpenWith(
                kVideoPanel,
                MakeShared<ClientConstDefine::VideoPlayerPanelData>(story->Path, story, kPlayVideo, storyId, false),
                true);
            break;
        case kPlayBubbles:
            if (gui) gui->CreateView(kBubblePanel, true);
            if (const Ref<TimerManager> timers = TimerManager::Instance())
                timers->AddLuaOnceTimer(kBubbleTimer, kBubbleDelay, {this, &QuestManager::DelayShowTalkBubble}, story);
            break;
        default:
            break;
    }
    // Checked for every story type, even one the switch does not know. It passes false so that the
    // panel opened just above stays up.
    if (LinkData::GetBarrageItem(storyId)) OpenWith(kBarragePanel, storyId, false);
}

void QuestManager::DelayShowTalkBubble(const Any& story) {
    const auto row = story.TryAs<Shared<StoryItem>>();
    if (!row || !*row) return;
    // The panel may have been closed during the delay, so it is created again before the event
    // that brings its text.
    if (const Ref<GUIManager> gui = GUIManager::Instance(); gui && !gui->HasView(kBubblePanel))
        gui->CreateView(kBubblePanel, true);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::ShowTalkBubble, *row);
}

void QuestManager::ShowTalkDialog(Shared<TalkDialogPanelData> data) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    // The request is dropped, not queued; a caller that still wants the dialogue has to ask again.
    if (camera && camera->IsCameraAnimation()) {
        Log::Info("no talk during a camera animation");
        return;
    }
    OpenWith(kTalkPanel, data, false);
}

void QuestManager::QuestOpenPanel(Shared<QuestCriteriaItem> criteria) {
    if (!criteria) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::QuestShowOtherPanel, criteria);
    // Set after the event has been dispatched, and also when there is no event manager.
    questOpenPanel = criteria->panel();
}

}  // namespace kage
