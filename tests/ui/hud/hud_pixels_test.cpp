// Plates drawn over units, as a player sees them.
#include <algorithm>
#include <cmath>

#include "engine/canvas/shadow.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/engine/render_fixture.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_npc.h"
#include "ui/hud/plate_pixels_fixture.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

using H = HUDManager;

// The tests judge the rendered picture by counting pixels near a colour, so a colour that is
// looked for has to differ from the blocks, icon and bubble around it by more than the tolerance.
class HudPixels : public PlatePixels<480, 320> {
protected:
    // Set before a test body runs, as a plate taken without a loaded template comes out bare, with
    // no name label to draw.
    HudPixels() { mManager->GetHUD()->mNpcTemplate = PlateTemplate(); }

    // The NPC plate as content lays it out: the icon over the name, the bubble over both.
    static Ref<SceneObject> PlateTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDNPCUI");
        const Ref<RectTransform> rect = root->AddComponent<RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({220, 40});
        // Anchors and pivot both sit at the bottom centre, so `at` is how far the part's foot
        // stands over its parent's foot, and the part grows upwards from there: the icon at 26
        // with a height of 22 covers 26 to 48.
        const auto part = [&](std::string name, Ref<SceneObject> parent, Vector2 at, Vector2 size) {
            const Ref<SceneObject> child = Child(std::move(name), parent);
            const Ref<RectTransform> r = RectTransform::Of(child->Transform());
            r->SetAnchors({0.5f, 0}, {0.5f, 0});
            r->SetPivot({0.5f, 0});
            r->SetAnchoredPosition(at);
            r->SetSizeDelta(size);
            return child;
        };
        const Ref<TextLabel> name = part("Name", root, {0, 0}, {220, 48})->AddComponent<TextLabel>();
        name->SetRichText(true);
        name->SetFontSize(18);
        name->SetAlignment(Alignment::Bottom);
        name->Object()->AddComponent<Outline>();
        const Ref<SceneObject> icon = part("taskIcon", root, {0, 26}, {22, 22});
        // Its red of 1 is 0.33 away from the 0.67 in the elder's name colour, past the tolerance
        // of 0.2, so the icon adds nothing to the count of name pixels.
        icon->AddComponent<Image>()->SetColor({1, 0.8f, 0.1f, 1});
        icon->AddComponent<GUISpriteName>();
        icon->SetActive(false);
        const Ref<SceneObject> speak = part("speak", root, {0, 26}, {140, 76});
        speak->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.15f, 0.85f});
        const Ref<InlineText> words = part("speakContent", speak, {0, 10}, {120, 56})->AddComponent<InlineText>();
        words->SetFontSize(16);
        words->SetAlignment(Alignment::Center);
        part("emoticon", root, {0, 0}, {0, 0})->SetActive(false);
        part("WarUnit", root, {0, 0}, {0, 0})->SetActive(false);
        return root;
    }

    // Pixels near the colour within a band `height` pixels tall that starts at `at` and runs up, 120 wide.
    static int PixelsNear(const Texture& picture, Vector3 at, Color color, int height, float tolerance) {
        int found = 0;
        for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y) + height; ++y) {
            for (int x = static_cast<int>(at.x) - 60; x < static_cast<int>(at.x) + 60; ++x) {
                // A band that runs off the picture counts just the part inside it instead of
                // reading outside the texture.
                if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
                const Color error = picture.GetPixel(x, y) - color;
                // The worst of the three channels decides and alpha is ignored: at a tolerance of
                // 0.2, errors of 0.1, 0.1 and 0.3 do not count.
                if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= tolerance) ++found;
            }
        }
        return found;
    }

    Ref<NpcObject> Npc(Vector3 at, Color color) {
        // Owner takes the distance ahead first and the sideways offset second. The height goes to
        // the block alone, so callers pass a y of 0.
        const Ref<SceneTransform> holder = Owner(at.z, at.x);
        const Ref<NpcObject> npc = holder->Object()->AddComponent<NpcObject>();
        npc->SetTransform(holder);
        npc->DataObject = MakeShared<GameSceneObj>();
        // Raised by half its height, so that the block stands from 0 to 1.8 and the point at 1.85
        // that the test looks at lies just over it.
        Block(at + Vector3{0, 0.9f, 0}, {0.6f, 1.8f, 0.6f}, color);
        return npc;
    }
};

