/*
 * Makes villagers speak: ambient lines by chance or when the player comes back into range, and
 * answers to chat that contains a known word. StarCheckRangeTalk must run first, as it fetches the
 * option row and sets the waits that UpdateRangeTalk counts down. StartShowTextAndAction then
 * shows the line, with sound and gesture where the row has them, and sets both waits again. Chat
 * answers in TalkFontDetection use tables of their own and ignore these waits.
 */
#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/numbers.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "config/world/npc_behaviour_data.h"
#include "config/world/npc_data.h"
#include "config/world/open_world_data.h"
#include "config/world/story_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/npc_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Story rows of this type are speech bubbles.
constexpr int kBubbleStory = 2;
// For ambient lines; chat answers last as long as their story row says.
constexpr float kBubbleSeconds = 3;

float RandomWait(const FuncNpcOptionItem& row) { return Random::Range(row.SpeakMinTime(), row.SpeakMaxTime()); }

}  // namespace

void NpcObject::StarCheckRangeTalk() {
    funNpcItem = FuncNpcOptionData::GetNpcFunctionOption(ConfigId());
    if (!funNpcItem) {
        // Without an option row this flag keeps UpdateRangeTalk idle.
        isCheckTalk = false;
        return;
    }
    isTalkLeave = false;
    isCheckTalk = true;
    mRealTalkCd = 0;
    mRealTalkRandomCd = RandomWait(*funNpcItem);
    // Built from the unit's ID, so villagers do not share a gesture timer.
    mTalkActionIdent = Ident.ToString() + "talk";
}

void NpcObject::UpdateRangeTalk() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !funNpcItem || !isCheckTalk || !SelfVisible) return;
    const float d = Vector3::Distance(role->Position(), Position());
    // The cooldown comes before everything else. While it runs, leaving and returning go
    // unnoticed.
    if (mRealTalkCd > 0) {
        // The random wait also falls during the cooldown. With a cooldown of 10 seconds and a wait
        // of 6, the wait is near -4 when the cooldown ends, and the villager speaks at the next
        // update.
        mRealTalkCd -= Time::Delta();
    } else if (mRealTalkRandomCd < 0) {
        StartShowTextAndAction();
    } else if (isTalkLeave) {
        // Coming back speaks once: the player has to be seen outside bubbleRange again before
        // another return counts.
        if (d <= funNpcItem->bubbleRange) {
            isTalkLeave = false;
            StartShowTextAndAction();
        }
    } else if (d > funNpcItem->bubbleRange) {
        isTalkLeave = true;
    }
    mRealTalkRandomCd -= Time::Delta();
}

void NpcObject::StartShowTextAndAction() {
    if (!DataObject) return;
    const Shared<DefaultTalkItem> talk = FuncNpcOptionData::RandomBubbleTalk(DataObject->QueryPropInt64("ConfigID"));
    // Leaves before the waits are set again, so an expired random wait tries anew at the next
    // update.
    if (!talk) return;
    // The draw lies within 1 to 100, so probability 100 passes on any draw and 0 on none.
    if (talk->sound != 0 && funNpcItem && funNpcItem->probability >= Random::Range(1, 100)) {
        if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
            sounds->PlayAudio(talk->sound, this, mNpcTalkV, false, nullptr);
        if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->PlayAudio(talk->sound, Object());
    }
    if (!talk->ActionName.empty()) {
        PlayAction(talk->ActionName);
        // The timer fires later, so the callback tests its reference before it ends the gesture.
        TimerManager::Instance()->AddOnceTimer(mTalkActionIdent, talk->ActionTime, [self = Ref<NpcObject>(this)] {
            if (self) self->TalkActionOver({});
        });
    }
    std::string text = TextData::GetQuestText(talk->defaultTalk);
    if (const Ref<RoleObject> role = LocalPlayer()) text = NpcRules::FillPlayerName(text, role->Name);
    if (!text.empty()) ShowSpeakUI(true, text, kBubbleSeconds);
    if (funNpcItem) {
        mRealTalkCd = static_cast<float>(funNpcItem->bubbleCD);
        mRealTalkRandomCd = RandomWait(*funNpcItem);
    }
}

void NpcObject::TalkActionOver(const Any&) {
    if (AnimatorComponent) SetTalkIdleState(true);
}

void NpcObject::TalkFontDetection(const Any& talkText) {
    if (!talkText.Is<std::string>()) return;
    const std::string chat = talkText.As<std::string>();
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !HeadPoint) return;
    const Shared<FunctionNpcItem> row = FuncNpcData::GetFunctionNpcItem(ConfigId());
    if (!row || !row->TalkFontIds || !row->BubbleIds) return;
    if (Vector3::Distance(role->Position(), Position()) > row->SpringRange) return;
    const List<std::string>& fonts = *row->TalkFontIds;
    const List<std::string>& bubbles = *row->BubbleIds;
    // The two lists run in parallel: word i is answered by bubble i, and a word without a partner
    // is skipped.
    for (int i = 0; i < fonts.Count(); ++i) {
        const Shared<TalkFontKey> key = BigWorldData::GetItemDataById(TryParseInt(fonts[i]).value_or(0));
        if (!key) continue;
        const std::string word = TextData::GetText(key->fontKey);
        // find reports an empty string as present in any chat, so empty words are ruled out first.
        if (word.empty() || chat.find(word) == std::string::npos || i >= bubbles.Count()) continue;
        const Shared<StoryItem> story = StoryData::GetStoryItem(TryParseInt(bubbles[i]).value_or(0));
        if (!story || story->Type != kBubbleStory) continue;
        // The old bubble is closed before the new one opens. The loop goes on after a match, so
        // with two matching words the later bubble remains.
        ShowSpeakUI(false, "", -1);
        ShowSpeakUI(true, TextData::GetQuestByLua(story->Content), story->Time);
    }
}

}  // namespace kage
