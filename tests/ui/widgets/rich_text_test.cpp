/*
 * Feeds marked-up strings to the rich text widgets and checks the output text, the link boxes, the
 * sprite quads and, at the end, a rendered pixel. The shared fixture builds a canvas with one
 * text, three sprite graphics and an InlineManager, supplied by a fake resource manager with small
 * sprite atlases. Show sets the text and runs a frame, after which results are read from the text
 * and from the graphic whose index is the atlas ID. Further steps drive animation and movement.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/text.h"
#include "common/player_prefs_manager.h"
#include "engine/canvas/internal/canvas_layer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/texture.h"
#include "resources/res_manager.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "ui/widgets/inline_manager.h"
#include "ui/widgets/inline_text.h"
#include "ui/widgets/text_spacing.h"

namespace kage {

namespace {

using testing::ElementsAre;

// Gives every corner the same uv, so a single vertex is enough to tell which frame a quad shows.
SpriteInfor Frame(std::string name, Vector2 texel) {
    SpriteInfor frame;
    frame.name = std::move(name);
    frame.uv.fill(texel);
    return frame;
}

// Untextured atlases: 0 has two frames of one emoji, 1 has an animated "fire", 2 a still "star".
class Atlases : public IResManager {
    void LoadAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool, bool) override {
        const auto asset = MakeShared<SpriteAsset>();
        const auto add = [&](std::string tag, List<SpriteInfor> frames) {
            SpriteInforGroup& group = asset->listSpriteGroup.Add({});
            group.tag = std::move(tag);
            group.listSpriteInfor = std::move(frames);
        };
        asset->ID = path.ends_with("/en/emoji") ? 0 : path.ends_with("EmojiMini") ? 1 : 2;
        if (asset->ID == 0) {
            // Two groups of one frame each: this emoji animates by its tag being swapped in the
            // text, while "fire" below is one group of two frames and changes its uv under an
            // unchanged tag.
            for (const char* tag : {"emoji_1_01", "emoji_1_02"}) add(tag, {Frame(tag, {})});
        }
        if (asset->ID == 1) add("fire", {Frame("a", {0.25f, 0}), Frame("b", {0.75f, 0})});
        if (asset->ID == 2) add("star", {Frame("star", {0.5f, 0.5f})});
        done(asset, user);
    }
};

template <class Base>
class WithRichText : public WithCanvas<Base> {
protected:
    explicit WithRichText(auto... arguments) : WithCanvas<Base>(arguments...) {
        this->template Spawn<PlayerPrefsManager>();
        IResManager::SetInstance(this->template Spawn<Atlases>());
        mRoot = this->template Add<RectTransform>({0, 0, 400, 300});
        mText = this->template Add<InlineText>({10, 10, 380, 280}, mRoot);
        mText->SetFontSize(24);
        for (auto& graphic : mGraphics) graphic = this->template Add<SpriteGraphic>({0, 0, 1, 1}, mRoot);
        mManager = mRoot->Object()->template AddComponent<InlineManager>();
        // {0} stands for the link's name: [-1#Sword_item_9] has the name Sword, the type item and
        // the parameter 9, and shows as [Sword] in #ffcc00. The voice pattern has no {0}, so such
        // a link shows a fire sprite instead of a name.
        mManager->_Herfs =
            MakeShared<HrefAsset>(HrefAsset{-1, {{"item", "[{0}]", "#ffcc00"}, {"voice", "[1#fire]", ""}}});
    }

    void Show(std::string text) { mText->SetText(std::move(text)), this->Step(); }
    // A sprite is one quad of four vertices, so sprite n begins at vertex 4 * n.
    int QuadsOf(int atlas) const { return mGraphics[atlas]->Geometry().vertices.Count() / 4; }

    Ref<RectTransform> mRoot;
    Ref<InlineText> mText;
    std::array<Ref<SpriteGraphic>, 3> mGraphics;
    Ref<InlineManager> mManager;
};

class RichText : public WithRichText<EngineTest> {};

// A script may give an atlas's graphic another atlas while its sprites show: they are drawn from its texture next.
TEST_F(RichText, AnAtlasGivenLaterIsDrawnFromItsTexture) {
    Show("Hi [2#star]");
    Step();
    const auto other = MakeShared<SpriteAsset>(*mGraphics[2]->m_spriteAsset);
    other->texSource = MakeShared<Texture>(4, 4);
    mGraphics[2]->m_spriteAsset = other;
    Step();
    const List<Batch>& batches = mCanvas->Layer().group.batches;
    EXPECT_TRUE(std::ranges::any_of(batches, [&](const Batch& batch) { return batch.texture == other->texSource; }));
}

// Moves its object in the late step, as the head-up plates are placed over their units.
class LateMover : public Component {
public:
    Vector3 by{};

private:
    // The exchange zeroes the distance as it is used, so one assignment to by moves the object in
    // one frame only.
    void OnLateFrame() override { Transform()->Translate(std::exchange(by, {})); }
};

TEST_F(RichText, ReplacesWhatItCanReadAndShowsTheRest) {
    // A tag without a number means atlas 0. A link whose type has no entry in _Herfs shows its
    // bare name, here with two spaces turned into one underscore. A tag stays as typed if its
    // number is unreadable, too large for 32 bits or names no atlas. In the last case the bytes
    // around the markup must not join into one character once it is gone, so each becomes its own
    // U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"a[#emoji_1_01]b", "a<quad size=24 width=1 height=1/>b"},
        {"[-1#Sword_item_9]", "<color=#ffcc00>[Sword]</color>"},
        {"[-1#_voice_77]", "<quad size=24 width=1 height=1/>"},
        {"[-1#Ann  Lee_name_5]!", "Ann_Lee!"},
        {"[-#x][99999999999#x][7#x][-1#ok]", "[-#x][99999999999#x][7#x]ok"},
        {"\xE4[-1#\xB8]", "\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) {
        Show(text);
        EXPECT_EQ(mText->OutputText(), shown);
    }
    Show("<size=99999999999>a</size><quad size=1e38 width=1e38 /><size=-5>b<size=nan>c<size=9999>你");
    Show(std::string(65536, '['));
    EXPECT_EQ(mText->OutputText().size(), 65536u);
    // The 2 becomes a leading quad of that width and 24 the quad size. Unlike in the cases above,
    // both spaces of the name are kept.
    EXPECT_EQ(mManager->GetSimpleOutputText(2, 24, "[-1#a  b][1#fire]"),
              "<quad size=24 width=2 />a  b<quad size=24 width=1 />");
}

TEST_F(RichText, AWrappedLinkIsClickableOnBothLinesAndAfterAMove) {
    List<std::string> clicks;
    mText->AddHrefClickEvent([&](const auto& type, const auto& content, const auto& param) {
        clicks.Add(type + content.substr(0, 4) + param);
    });
    mText->AddBlankClickEvent([&](Vector3) { clicks.Add("blank"); });
    // The character before the link takes four bytes in UTF-8, so a mix-up of byte and character
    // indices would shift the boxes.
    Show("\U0001F600 [-1#Some sword with a name too much for one line_item_9]");
    Step();
    ASSERT_EQ(mText->HreInfos()[0].boxes.Count(), 2);
    const List<Rect> boxes = mText->HreInfos()[0].boxes;
    for (const Rect& box : boxes) Tap((box.Min() + box.Max()) / 2.f);
    mText->Transform()->Translate({0, -100, 0});
    Step();
    Tap((boxes[0].Min() + boxes[0].Max()) / 2.f - Vector2{0, 100});
    Tap({200, 20});
    EXPECT_THAT(clicks, ElementsAre("itemSome9", "itemSome9", "itemSome9", "blank"));
}

TEST_F(RichText, SpritesAnimateAndLeaveWithTheirTags) {
    Show("[0#emoji_1_01][1#fire][1#fire]");
    EXPECT_EQ(QuadsOf(1), 2);
    // Vertex 4 is the first corner of the second fire. If the animation never comes, the loop ends
    // after 100 frames and the next check fails.
    for (int frame = 0; frame < 100 && mGraphics[1]->Geometry().vertices[4].uv.x != 0.75f; ++frame) Step();
    EXPECT_EQ(mGraphics[1]->Geometry().vertices[4].uv.x, 0.75f);
    for (int frame = 0; frame < 100 && Contains(mText->Text(), "_01"); ++frame) Step();
    EXPECT_EQ(mText->Text(), "[0#emoji_1_02][1#fire][1#fire]");

    Show("[0#emoji_1_01]");
    EXPECT_EQ(QuadsOf(0), 1);
    EXPECT_EQ(QuadsOf(1), 0);
    mText->Object()->SetActive(false);
    Step();
    EXPECT_EQ(QuadsOf(0), 0);
    // The callback gives the number of frames, 11 here. The leading 0 is kept, so 10 is written
    // 010 and steps to 011, which is the last and goes back to 01.
    EXPECT_EQ(markup::StepEmoji("[#emoji_1_01][#emoji_1_010][#emoji_1_011]", [](auto) { return 11; }),
              "[#emoji_1_02][#emoji_1_011][#emoji_1_01]");
}

TEST_F(RichText, SpritesStayOnTheirTextAsItMovesAndGoWithIt) {
    const Ref<LateMover> plate = Add<RectTransform>({0, 0, 400, 300}, mRoot)->Object()->AddComponent<LateMover>();
    // Only the text goes under the plate; the graphics stay under mRoot, so the moving plate does
    // not carry the sprites along by itself.
    mText->Transform()->SetParent(plate->Transform());
    // How far the star is drawn from the gap that the layout left for it.
    const auto offItsGap = [&] {
        const SpriteTagInfo& star = mText->DrawSpriteInfos().At(2)[0];
        const Ref<SceneTransform> atlas = mGraphics[2]->Transform();
        const Vector3 drawn = atlas->TransformPoint(mGraphics[2]->Geometry().vertices[0].position - star._Offect);
        return Vector3::Distance(mText->Transform()->InverseTransformPoint(drawn), star._Pos[0]);
    };
    Show("Hi [2#star]");
    EXPECT_LT(offItsGap(), 0.01f);
    const uint32_t version = mGraphics[2]->GeometryVersion();
    Step(30);
    EXPECT_EQ(mGraphics[2]->GeometryVersion(), version) << "redrawn with nothing moved";

    // In the frame of the move, though the move comes after every OnFrame.
    plate->by = {40, -25, 0};
    Step();
    EXPECT_LT(offItsGap(), 0.01f);

    plate->Object()->SetActive(false);
    Step();
    EXPECT_EQ(QuadsOf(2), 0);
    // Moved while switched off, so on its return the star has to take the new place and not the
    // one where it was last drawn.
    plate->Transform()->Translate({-60, 10, 0});
    plate->Object()->SetActive(true);
    Step();
    EXPECT_LT(offItsGap(), 0.01f);

    // One that animates goes on animating while its text walks on, frame after frame.
    Show("Hi [1#fire]");
    const auto walk = [&] { plate->by = {1, 0, 0}, Step(); };
    const auto shown = [&] { return mGraphics[1]->Geometry().vertices[0].uv.x; };
    for (int frame = 0; frame < 30 && shown() != 0.75f; ++frame) walk();
    ASSERT_EQ(shown(), 0.75f) << "never animated";
    // The second frame shows by now; a move that restarted the animation would bring uv.x back to
    // 0.25.
    walk();
    EXPECT_EQ(shown(), 0.75f) << "back at its first frame";
}

TEST_F(RichText, UtilitiesOfTheChatInput) {
    Show("[-1#Sword_3_9]");
    EXPECT_EQ(mText->GetLinkForamlText("[Sword] and [Sword]"), "<a attr='clj'>[-1#Sword_3_9] and[Sword]</a>");
    EXPECT_TRUE(mText->MasklinkPropStr(0));
    EXPECT_THAT(mText->GetTextLinkText("[a b][c][[d]"), ElementsAre("c", "[d"));
    EXPECT_EQ(mText->GetSimpleHideHrefText("[1#fire][-1#a_b][#c]"), "[1#fire][a][c]");
    // Indices count characters and the end is exclusive: 你 is 0, the first link takes 1 to 10 and
    // the second 11 to 16. The second has no type or parameter of its own and takes b and c from
    // the one before.
    const HrefInfo second = mText->GetTextLinkData("你[-1#a_b_c][-1#d]")[1];
    EXPECT_EQ(std::tie(second.startIndex, second.endIndex, second.content, second.type, second.param),
              std::tuple(11, 17, "d", "b", "c"));
}

TEST_F(RichText, AnchorsAndLinksNeedNoManager) {
    const auto web = Add<InlineTextEx>({0, 0, 400, 100});
    const auto plain = Add<InlineText>({0, 0, 400, 100});
    // An href with a space in it is no anchor and stays as typed, so the first link recorded is
    // page1. The sprite tag stays too, as there is no manager to supply an atlas.
    web->SetText("<a href=a b>x</a> <a href=page1>our page</a>![1#fire]");
    plain->SetText("[-1#Bob][1#fire]");
    Step();
    EXPECT_EQ(web->OutputText(), "<a href=a b>x</a> our page![1#fire]");
    EXPECT_EQ(web->HreInfos()[0].param, "page1");
    EXPECT_EQ(plain->OutputText(), "Bob[1#fire]");
    EXPECT_EQ(plain->HreInfos()[0].type, "0");
}

// A chat row has no manager above it: its line is measured as it shows, with the link as its text.
TEST_F(RichText, WithoutAManagerALineIsMeasuredAsItShows) {
    const auto plain = Add<InlineText>({0, 0, 120, 100});
    plain->SetFontSize(16);
    const std::string line = "[-1#Ninja d8f6_chatname2_0]:Who has a spare sword?";
    plain->SetText(line);
    Step();
    const std::string shown = plain->OutputText();
    EXPECT_EQ(shown, "Ninja d8f6:Who has a spare sword?");
    EXPECT_EQ(plain->TextPreferreWidthSuit(0, 0, 0, line), plain->TextPreferreWidthSuit(0, 0, 0, shown));
    EXPECT_EQ(plain->TextPreferreHeighSuit(0, 120, 300, line), plain->TextPreferreHeighSuit(0, 120, 300, shown));
}

TEST_F(RichText, LetterSpacingStartsAgainOnEachLine) {
    Show("abc\nde");
    const List<CanvasVertex> before = mText->Geometry().Triangles();
    mText->Object()->AddComponent<TextSpacing>()->Set_textSpacing(2);
    Step();
    const List<CanvasVertex> after = mText->Geometry().Triangles();
    List<float> shifts;
    // Each character has two triangles, so six vertices, and one of them is enough to measure its
    // shift. The line break counts as a character: a, b, c and the break move by 0, 2, 4 and 6,
    // then d and e by 0 and 2.
    for (int vertex = 5; vertex < after.Count(); vertex += 6)
        shifts.Add(after[vertex].position.x - before[vertex].position.x);
    EXPECT_THAT(shifts, testing::Pointwise(testing::FloatNear(1e-3f), std::vector<float>{0, 2, 4, 6, 0, 2}));
}

class DrawnRichText : public WithRichText<RenderTest> {
protected:
    DrawnRichText() : WithRichText(400, 300) {}
};

TEST_F(DrawnRichText, ASpriteFillsItsGap) {
    mText->TextIndent = 2;
    Show("Look [0#emoji_1_01] at my [-1#Moon Blade_item_9], 你好 [1#fire] and [-#this]");
    const Shared<Texture> picture = Shoot();
    const SpriteTagInfo sprite = mText->DrawSpriteInfos().At(0)[0];
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the gap.
    const Vector3 middle = mText->Transform()->TransformPoint((sprite._Pos[0] + sprite._Pos[2]) / 2.f);
    EXPECT_THAT(picture->GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), IsColor({1, 1, 1, 1}));
}

}  // namespace

}  // namespace kage
