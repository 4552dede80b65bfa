// The sample's quest tracker as a player reads it: the frame that marks the quest being run leaves its lines legible.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "support/game/sample_bundle.h"

namespace kage {
namespace {

// The relative luminance of a colour of the screen, from 0 for black to 1 for white.
float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// How far apart two colours are to a reader, from 1 (the same) to 21 (black on white).
float Contrast(Color a, Color b) {
    const float lighter = std::max(Luminance(a), Luminance(b)), darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

Color Over(Color under, Color over) { return Color::Lerp(under, over, over.a).WithAlpha(1); }

bool Shown(const Ref<SceneTransform>& at, const Ref<SceneTransform>& root) {
    for (Ref<SceneTransform> each = at; each; each = each->Parent()) {
        if (!each->Object()->ActiveSelf() || each->LocalScale().x == 0 || each->LocalScale().y == 0) return false;
        if (each == root) return true;
    }
    return true;
}

bool Covers(const Ref<SceneTransform>& at, Vector3 point) {
    const std::array<Vector3, 4> corners = RectTransform::Of(at)->WorldCorners();
    return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y && point.y <= corners[2].y;
}

class TrackerLook : public WithCanvas<AppTest> {
protected:
    // The colours that a reader sees at the middle of the label `label` of `cell`, written in `ink`: the images of the
    // cell that cover it, in the order they are drawn, each over what lies under it and, once the text is drawn, over
    // the text too.
    struct Seen {
        Color text;
        Color ground;
    };
    static Seen SeenAt(const Ref<SceneObject>& cell, std::string_view label, Color ink) {
        const Ref<SceneTransform> text = cell->Transform()->Find(label);
        const std::array<Vector3, 4> corners = RectTransform::Of(text)->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        Seen seen{ink, Color::Black()};
        bool written = false;
        const auto visit = [&](const auto& self, const Ref<SceneTransform>& at) -> void {
            if (at == text) {
                seen.text = Over(seen.ground, ink);
                written = true;
            }
            const Ref<Image> image = at->Object()->GetComponent<Image>();
            if (image && Shown(at, cell->Transform()) && Covers(at, middle)) {
                seen.ground = Over(seen.ground, image->Color());
                if (written) seen.text = Over(seen.text, image->Color());
            }
            for (int child = 0; child < at->ChildCount(); ++child) self(self, at->GetChild(child));
        };
        visit(visit, cell->Transform());
        return seen;
    }
};

// The quest being run is marked by a frame, and the quest run last by a ring, that the panel lays on the quest's cell
// as its last children, so over the text. The tracker writes a finished step, or a quest to hand in, in green; read on
// that cell, it and the title stand out from the ground as far as small text must for the strictest reading.
TEST_F(TrackerLook, TheQuestBeingRunKeepsItsTitleAndItsGreenLineLegible) {
    constexpr std::string_view kPanel = "Prefab/UI/MainLeftPanel.prefab";
    constexpr std::string_view kCell = "Prefab/UI/QuestTrackItem.prefab";
    constexpr std::string_view kRing = "Prefab/EffectUI/UI_ZJM_renwuing.prefab";
    SampleBundle sample;
    for (const std::string_view path :
         {kPanel, kCell, kRing, std::string_view("Textures/Disc.png"), std::string_view("Sound/ui/Click.wav")})
        ASSERT_TRUE(sample.AddFromSample(std::string(path))) << path;
    const Ref<SceneObject> panel = sample.Instantiate(kPanel);
    const Ref<SceneObject> cell = sample.Instantiate(kCell);
    const Ref<SceneObject> ring = sample.Instantiate(kRing);
    ASSERT_TRUE(panel && cell && ring);
    RectTransform::Of(panel->Transform())->SetParent(mCanvas->Transform(), false);
    RectTransform::Of(cell->Transform())->SetParent(mCanvas->Transform(), false);
    cell->SetActive(true);
    const Ref<RectTransform> cellRect = RectTransform::Of(cell->Transform());
    // As the panel places them: the frame at the cell's size, the ring stretched to its height.
    const Ref<SceneTransform> frame = panel->Transform()->Find("content/LT/ShortCut/SCRight/ExcuteTask");
    ASSERT_TRUE(frame);
    frame->SetParent(cell->Transform(), false);
    frame->SetLocalScale(Vector3::One());
    RectTransform::Of(frame)->SetAnchoredPosition({0, 0});
    RectTransform::Of(frame)->SetSizeDelta(cellRect->SizeDelta());
    const Ref<RectTransform> ringRect = RectTransform::Of(ring->Transform());
    ringRect->SetParent(cell->Transform(), false);
    ringRect->SetAnchoredPosition({0, 0});
    ringRect->SetLocalScale({1, cellRect->SizeDelta().y / ringRect->SizeDelta().y, 1});
    Step();

    constexpr float kLegible = 7;
    const Color green = Color32{0x61, 0xec, 0x32, 0xff}.ToColor();
    const Ref<TextLabel> title = cell->Transform()->Find("Title")->Object()->GetComponent<TextLabel>();
    ASSERT_TRUE(title);
    for (const auto& [label, ink] : {std::pair{"Title", title->Color()}, std::pair{"Condition", green}}) {
        const Seen seen = SeenAt(cell, label, ink);
        EXPECT_GE(Contrast(seen.text, seen.ground), kLegible)
            << label << " reads as (" << seen.text.r << ", " << seen.text.g << ", " << seen.text.b << ") on ("
            << seen.ground.r << ", " << seen.ground.g << ", " << seen.ground.b << ")";
    }
}

}  // namespace
}  // namespace kage
