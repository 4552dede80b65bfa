// A panel from authored files to pixels: the packer, the resource manager, its script, and rich text with real atlases.
#include <gmock/gmock.h>

#include "common/client_event_manager.h"
#include "engine/render/texture.h"
#include "lua_host/lua_manager.h"
#include "resources/res_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "ui/view/gui_manager.h"
#include "ui/view/panel_files_fixture.h"
#include "ui/view/ui_capital_data.h"
#include "ui/widgets/inline_text.h"

namespace kage {

namespace {

// The disc is centred on 15.5 with radius 15, as 15 squared is 225. Pixel (15, 15) gives 0.25 +
// 0.25 and is opaque orange; corner (0, 0) gives 480.5 and is clear. The uv square covers the
// whole picture, so the middle of a drawn sprite shows the orange that the test looks for.
constexpr std::string_view kAtlases = R"(
    local function atlas(id)
        local uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}}
        return SpriteAsset {ID = id, texSource = 'Textures/DynamicAtlas/en/Disc.png',
                            listSpriteGroup = {{tag = 'sun', listSpriteInfor = {{name = 'sun', uv = uv}}}}}
    end
    return {
        ['Disc.png'] = png(32, 32, function(x, y) return 1, 0.5, 0, (x - 15.5)^2 + (y - 15.5)^2 < 225 and 1 or 0 end),
        ['emoji.asset'] = atlas(0), ['EmojiMini.asset'] = atlas(1), ['System.asset'] = atlas(2),
    })";

// The saved blank call names its target by a path from Words: up to the parent, down to Close,
// then the component after the colon. The href row gives links tagged item their brackets and
// colour.
constexpr std::string_view kTemplate = R"(
    local function sprites() return Object 'Sprites' {RectTransform {}, SpriteGraphic {hitTarget = false}} end
    return Object {
        RectTransform {sizeDelta = {360, 240}},
        Image {color = '#203050'},
        InlineManager {_Herfs = HrefAsset {listHresGroup = {{tag = 'item', formal = '[{0}]', color = '#60ff90'}}}},
        Object 'Words' {
            RectTransform {sizeDelta = {320, 200}},
            InlineText {fontSize = 24, savedBlankCalls = {{target = '../Close:SecondUITools', method = 'CommonClose'}}},
            ClickTest {},
        },
        Object 'Close' {RectTransform {}, SecondUITools {}},
        sprites(), sprites(), sprites(),
    })";

// The handler puts its result in a global, where the test can read it from C++. The link's last
// parts, item and 9, arrive as type and param.
constexpr std::string_view kScript = R"(
    function start()
        local words = self:GetChildInlineText('Words')
        words.Text = 'Good morning [0#sun] 你好! Look at my [-1#Blade of the Waning Moon_item_9], and [-#this].'
        words:AddHrefClickEvent(function(type, content, param) _G.clicked = type .. param end)
    end)";

class PackedPanel : public WithPanelFiles<WithCanvas<RenderTest>> {
protected:
    PackedPanel() : WithPanelFiles(400, 300) {
        mFiles.Add("assets/Textures/DynamicAtlas/en/All.files.lua", kAtlases);
        mFiles.Add("assets/Prefab/UI/NotePanel.prefab.lua", kTemplate);
        mFiles.Add("scripts/NotePanelCtrl.lua", kScript);
        mFiles.Add("tables/uipanel.xml", "<UIPanel><UI Name='NotePanel' Layer='1' UseLua='1'/></UIPanel>");
        mFiles.Add("tables/uicapital.xml", "<UICapital><UI Name='NotePanel' Type='1,2'/></UICapital>");
        // The value does not fit in 32 bits, whose largest unsigned number is 4294967295, so
        // reading it back shows that more are kept.
        mFiles.Add("tables/capital.xml", "<capitals><capital ID='2' DailyGet='5000000000'/></capitals>");
        Spawn<ClientEventManager>();
        StartPanels();
    }
};

TEST_F(PackedPanel, ShowsItsRichTextAndAnswersClicks) {
    LogCapture log;
    mGui->CreateView("NotePanel");
    ASSERT_TRUE(mGui->HasView("NotePanel")) << testing::PrintToString(log.Lines());
    Step();
    const Shared<Texture> picture = Shoot();
    const Ref<InlineText> words = mGui->GetView("NotePanel")->GetChildInlineText("Words");
    const SpriteTagInfo sun = words->DrawSpriteInfos().At(0)[0];
    // Corners 0 and 2 lie opposite each other, so half their sum is the sprite's centre. The
    // canvas's world coordinates serve as picture pixels.
    const Vector3 middle = words->Transform()->TransformPoint((sun._Pos[0] + sun._Pos[2]) / 2.f);
    EXPECT_THAT(picture->GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), IsColor({1, 0.5f, 0}));

    // One listener comes from the template's saved call and one from ClickTest, which takes its
    // own away when disabled.
    EXPECT_EQ(words->OnWorldClick.Count(), 2);
    words->GetComponent<ClickTest>()->SetEnabled(false);
    EXPECT_EQ(words->OnWorldClick.Count(), 1);
    // A link can have several boxes; tapping the last shows that it is not just the first that
    // answers.
    Tap(words->HreInfos()[0].boxes.Last().Center());
    EXPECT_EQ(mLua->GetGlobalLuaValue<std::string>("clicked"), "item9");

    // Clearing must spare the listener saved in the template, for the next tap still closes the
    // panel through it.
    words->ClearBlankClickEvent();
    Tap({200, 60});
    EXPECT_FALSE(mGui->HasView("NotePanel")) << "the template's own listener closes it";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PackedPanel, HasItsCurrencyBar) {
    UICapitalData::Init();
    EXPECT_EQ(UICapitalData::GetUICapital("NotePanel")->type, "1,2");
    EXPECT_EQ(UICapitalData::GetDailyGetCapital(2), 5000000000);
}

}  // namespace

}  // namespace kage
