/*
 * Fills one quest cell of the left panel: title, one text line per criterion, help button and
 * deadline label. onsetdata is the centre: it stores the data, provides enough lines, has
 * SetSubTaskInfo write them, has ReArrange stack them and then sets the cell's height. That order
 * is needed because positions depend on the text heights and the cell height on the positions.
 * textArr holds the lines, which are reused from quest to quest, and LastLine tells both layout
 * steps how many count. Clicks on the help button lead to a panel, a team search, a random-play
 * request or the pursuit of a bounty target.
 */
#include "screens/main/quest_sc_cell_renderer.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "common/ui_panel_id_define.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/hired_killer_data_info.h"
#include "config/world/loop_quest_data.h"
#include "config/world/map_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "quest/hired_killer_manager.h"
#include "quest/quest_manager.h"
#include "quest/quest_types.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/player/role_safe_callback_manager.h"

namespace kage {

namespace {

constexpr std::string_view kGreen = "<color=#61ec32>";
constexpr std::string_view kFailed = "<color=#fff9e6>";
constexpr std::string_view kPrompt = "<color=#82b7ff>";
constexpr std::string_view kClose = "</color>";
// The running timer doubles as the mark that a random-play request was sent a moment ago.
constexpr std::string_view kRandomPlayTimer = "RandomPlay";
constexpr float kRandomPlaySeconds = 3;
constexpr float kBottomMargin = 5;
constexpr int kMaskedDigits = 3;

std::string Green(std::string_view text) { return std::string(kGreen) + std::string(text) + std::string(kClose); }

// A table's template filled by position. A template that wants more than it is given stays as it is, rather
// than failing the whole cell.
std::string Filled(std::string_view format, const List<Any>& arguments) {
    try {
        return TextData::FormatText(format, arguments);
    } catch (const FormatError&) {
        return std::string(format);
    }
}

Ref<RectTransform> RectOf(const Ref<Component>& component) {
    return component ? component->Object()->GetComponent<RectTransform>() : nullptr;
}

// A missing label counts as 0 high, so the layout sums still work without it.
float HeightOf(const Ref<TextLabel>& text) { return text ? text->PreferredHeight() : 0; }

void SetShown(const Ref<Component>& component, bool shown) {
    if (component && component->Object()->ActiveSelf() != shown) component->Object()->SetActive(shown);
}

void Raise(uint16_t event, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, argument);
}

void OpenWith(uint16_t panel, const Any& data) {
    // The data is stored before the view is created, so that it is already there when the view
    // opens.
    IView::SetUIData(panel, data);
    if (const Ref<GUIManager> views = GUIManager::Instance()) views->CreateView(panel, true);
}

// Hides the last three digits: 123456 becomes "123xxx" and 1000 becomes "1xxx". A number of three
// digits or fewer shows as "xxx" alone.
std::string MaskedPower(int power) {
    const std::string digits = std::to_string(power);
    return digits.substr(0, digits.size() > kMaskedDigits ? digits.size() - kMaskedDigits : 0) + "xxx";
}

}  // namespace

// Looks up the cell's parts by path, sets the two handlers and subscribes to the player's
// FightingCapacity. Release undoes all of this.
void QuestSCCellRenderer::Initialize() {
    CustomCellRenderer::Initialize();
    mSelf = Object()->GetComponent<RectTransform>();
    mTitleTex = GetChild<TextLabel>("Title");
    mConditionTex = GetChild<TextLabel>("Condition");
    mBGIma = GetChild<RectTransform>("BG");
    mBangzhu = GetChild<GUISpriteName>("bangzhu");
    mTime = GetChild<TextLabel>("Time");
    mHelpAnimatorImage = GetChild<Image>("bangzhu/HelpAnimatorImage");
    textArr = {};
    if (mConditionTex) textArr.Add(mConditionTex);
    mSetData = {this, &QuestSCCellRenderer::onsetdata};
    mGetHeight = {this, &QuestSCCellRenderer::cellheight};
    if (const Ref<RoleSafeCallbackManager> bindings = RoleSafeCallbackManager::Instance())
        bindings->BandProp("FightingCapacity", {this, &QuestSCCellRenderer::OnFightingCapacityChanged}, false);
}

