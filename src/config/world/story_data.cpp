/*
 * Loads story steps and dialogue lines from two tables and serves them by id. Stories are keyed by
 * a number, one row to an id, with a later row replacing an earlier one. Talks are grouped by the
 * text of their id, so one lookup returns several lines. Some cells are converted on the way in,
 * so the fields don't always hold what the file says.
 */
#include "config/world/story_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<StoryData> kStagedStories;
const StagedTable<TalkData> kStagedTalks;

void StoryData::Declare(Table& table) const {
    // The extra value after some column names stands in when the row gives none: a story without
    // Time lasts 3 seconds, not the struct's 0. BubbleLateTime is written in milliseconds and cut
    // to whole seconds by integer division, so 2000 becomes 2 and 1500 becomes 1. objId has no
    // column and keeps its default.
    table.File<StoryItem>("story")
        .Column(&StoryItem::ID, "ID")
        .Column(&StoryItem::NoComplete, "NoComplete", 1)
        .Column(&StoryItem::Type, "Type")
        .Column(&StoryItem::Path, "Path")
        .Column(&StoryItem::NpcId, "NpcId")
        .Column(&StoryItem::Content, "Content")
        .Column(&StoryItem::NextID, "NextID", ListOf<int>(','))
        .Column(&StoryItem::BossSound, "BossSound")
        .Column(&StoryItem::Skip, "Skip", 1)
        .Column(&StoryItem::Pause, "Pause", 1)
        .Column(&StoryItem::Time, "Time", 3)
        .Column(&StoryItem::EmojiName, "EmojiName")
        .Column(&StoryItem::Position, "Position", Vector3Of())
        .Column(&StoryItem::Action, "Action")
        .Column(&StoryItem::isSkill, "IsSkillBB", Flag())
        .Column(&StoryItem::needSynchronous, "NeedSynchronous", Flag())
        .Column(&StoryItem::cgCameraName, "CGCameraName")
        .Column(&StoryItem::ContentPit, "ContentPit")
        .Column(&StoryItem::whetherDisplay, "whetherDisplay")
        .Column(&StoryItem::KillThreshold, "KillThreshold")
        .Column(&StoryItem::waitTime, "waitTime")
        .Column(&StoryItem::BubbleLateTime, "BubbleLateTime",
                As<int>().Then([](int milliseconds) { return milliseconds / 1000; }))
        .Column(&StoryItem::CgPicture, "CgPicture")
        .Column(&StoryItem::Lan, "Lan")
        .Column(&StoryItem::PopViewStatus, "PopViewStatus", Flag())
        .Hook([](StoryItem& story, const BinXmlNode& node) {
            // One cell feeds two fields, which a plain Column can't do, hence the hook. "12,3"
            // sets nextBB to 12 and delay to 3; an empty cell leaves both at 0.
            const std::string next = node.GetStringValue("NextBB");
            if (next.empty()) return;
            // A cell that isn't empty must hold both numbers, as both pieces are read below.
            const Pieces pieces(next, ',');
            story.nextBB = ReadStrictly<int>(pieces[0]);
            story.delay = ReadStrictly<int>(pieces[1]);
        })
        .Into(mConfigDic, &StoryItem::ID, OnRepeat::Replace);
}

Shared<StoryItem> StoryData::GetStoryItem(int id) { return mConfigDic.Get(id); }

void TalkData::Declare(Table& table) const {
    // LookPlayer is the reverse of its column: RuleControl 1 makes it false and any other number
    // true. Rows are grouped by the ID cell as text while the ID field holds the number, so "7"
    // and "07" are two talks whose rows both have ID 7.
    table.File<TalkDataItem>("talk")
        .Column(&TalkDataItem::ID, "ID")
        .Column(&TalkDataItem::Content, "ContentID")
        .Column(&TalkDataItem::Name, "NameID")
        .Column(&TalkDataItem::Audio, "Audio")
        .Column(&TalkDataItem::BGMusic, "BGMusic")
        .Column(&TalkDataItem::ButtonText, "ButtonTextID", "QuestString_ButtonNext")
        .Column(&TalkDataItem::ActionName, "ActionName")
        .Column(&TalkDataItem::ActionTime, "ActionTime")
        .Column(&TalkDataItem::ConfigID, "ConfigID")
        .Column(&TalkDataItem::FocusPlayer, "FocusPlayer")
        .Column(&TalkDataItem::IsSomeNpc, "IsSomeNpc")
        .Column(&TalkDataItem::CameraMode, "CameraMode")
        .Column(&TalkDataItem::ModelPlace, "ModelPlace")
        .Column(&TalkDataItem::CameraRotation, "CameraRotation")
        .Column(&TalkDataItem::BanNextStep, "BanNextStep", Flag())
        .Column(&TalkDataItem::LookPlayer, "RuleControl", As<int>().Then([](int ruled) { return ruled != 1; }))
        .IntoGroups(mTalkDataDic, "ID");
}

// The id must be spelled as in the file; a number formatted differently finds another group or
// none.
Shared<RowList<TalkDataItem>> TalkData::GetTalkItemList(std::string_view talkID) { return mTalkDataDic.Get(talkID); }

}  // namespace kage
