// The role screen's side column drawn for real, as a new account and as one with a ninja, on a wide and on a 4:3
// screen: its rows follow the heading from the top with no hole between them, and the way back stays at the foot.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "support/game/sample_bundle.h"

namespace kage {
namespace {

constexpr std::string_view kPanel = "Prefab/UI/LoginRolePanel.prefab";
// What its buttons play.
constexpr std::string_view kClick = "Sound/ui/Click.wav";
constexpr Vector2 kDesign{1920, 1080};
// The side's colour, and its share of the screen's width.
constexpr Color kSide{0x1f / 255.0f, 0x33 / 255.0f, 0x29 / 255.0f};
constexpr float kSideShare = 0.34f;
// In the design's units: the widest hole the column may have between two of its rows (the garb stands a little
// apart from the ninja), and how near the top its heading and the foot its way back stand.
constexpr float kWidestHole = 110;
constexpr float kNearEdge = 120;

struct Size {
    int width, height;
};

// Runs of rows, in pixels from the top of the picture: what the side shows there, or its bare colour.
struct Band {
    int top, bottom;
    bool shows;
};

class RoleScreenPicture : public WithCanvas<RenderTest>, public testing::WithParamInterface<Size> {
protected:
    RoleScreenPicture() : WithCanvas(GetParam().width, GetParam().height) {
        Screen::SetDisplaySize(GetParam().width, GetParam().height);
        const auto scaler = mCanvas->Object()->AddComponent<CanvasScaler>();
        scaler->referenceResolution = kDesign;
        scaler->screenMatch = ScreenMatch::Expand;

        SampleBundle sample;
        sample.AddFromSample(std::string(kPanel));
        sample.AddFromSample(std::string(kClick));
        mPanel = sample.Instantiate(kPanel);
        if (!mPanel) return;
        RectTransform::Of(mPanel->Transform())->SetParent(mCanvas->Transform(), false);
        Text("Side/GarbName", "Leaf garb");
        mPanel->Transform()->Find("Side/Name")->Object()->GetComponent<InputField>()->SetText("Ninja 1234");
    }

    void Text(std::string_view path, std::string text) {
        mPanel->Transform()->Find(path)->Object()->GetComponent<TextLabel>()->SetText(std::move(text));
    }
    void Show(std::string_view path, bool shown) { mPanel->Transform()->Find(path)->Object()->SetActive(shown); }

    // The side's rows from the top of the picture down, each shown or bare over the side's whole width.
    std::vector<Band> Bands() {
        const Shared<Texture> picture = Shoot();
        const int width = static_cast<int>(picture->Width() * kSideShare) - 2;
        std::vector<Band> bands;
        for (int row = 0; row < picture->Height(); ++row) {
            const int y = picture->Height() - 1 - row;
            bool shows = false;
            for (int x = 0; x < width && !shows; ++x) {
                const Color error = picture->GetPixel(x, y) - kSide;
                shows = std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) > 0.04f;
            }
            if (bands.empty() || bands.back().shows != shows) bands.push_back({row, row, shows});
            bands.back().bottom = row + 1;
        }
        return bands;
    }

    // Pixels a unit of the design.
    float Scale() const { return std::min(GetParam().width / kDesign.x, GetParam().height / kDesign.y); }

    Ref<SceneObject> mPanel;
};

TEST_P(RoleScreenPicture, TheRowsFollowTheHeadingFromTheTopAndBackStandsAtTheFoot) {
    ASSERT_TRUE(mPanel);
    struct Account {
        const char* name;
        const char* shown;
        bool hasNinja;
    } const accounts[] = {{"a new account", "Name your ninja", false}, {"an account with a ninja", "Ninja 1234", true}};
    for (const Account& account : accounts) {
        SCOPED_TRACE(account.name);
        Text("Side/RoleName", account.shown);
        Show("Side/Name", !account.hasNinja);
        Show("Side/Create", !account.hasNinja);
        Show("Side/Enter", account.hasNinja);

        std::vector<Band> bands = Bands();
        const float unit = Scale();
        const int height = GetParam().height;
        ASSERT_GE(bands.size(), 5u);
        ASSERT_FALSE(bands.front().shows);
        ASSERT_FALSE(bands.back().shows);
        EXPECT_LT(bands[1].top, kNearEdge * unit) << "the heading";
        EXPECT_GT(bands[bands.size() - 2].bottom, height - kNearEdge * unit) << "the way back";
        // Between the heading and the last row of the column, which the room above the way back ends.
        for (size_t index = 2; index + 3 < bands.size(); index += 2) {
            EXPECT_LT(bands[index].bottom - bands[index].top, kWidestHole * unit)
                << "a hole from pixel " << bands[index].top << " to " << bands[index].bottom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RoleScreenPicture, testing::Values(Size{640, 360}, Size{480, 360}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kage
