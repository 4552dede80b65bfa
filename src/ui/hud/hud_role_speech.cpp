/*
 * Runs the speech bubble and the emoji of a plate. ShowSpeakUI handles chat lines and taking the
 * bubble down, while CurrentSpeakUI starts a timed line and notes the frame it began. ShowEmoji
 * unpacks an event payload, compares the sender with the owner, and plays the sprite frames found
 * through the inline manager. Flags and start frames are left in members as the record of what is
 * showing.
 */
#include <algorithm>
#include <memory>

#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"
#include "engine/core/time.h"
#include "ui/hud/hud_role.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/widgets/gui_sprite_animation.h"
#include "ui/widgets/inline_manager.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using namespace hud_role;

namespace {

// Bubble sizes: a fixed width for chat, at most this wide for a timed line, and at least this high for both.
constexpr float kChatBubbleWidth = 200;
constexpr float kTimedBubbleMaxWidth = 260;
constexpr float kBubbleMinHeight = 90;
constexpr float kBubblePadding = 20;

// The payload of the last event that raised the refusal tip, so that one event raises it once however many plates
// hear it. Weak, so that a later payload at the same address is a new event.
std::weak_ptr<void> sTippedPayload;

}  // namespace

void HUDRole::ShowSpeakUI(bool show, std::string content) {
    if (!mSpeak || !mSpeakContent) return;
    // The text is set before the size, because the height is taken from the text's preferred
    // height: 50 gives 70, which is raised to the minimum of 90.
    if (show) {
        mSpeakContent->TextIndent = 0;
        mSpeakContent->SetText(std::move(content));
        mSpeakContent->TextDirty = true;
        RectTransform::Of(mSpeak->Transform())
            ->SetSizeDelta(
                {kChatBubbleWidth, std::max(mSpeakContent->PreferredHeight() + kBubblePadding, kBubbleMinHeight)});
    } else {
        // A bubble taken down ends a nearby line's spell too, so that its plate does not bring it back empty.
        mSpeakShow = false;
        mStartCurrentSpeakTime = false;
    }
    // A bubble that is not yet active is marked in mSpeakShow here, not activated. One already
    // active just has its new text and size.
    if (!mSpeak->ActiveSelf() && show) {
        mSpeakShow = true;
    } else if (mSpeak->ActiveSelf() && !show) {
        mSpeak->SetActive(false);
        mSpeakContent->SetText("");
    }
}

void HUDRole::CurrentSpeakUI(std::string tx) {
    if (!mSpeak || !mSpeakContent) return;
    // Flag and frame are set together, so the spell is counted from this line even if an earlier
    // one was still showing.
    mStartCurrentSpeakTime = true;
    mSpeechFrame = Time::FrameCount();
    SetActive(mSpeak, true);
    mSpeakContent->SetText(std::move(tx));
    RectTransform::Of(mSpeak->Transform())
        ->SetSizeDelta({std::min(mSpeakContent->PreferredWidth() + kBubblePadding, kTimedBubbleMaxWidth),
                        std::max(mSpeakContent->PreferredHeight() + kBubblePadding, kBubbleMinHeight)});
}

// Finds the group with the face's tag in the given atlas and returns its sprites as a new list, so
// later changes to that list do not touch the manager's group. Gives null when the manager, the
// atlas or the face is missing.
Shared<List<Shared<Sprite>>> HUDRole::GetEmojiAnimation(uint8_t tag, std::string faceTag) {
    // Looked up on first use and kept, as the search climbs the parents.
    if (!mInlineMgr) mInlineMgr = Object()->GetComponentInParent<InlineManager>();
    if (!mInlineMgr) return nullptr;
    const Shared<List<Shared<SpriteInforGroup>>> groups = mInlineMgr->GetSpritListByTag(tag);
    if (!groups) return nullptr;
    for (const Shared<SpriteInforGroup>& group : *groups) {
        if (!group || group->tag != faceTag) continue;
        auto frames = MakeShared<List<Shared<Sprite>>>();
        for (const SpriteInfor& frame : group->listSpriteInfor) frames->Add(frame.sprite);
        return frames;
    }
    return nullptr;
}

void HUDRole::ShowEmoji(const Any& arg) {
    if (!ownerUnit) return;
    const std::optional<Shared<List<Any>>> payload = arg.TryAs<Shared<List<Any>>>();
    // The payload is a list of at least four items in fixed order: sender id, atlas tag, face tag
    // and flag. A short list or an item of another type drops the event without any change.
    if (!payload || !*payload || (*payload)->Count() < 4) return;
    const List<Any>& items = **payload;
    const std::optional<int64_t> sender = items[0].TryAs<int64_t>();
    const std::optional<uint8_t> atlas = items[1].TryAs<uint8_t>();
    const std::optional<std::string> face = items[2].TryAs<std::string>();
    const std::optional<bool> flag = items[3].TryAs<bool>();
    if (!sender || !atlas || !face || !flag) return;
    const Ref<RoleObject> local = LocalPlayer();
    // The local player's own emoji is refused while one is still marked as showing, unless the
    // flag is set.
    if (!*flag && mEmojiShow && local && local->RGuid == *sender) {
        // Several plates receive the same payload, so the first one records it and the others find
        // it equal and stay quiet.
        if (sTippedPayload.lock() != arg.Box()) {
            sTippedPayload = arg.Box();
            if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
                events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, Any(TextData::GetText("UI_chatToMore001")));
        }
        return;
    }
    if (ownerUnit->RGuid == *sender) {
        LogManager::Log(" ShowEmoji ", *sender);
        const Shared<List<Shared<Sprite>>> frames = GetEmojiAnimation(*atlas, *face);
        if (!frames) return;
        SetActive(mEmoji, true);
        // Kept in a member so that OnEmojiOver can play the same frames again.
        mSpritlist = *frames;
        if (const Ref<GUISpriteAnimation> animation =
                mEmojiPic ? mEmojiPic->GetComponent<GUISpriteAnimation>() : nullptr) {
            animation->SpriteFrames = mSpritlist;
            animation->Play();
        }
    }
    mEmojiShow = true;
    mEmojiFrame = Time::FrameCount();
}

// Starts the last frames over; without the animation component it does nothing.
void HUDRole::OnEmojiOver() {
    const Ref<GUISpriteAnimation> animation = mEmojiPic ? mEmojiPic->GetComponent<GUISpriteAnimation>() : nullptr;
    if (!animation) return;
    animation->SpriteFrames = mSpritlist;
    animation->Play();
}

}  // namespace kage