void QuestSCCellRenderer::Release() {
    CustomCellRenderer::Release();
    mBGIma = nullptr;
    mBangzhu = nullptr;
    mTime = nullptr;
    mHelpAnimatorImage = nullptr;
    mTitleTex = nullptr;
    mConditionTex = nullptr;
    mSelf = nullptr;
    textArr = {};
    mSetData = nullptr;
    mGetHeight = nullptr;
    // Takes the same property and handler as the binding in Initialize. A binding left in place
    // would go on calling a cell whose parts have been cleared.
    if (const Ref<RoleSafeCallbackManager> bindings = RoleSafeCallbackManager::Instance())
        bindings->UnBandProp("FightingCapacity", {this, &QuestSCCellRenderer::OnFightingCapacityChanged});
}

// Null when the cell has no data yet or its data holds something other than a quest, so callers
// need only this one check.
Shared<QuestDataItem> QuestSCCellRenderer::Quest() const {
    return currData ? currData->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr) : nullptr;
}

// Shows a quest in the cell. Data without a quest is ignored and leaves the former content
// standing.
void QuestSCCellRenderer::onsetdata(Shared<CustomListData> data) {
    const Shared<QuestDataItem> quest =
        data ? data->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr) : Shared<QuestDataItem>();
    if (!quest) return;
    // Has to come before the layout, since LastLine and cellheight read the quest through currData
    // and not through the parameter.
    currData = data;
    const Shared<QuestItem> row = QuestData::GetQuestItem(quest->taskId);
    Object()->SetName(row && row->Type == QUEST_MAIN ? std::string("main") : std::to_string(quest->taskId));
    std::string title = data->Name;
    // A quest that belongs to a loop gets its step behind the name, for example "Patrol(3/10)".
    if (const Shared<LoopQuestDataItem> loop = LoopQuestData::GetLoopDataByQuestID(quest->taskId))
        title += "(" + std::to_string(loop->currStep) + "/" + std::to_string(loop->totalStep) + ")";
    if (mTitleTex) mTitleTex->SetText(title);

    const int criteria = quest->SubQuestList.Count();
    // Matches the number of lines to the criteria. Spare lines are hidden and kept for a later
    // quest; missing ones are copied from the first line. With two lines and four criteria, two
    // copies are made. The lines in use are switched on later, when their text is written.
    if (criteria == 0) {
        for (const Ref<TextLabel>& line : textArr) SetShown(line, false);
    } else if (textArr.Count() > criteria) {
        for (int index = criteria; index < textArr.Count(); ++index) SetShown(textArr[index], false);
    } else if (mConditionTex) {
        while (textArr.Count() < criteria) {
            const Ref<SceneObject> copy =
                SceneObject::Instantiate(mConditionTex->Object(), mConditionTex->Transform()->Parent());
            // Without this exit a failed copy would keep the loop running for ever, as the count
            // would not grow.
            if (!copy) break;
            copy->Transform()->SetLocalPosition({});
            copy->Transform()->SetLocalRotation(Quaternion::Identity());
            copy->Transform()->SetLocalScale(Vector3::One());
            textArr.Add(copy->GetComponent<TextLabel>());
        }
    }
    SetSubTaskInfo(data);
    ReArrange(data);
    // Only the height changes; the width stays as it is. The call must follow ReArrange, because
    // cellheight reads the position of the last line.
    if (mSelf) mSelf->SetSizeDelta({mSelf->SizeDelta().x, cellheight()});
}