TEST_F(HudPixels, PlatesStandReadablyOverTheirUnits) {
    const Ref<NpcObject> elder = Npc({-3.2f, 0, 7}, {0.8f, 0.7f, 0.5f});
    elder->AddNpcHud("Elder Hiroshi", 1);
    elder->HudComponent->UpdateHudTaskFlag(elder->Transform(), "quest_accept");
    const Ref<NpcObject> guard = Npc({0.2f, 0, 12}, {0.3f, 0.4f, 0.8f});
    guard->AddNpcHud("Gate Guard", 2);
    const Ref<NpcObject> bandit = Npc({3, 0, 6.5f}, {0.7f, 0.2f, 0.2f});
    bandit->AddNpcHud("Bandit", 3);
    bandit->HudComponent.As<HUDNpc>()->ShowSpeakUI(true, "Hand over your coin!");
    // The view test comes first, so that the plates are on the shown list by the time the next
    // sorting frame orders it.
    StepToMultiple(HUD::kViewTestFrames);
    StepToMultiple(H::kSortFrames);

    const Shared<Texture> picture = Shoot();
    // Each name is drawn in its category's colour just above its unit's head, where nothing else has that colour.
    struct Seen {
        Ref<NpcObject> npc;
        Color name;
    };
    for (const Seen& seen : {Seen{elder, {0xaa / 255.f, 0xfa / 255.f, 0x4b / 255.f}},
                             Seen{guard, {0x54 / 255.f, 0xde / 255.f, 0x7b / 255.f}}, Seen{bandit, Color::Red()}}) {
        const Vector3 head = mCamera->WorldToScreenPoint(seen.npc->Position() + Vector3{0, 1.85f, 0});
        const Vector3 feet = mCamera->WorldToScreenPoint(seen.npc->Position());
        // Screen y grows upwards, which PixelsNear relies on when it counts the 24 rows over the
        // head.
        EXPECT_GT(head.y, feet.y);
        EXPECT_TRUE(mManager->SortHUDs().Contains(seen.npc->HudComponent));
        EXPECT_GT(PixelsNear(*picture, head, seen.name, 24, 0.2f), 15) << seen.npc->HudComponent->mName;
        // The band from 60 to 84 pixels over the head must hold none of the colour, so the count
        // above cannot come from a backdrop that happens to match.
        EXPECT_EQ(PixelsNear(*picture, head + Vector3{0, 60, 0}, seen.name, 24, 0.2f), 0)
            << "only the name has its colour";
    }
    // The farther guard draws below the nearer plates, and the bandit's bubble stands over its name.
    EXPECT_EQ(mManager->SortHUDs()[0], guard->HudComponent);
    EXPECT_TRUE(bandit->HudComponent->Transform()->Find("speak")->Object()->ActiveSelf());
    const Vector3 mouth = mCamera->WorldToScreenPoint(bandit->Position() + Vector3{0, 1.85f, 0});
    // The bubble's fill at 0.85 alpha over the backdrop: a red of 0.1 * 0.85 + 0.35 * 0.15 gives
    // 0.137. The band holds 120 * 30 = 3600 pixels, and more than 1000 must match, which leaves
    // room for the words.
    EXPECT_GT(PixelsNear(*picture, mouth + Vector3{0, 40, 0}, {0.137f, 0.161f, 0.231f}, 30, 0.03f), 1000);
}

}  // namespace
}  // namespace kage
