// The rich texts. docs/panels.md describes their markup.
#pragma once

#include "ui/widgets/link_label.h"

namespace kage {

// Shows sprite and link tags. It leaves gaps for the sprites, which the InlineManager above it draws.
class InlineText : public LinkLabel {
public:
    // Puts its sprites on show, or takes them off until the next build.
    void ShowGameObi();
    void DisableObj();

private:
    std::string SpriteWord() const override;
    void OnSpritesPlaced() override { ShowGameObi(); }
    void OnMoved() override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void DynamicEmoji();

    // Seconds since the emoji last changed.
    float mDelta = 0;
};

// Shows web-style anchors as links of the type "URL", and tags as they stand.
class InlineTextEx : public LinkLabel {
private:
    markup::Output Compose(std::string_view indent) override;
    std::string SpriteWord() const override { return "表情"; }
};

// Listens to the links of the InlineText beside it, and does nothing: a place for a breakpoint.
class ClickTest : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnHrefClick(const std::string& /*type*/, const std::string& /*content*/, const std::string& /*param*/) {}
};

}  // namespace kage