// A failed, submittable or unaccepted quest gets a single status line and no help button. In any
// other state the criteria are written first, and what they yield decides the button.
void QuestSCCellRenderer::SetSubTaskInfo(Shared<CustomListData> data) {
    const Shared<QuestDataItem> quest =
        data ? data->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr) : Shared<QuestDataItem>();
    if (!quest) return;
    const Shared<QuestItem> row = QuestData::GetQuestItem(quest->taskId);
    const auto statusLine = [this, &row](std::string text) {
        SetShown(mBangzhu, false);
        if (!row || textArr.IsEmpty() || !textArr[0]) return;
        textArr[0]->SetText(std::move(text));
        SetShown(textArr[0], true);
        // Only one line belongs to a state; lines left from an earlier quest would show stale criteria.
        for (int index = 1; index < textArr.Count(); ++index) SetShown(textArr[index], false);
    };
    switch (quest->taskState) {
        case QUEST_STATUS_FAILED:
            return statusLine(std::string(kFailed) + TextData::GetText("QuestUI_15") + std::string(kClose));
        case QUEST_STATUS_CANSUBMIT:
            // The row is checked here as well as in statusLine, because this argument is built
            // before statusLine runs.
            return statusLine(row ? Green(TextData::GetQuestText(row->CompleteInfo)) : std::string());
        case QUEST_STATUS_NONE:
            return statusLine(row ? TextData::GetQuestText(row->UnAcceptInfo) : std::string());
        default:
            break;
    }
    std::string helpText;
    int64_t helpId = 0;
    bool showedTarget = false;
    // False means that the bounty's details are still missing and have been asked for, so there is
    // nothing yet to set the button up with.
    if (!WriteCriteria(*quest, helpText, helpId, showedTarget)) return;
    SetHelpButton(*quest, helpText, helpId, showedTarget);
}

