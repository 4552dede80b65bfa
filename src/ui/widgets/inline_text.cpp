/*
 * Keeps a rich text registered with the InlineManager above it: it joins when enabled and after
 * each build, reports its moves and leaves when disabled. Its emoji move on by rewriting the frame
 * number inside the text itself, which then goes through the usual build.
 */
#include "ui/widgets/inline_text.h"

#include "base/text.h"
#include "config/core/text_data.h"
#include "engine/core/time.h"
#include "ui/widgets/inline_manager.h"
#include "ui/widgets/internal/inline_markup.h"

namespace kage {

namespace {

constexpr float kEmojiFrameSeconds = 0.3f;
constexpr int kEmojiAtlas = 0;

}  // namespace

void InlineText::ShowGameObi() {
    if (const Ref<InlineManager> manager = EmojiManager()) manager->AddTextInfo(this);
}

void InlineText::DisableObj() {
    // Cleared first, so that joining again before the next build brings no old sprites back. The
    // label itself stays enabled.
    mSpritesByAtlas.Clear();
    OnDisabled();
}

std::string InlineText::SpriteWord() const { return TextData::GetText("LT_009"); }

void InlineText::OnEnabled() {
    LinkLabel::OnEnabled();
    ShowGameObi();
}

void InlineText::OnDisabled() {
    if (const Ref<InlineManager> manager = EmojiManager()) manager->RemoveTextInfo(this);
}

void InlineText::OnMoved() {
    if (const Ref<InlineManager> manager = EmojiManager()) manager->RefreshTextInfo(this);
}

void InlineText::OnFrame() {
    mDelta += Time::Delta();
    if (mDelta < kEmojiFrameSeconds) return;
    // Starts again from zero, so a long frame gives one step only.
    mDelta = 0;
    DynamicEmoji();
}

void InlineText::DynamicEmoji() {
    // The callback below uses the manager without a check, so it must be there.
    if (!Contains(Text(), "emoji_") || !EmojiManager()) return;
    SetText(markup::StepEmoji(
        Text(), [this](std::string_view emoji) { return EmojiManager()->GetSpritListMaxIndex(kEmojiAtlas, emoji); }));
}

markup::Output InlineTextEx::Compose(std::string_view indent) { return markup::ComposeAnchors(indent, Text()); }

void ClickTest::OnEnabled() {
    if (const Ref<InlineText> text = GetComponent<InlineText>())
        text->OnWorldClick.Add({this, &ClickTest::OnHrefClick});
}

void ClickTest::OnDisabled() {
    if (const Ref<InlineText> text = GetComponent<InlineText>())
        text->OnWorldClick.Remove({this, &ClickTest::OnHrefClick});
}

}  // namespace kage