// Writes one line per criterion, up to the smaller of the two counts. On the way it collects the
// first guide panel with its criterion's ID and notes whether a bounty target was shown;
// SetHelpButton uses both.
bool QuestSCCellRenderer::WriteCriteria(const QuestDataItem& quest, std::string& helpText, int64_t& helpId,
                                        bool& showedTarget) {
    for (int index = 0; index < quest.SubQuestList.Count() && index < textArr.Count(); ++index) {
        const Shared<SubQuestDataItem>& sub = quest.SubQuestList[index];
        const Ref<TextLabel>& line = textArr[index];
        if (!sub || !line) continue;
        SetShown(line, true);
        const Shared<QuestCriteriaItem> row = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
        if (!row) {
            // Without a table row there is no text to show, so the bare id stands in for it.
            line->SetText(std::to_string(sub->subTaskId));
            continue;
        }
        // The first criterion with a guide panel wins; later ones do not replace it, as the cell
        // has a single help button.
        if (helpText.empty() && !row->GuidePanel.empty()) {
            helpText = row->GuidePanel;
            helpId = row->ID;
        }
        const std::string track = TextData::GetQuestText(row->TrackInfo);
        const bool done = sub->subTaskState == QUEST_CRITERIA_STATUS_COMPLETED;
        const auto shade = [done](std::string text) { return done ? Green(text) : text; };
        const std::string described = Filled(track, {Any(DesKeySplit(sub->desKey))});
        std::string text;
        if (row->CriteriaType == QUEST_CRITERIA_TYPE_HIRED_KILLER) {
            const Shared<HiredKillerDataInfo> bounty = quest.hiredKillerInfo;
            // The target is not known yet. The line gets an empty name, a power of 0 and fixed
            // texts, the details are requested, and the criteria after this one are not written in
            // this pass.
            if (!bounty || bounty->TargetRguid < 1) {
                line->SetText(Filled(track, {Any(std::string()), Any(0), Any(TextData::GetText("UI_HiredKiller_30")),
                                             Any(std::string()), Any(TextData::GetText("UI_HiredKiller_32"))}));
                if (const Ref<HiredKillerManager> bounties = HiredKillerManager::Instance())
                    bounties->SendAskHiredInfo();
                return false;
            }
            // Without a target scene this stays null and the line shows a fixed text in place of
            // the scene's name.
            const Shared<SceneIdComparision> scene =
                bounty->TargetScene > 0 ? MapData::GetSceneNpcData(std::to_string(bounty->TargetScene)) : nullptr;
            std::string left = TextData::GetText("UI_HiredKiller_32");
            if (bounty->TargetScene > 0) {
                const std::optional<std::string> limit = GameData::GetGameData("AcceptHiredQuestTime");
                const int64_t seconds = (limit ? TryParseInt(*limit).value_or(0) : 0) - bounty->AcceptTime;
                if (const Ref<TimeSyncManager> clock = TimeSyncManager::Instance())
                    left = clock->CovertLongTimeToHms(seconds);
            }
            text = Filled(
                track,
                {Any(bounty->TargetName), Any(MaskedPower(bounty->TargetPower)),
                 Any(TextData::GetText(bounty->CanFollow == 1 ? "UI_HiredKiller_29" : "UI_HiredKiller_30")),
                 Any(scene ? TextData::GetCharacterText(scene->SceneName) : TextData::GetText("UI_HiredKiller_31")),
                 Any(left)});
            showedTarget = true;
        } else if (row->CountHidden == 1) {
            text = shade(sub->desKey.empty() ? track : described);
        } else if (row->CriteriaType == QUEST_CRITERIA_TYPE_PASS_CHAPTER_SCENE ||
                   row->CriteriaType == QUEST_CRITERIA_TYPE_TALK) {
            text = shade(track);
        } else if (sub->desKey.empty()) {
            // With no description of its own the criterion shows its progress: a track text
            // "Wolves" at 3 of 10 becomes "Wolves(3/10)", in green once completed.
            text = shade(track + "(" + std::to_string(sub->subTaskProgress) + "/" +
                         std::to_string(sub->subTaskTotalPro) + ")");
        } else {
            text = shade(described);
        }
        // A prompt without '@' is one text key, shown in the prompt colour. One with '@' is a list
        // of condition and text key pairs, such as "c1,t1;c2,t2", of which at most one is shown.
        if (!row->PromptMessage.empty()) {
            if (row->PromptMessage.find('@') == std::string::npos) {
                text += "\n" + std::string(kPrompt) + TextData::GetQuestText(row->PromptMessage) + std::string(kClose);
            } else {
                // Square brackets become angle brackets before the split, so a condition written
                // as a[b reaches CalculateCondition as a<b.
                const std::string prompt = Replace(Replace(row->PromptMessage, "[", "<"), "]", ">");
                for (const std::string& entry : Split(prompt, ';')) {
                    const List<std::string> parts = Split(entry, ',');
                    // Passes over entries that are not exactly a condition and a text key, an
                    // empty one among them.
                    if (parts.Count() != 2) continue;
                    bool holds = false;
                    int target = 0;
                    QuestManager::CalculateCondition(parts[0], holds, target);
                    if (!holds) continue;
                    text += "\n" + Filled(TextData::GetQuestText(parts[1]), {Any(std::to_string(target))});
                    // Only the first condition that holds adds its text, so the order of the
                    // entries is their priority.
                    break;
                }
            }
        }
        line->SetText(text);
    }
    return true;
}

// A guide panel takes precedence over a bounty target, and with neither the button is hidden. Each
// set-up assigns a new click handler, so a reused cell does not act for its former quest.
void QuestSCCellRenderer::SetHelpButton(const QuestDataItem& quest, const std::string& helpText, int64_t helpId,
                                        bool showedTarget) {
    if (!mBangzhu) return;
    const Ref<SceneObject> button = mBangzhu->Object();
    if (!helpText.empty()) {
        // "A;B" opens panel A and shows sprite B, while "A" alone keeps the default sprite. With
        // three or more parts the panel name is empty, and the click then opens nothing.
        const List<std::string> parts = Split(helpText, ';');
        const std::string panel = parts.Count() == 1 || parts.Count() == 2 ? parts[0] : std::string();
        const std::string sprite = parts.Count() == 2 ? parts[1] : std::string("bangzhu");
        SetShown(mBangzhu, true);
        mBangzhu->SetSpriteName(sprite);
        const Ref<QuestSCCellRenderer> self = this;
        // The panel name and id are captured by value, since the strings they come from are gone
        // by the time of the click.
        GUIEventListener::Get(button)->onClick = [self, panel, helpId](Ref<SceneObject>) {
            if (self) self->onClickBangzhu(panel, helpId);
        };
    } else if (showedTarget) {
        SetShown(mBangzhu, true);
        mBangzhu->SetSpriteName("xshdianji");
        SetShown(mHelpAnimatorImage, quest.hiredKillerInfo && quest.hiredKillerInfo->CanFollow == 1);
        const Ref<QuestSCCellRenderer> self = this;
        GUIEventListener::Get(button)->onClick = [self](Ref<SceneObject>) {
            if (self) self->onClickHiredFollow();
        };
    } else {
        SetShown(mBangzhu, false);
    }
}

// The index of the last line in use, shared by ReArrange and cellheight so that both count the
// same lines. Three criteria with only two lines give 1. The result is also 0 when there are no
// lines at all, so callers check textArr for being empty before they use it as an index.
int QuestSCCellRenderer::LastLine() const {
    const Shared<QuestDataItem> quest = Quest();
    if (!quest) return 0;
    // A quest not in progress shows its state on the first line alone.
    const int state = quest->taskState;
    if (state == QUEST_STATUS_NONE || state == QUEST_STATUS_CANSUBMIT || state == QUEST_STATUS_FAILED) return 0;
    return std::max(0, std::min(quest->SubQuestList.Count(), textArr.Count()) - 1);
}

// Stacks the lines below the title, with y falling as they go down. A title at -5 that is 20 high
// puts the first line at -25; if that line is 18 high, the second goes to -43.
void QuestSCCellRenderer::ReArrange(Shared<CustomListData> data) {
    const Shared<QuestDataItem> quest =
        data ? data->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr) : Shared<QuestDataItem>();
    if (!quest || textArr.IsEmpty()) return;
    const Ref<RectTransform> title = RectOf(mTitleTex);
    const auto place = [](const Ref<TextLabel>& line, Vector2 at) {
        if (const Ref<RectTransform> rectangle = RectOf(line)) rectangle->SetAnchoredPosition(at);
    };
    const auto position = [](const Ref<TextLabel>& line) {
        const Ref<RectTransform> rectangle = RectOf(line);
        return rectangle ? rectangle->AnchoredPosition() : Vector2{};
    };
    if (title) place(textArr[0], {position(textArr[0]).x, title->AnchoredPosition().y - HeightOf(mTitleTex)});
    const int criteria = LastLine() + 1;
    for (int index = 1; index < criteria; ++index) {
        // Builds on the line placed just before, so the loop must run from the top down. The
        // heights come from the text, which is why the texts have to be written first.
        const Vector2 above = position(textArr[index - 1]);
        place(textArr[index], {above.x, above.y - HeightOf(textArr[index - 1])});
    }
    const bool deadline = data->Time >= 1;
    SetShown(mTime, deadline);
    if (deadline && mTime) {
        // The deadline label goes right under the last line in use, not under the last one in
        // textArr, which may be hidden.
        const Ref<TextLabel>& last = textArr[LastLine()];
        if (const Ref<RectTransform> time = RectOf(mTime))
            time->SetAnchoredPosition({time->AnchoredPosition().x, position(last).y - HeightOf(last)});
    }
}

// The depth of the last line plus its own height, the deadline label if there is one, and a
// margin. A last line at -43 that is 18 high gives 61, so 66 with the margin, or 82 with a
// deadline label of 16.
float QuestSCCellRenderer::cellheight() {
    if (!Quest() || textArr.IsEmpty()) return 0;
    const Ref<TextLabel>& last = textArr[LastLine()];
    const Ref<RectTransform> rectangle = RectOf(last);
    float height = (rectangle ? std::fabs(rectangle->AnchoredPosition().y) : 0) + HeightOf(last);
    if (currData->Time >= 1) height += HeightOf(mTime);
    return height + kBottomMargin;
}

// Only prompts with '@' carry conditions to evaluate, so a quest without one needs no refresh. One
// match is enough, because onsetdata rewrites the whole cell.
void QuestSCCellRenderer::OnFightingCapacityChanged(Shared<GameSceneObj> /*obj*/) {
    const Shared<QuestDataItem> quest = Quest();
    if (!quest) return;
    for (const Shared<SubQuestDataItem>& sub : quest->SubQuestList) {
        const Shared<QuestCriteriaItem> row = sub ? QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId) : nullptr;
        if (row && row->PromptMessage.find('@') != std::string::npos) return onsetdata(currData);
    }
}

// Starts the quest's task on a click, but only while the quest is in progress. A value of 0 is
// ignored.
void QuestSCCellRenderer::OnClickItem(int value) {
    const Shared<QuestDataItem> quest = Quest();
    if (value == 0 || !quest || quest->taskState != QUEST_STATUS_DOING) return;
    if (const Ref<QuestManager> quests = QuestManager::Instance()) quests->ExcutTask(quest);
}

// Leaves out the first part and joins the texts of the rest: "a,b,c" gives the text of b followed
// by that of c. A key without a comma gives an empty string.
std::string QuestSCCellRenderer::DesKeySplit(std::string_view desKey) {
    const List<std::string> parts = Split(desKey, ',');
    std::string joined;
    for (int index = 1; index < parts.Count(); ++index) joined += TextData::GetQuestText(parts[index]);
    return joined;
}

// Handles a click on the help button according to the panel name. The test for "Team" comes first
// and matches anywhere in the name, so a new panel with that word in its name would end up in
// CheckTeamOpen.
void QuestSCCellRenderer::onClickBangzhu(const std::string& panel, int64_t criterionId) {
    if (panel.find("Team") != std::string::npos) return CheckTeamOpen(panel);
    const Ref<GUIManager> views = GUIManager::Instance();
    if (panel == "AdventureTipsPanel") {
        IView::SetUIData(panel, Any(criterionId));
        if (views) views->CreateView(panel, true);
        return;
    }
    if (panel == "NoPanel") {
        const Ref<TimerManager> timers = TimerManager::Instance();
        // While the timer from the last request runs, a click only shows a tip. The next request
        // can go out after three seconds.
        if (timers && timers->HasTimer(kRandomPlayTimer))
            return Raise(ClientEventDefine::TipsPanel_ShowTip, Any(TextData::GetFormatText("NinjaTrain24", {})));
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_RANDOM_PLAY, 1);
        if (timers)
            timers->AddOnceTimer(kRandomPlayTimer, kRandomPlaySeconds, Action([] {
                                     // Checks first, since the timer may already be gone when its
                                     // action runs.
                                     if (const Ref<TimerManager> clock = TimerManager::Instance())
                                         if (clock->HasTimer(kRandomPlayTimer)) clock->RemoveTimer(kRandomPlayTimer);
                                 }));
        return;
    }
    if (!panel.empty() && views) views->CreateView(panel);
}

// The target is what follows the comma, so "Team,12" gives 12. The two panels get it in different
// types, a rounded-down floating-point number for the hall and an int for the group's own
// settings, and each must unpack the type it is sent.
void QuestSCCellRenderer::CheckTeamOpen(const std::string& panel) {
    const List<std::string> parts = Split(panel, ',');
    // A help text without a target counts as target 0.
    const std::string target = parts.Count() > 1 ? parts[1] : std::string("0");
    // A team id below 1 is taken to mean that the player has no team.
    if (RolePropQueryMgr::TeamID() < 1)
        OpenWith(UIPanelIDDefine::JoinGroupHallPanel, Any(std::floor(FloatOr(target))));
    else
        OpenWith(UIPanelIDDefine::AdjustGroupTargetPanel, Any(IntOr(target)));
}

void QuestSCCellRenderer::onClickHiredFollow() {
    if (const Ref<HiredKillerManager> bounties = HiredKillerManager::Instance()) bounties->SendAskFollowMsg();
}

}  // namespace kage
