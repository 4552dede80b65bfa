/*
 * Checks how canvas graphics turn into triangles, how the canvas layer joins those into batches,
 * and how little of both is redone from frame to frame. Icons that share the fixture's sprite can
 * be drawn in one batch, and plain pictures between them may interrupt it. Covered measures one
 * graphic's shape, while Drawn flattens a whole layer into numbers so that two frames can be
 * compared. Changes reach the layer in the next Step, so the tests step before they look, and
 * those that count work clear Canvas::Statistics just before that.
 */
#include "base/text.h"
#include "engine/canvas/internal/canvas_layer.h"
#include "engine/canvas/internal/glyph_atlas.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/shadow.h"
#include "engine/canvas/text_label.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

using detail::CanvasLayer;

class GraphicTest : public CanvasTest {
protected:
    const List<Batch>& Batches() {
        Step();
        return mCanvas->Layer().group.batches;
    }

    Ref<Image> AddIcon(Rect area) {
        const Ref<Image> icon = Add(area);
        icon->SetSprite(mSprite);
        return icon;
    }

    // A plain picture below `parent`.
    template <class T = Image>
    static Ref<T> AddTo(Ref<RectTransform> parent, Rect area) {
        const Ref<RectTransform> rectangle = SceneObject::Create("Element", parent)->AddComponent<RectTransform>();
        // With both anchors at the parent's lower left corner, the area's corners serve directly
        // as offsets from there.
        rectangle->SetAnchors({0, 0}, {0, 0});
        rectangle->SetOffsets(area.Min(), area.Max());
        return rectangle->Object()->AddComponent<T>();
    }

    Shared<Sprite> mSprite = Sprite::Create(MakeShared<Texture>(64, 64), {32, 0, 32, 16}, {}, 100, {8, 4, 8, 4});
};

// The area of the triangles, and their centre of mass.
std::pair<float, Vector2> Covered(const CanvasGeometry& geometry) {
    // Each triangle's centre, (a + b + c) / 3, is weighted with its area. Triangles that overlap
    // count twice, so the area also betrays double covering. A graphic with nothing to draw gives
    // 0 and the origin, without a division by zero.
    const List<CanvasVertex> corners = geometry.Triangles();
    float total = 0;
    Vector3 moment;
    for (int first = 0; first < corners.Count(); first += 3) {
        const Vector3 a = corners[first].position, b = corners[first + 1].position, c = corners[first + 2].position;
        const float area = Vector3::Cross(b - a, c - a).Magnitude() / 2;
        total += area;
        moment += (a + b + c) * (area / 3);
    }
    return {total, total > 0 ? moment.XY() / total : Vector2{}};
}

// A radial fill is the whole quarters joined into rectangles and one quad for the quarter that the hand is in.
TEST_F(GraphicTest, FillsCoverTheirShareFromTheirOriginInFewTriangles) {
    // Centres are measured from the middle of the 100 by 100 image. For 0.875 from the top,
    // clockwise, the missing triangle has an area of 1250 and its centre at (-50/3, 100/3); the
    // remaining 8750 balances it at -1/7 of that, (50/21, -100/21). Three whole quarters take 4
    // triangles and the last quad 2, which makes 6.
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vector2 center;
        int triangles;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {-37.5f, 0}, 2},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, {25, 0}, 2},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {0, 25}, 2},
        {FillMethod::Radial, FillOrigin::Top, true, 0.25f, {25, 25}, 2},
        {FillMethod::Radial, FillOrigin::Bottom, false, 0.5f, {25, 0}, 2},
        {FillMethod::Radial, FillOrigin::Top, true, 0.75f, {25.0f / 3, -25.0f / 3}, 4},
        // All but the eighth between the upper left corner and the top.
        {FillMethod::Radial, FillOrigin::Top, true, 0.875f, {50.0f / 21, -100.0f / 21}, 6},
        {FillMethod::Radial, FillOrigin::Right, false, 0.875f, {-100.0f / 21, 50.0f / 21}, 6},
        {FillMethod::Radial, FillOrigin::Left, true, 1, {0, 0}, 2},
        {FillMethod::Radial, FillOrigin::Left, true, 0, {0, 0}, 0},
    };
    const Ref<Image> image = AddIcon({0, 0, 100, 100});
    image->SetType(ImageType::Filled);
    for (const auto& [method, origin, clockwise, amount, center, triangles] : cases) {
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillClockwise(clockwise);
        image->SetFillAmount(amount);
        Step();
        EXPECT_NEAR(Covered(image->Geometry()).first, amount * 100 * 100, 0.1f) << amount;
        EXPECT_LT(Vector2::Distance(Covered(image->Geometry()).second, center), 0.01f) << amount;
        EXPECT_EQ(image->Geometry().indices.Count(), triangles * 3) << amount;
    }
}

TEST_F(GraphicTest, SlicesKeepTheirBordersUntilThereIsNoRoom) {
    const Ref<Image> image = AddIcon({0, 0, 100, 50});
    image->SetType(ImageType::Sliced);
    image->SetFillCenter(false);
    Step();
    // The hollow middle is 100 - 2 * 8 by 50 - 2 * 4, so 84 by 42. Vertex 1 carries the texture
    // point where the left and lower borders meet: the sprite's corner at (32, 0) plus the borders
    // of 8 and 4.
    EXPECT_FLOAT_EQ(Covered(image->Geometry()).first, 100 * 50 - 84 * 42);
    EXPECT_EQ(image->Geometry().vertices[1].uv, (Vector2{40, 4} / 64));

    image->Rectangle()->SetSizeDelta({10, 50});
    Step();
    // The side borders need 16 and find 10, so they shrink to fit, and with no middle left between
    // them the whole area is covered.
    EXPECT_FLOAT_EQ(Covered(image->Geometry()).first, 10 * 50);

    EXPECT_EQ(image->OverrideSprite(), mSprite);
    image->SetOverrideSprite(Sprite::Create(mSprite->texture, {0, 0, 20, 10}, {}, 50));
    image->SetNativeSize();
    EXPECT_EQ(image->Rectangle()->Size(), (Vector2{40, 20}));
}

TEST_F(GraphicTest, BatchesJoinOnlyAcrossWhatTheyDoNotOverlap) {
    AddIcon({0, 0, 50, 50});
    Add({10, 10, 50, 50});
    const Ref<Image> last = AddIcon({100, 0, 50, 50});
    EXPECT_EQ(Batches().Count(), 2);
    // The icon now covers 40 to 90 and the plain picture 10 to 60, so it must be drawn after that
    // picture and cannot join the first icon.
    last->Transform()->Translate({-60, 0, 0});
    EXPECT_EQ(Batches().Count(), 3);
    last->Transform()->SetAsFirstSibling();
    EXPECT_EQ(Batches().Count(), 2);
}

// A picture clear at every corner, as a pad that only takes presses is, is not drawn, and so splits no batch; once it
// shows at all it is drawn in its turn.
TEST_F(GraphicTest, APictureClearAtEveryCornerIsNotDrawn) {
    AddIcon({0, 0, 50, 50});
    const Ref<Image> pad = Add({0, 0, 400, 300});
    pad->SetColor({0, 0, 0, 0});
    AddIcon({100, 0, 50, 50});
    EXPECT_EQ(Batches().Count(), 1);
    // Now that it shows, the pad covers the last icon's place, so that icon cannot be drawn with
    // the first: icon, pad, icon.
    pad->SetColor({0, 0, 0, 0.01f});
    EXPECT_EQ(Batches().Count(), 3);
}

// Icons share a batch; a plain picture between them splits it only where an icon overlaps it, however far off or large.
TEST_F(GraphicTest, BatchesSeeOverlapsAtAnyDistanceAndSize) {
    struct Case {
        Rect plain;
        Rect lastIcon;
        int batches;
    };
    // In the second case the icon shares the corner from 430 to 440 with the picture. The last two
    // differ only in height: at y 5 the small icon cuts into the strip, which ends at 10, and at
    // 20 it clears it.
    const Case cases[] = {
        {{400, 300, 40, 40}, {800, 0, 50, 50}, 2},         {{400, 300, 40, 40}, {430, 330, 50, 50}, 3},
        {{-2000, -2000, 5000, 5000}, {800, 0, 50, 50}, 3}, {{70, 0, 400, 10}, {450, 5, 10, 10}, 3},
        {{70, 0, 400, 10}, {450, 20, 10, 10}, 2},
    };
    for (const Case& c : cases) {
        const std::vector<Ref<SceneObject>> items{AddIcon({0, 0, 50, 50})->Object(), Add(c.plain)->Object(),
                                                  AddIcon(c.lastIcon)->Object()};
        EXPECT_EQ(Batches().Count(), c.batches) << "plain at " << c.plain.x << " icon at " << c.lastIcon.x;
        for (const Ref<SceneObject> item : items) SceneObject::DestroyImmediate(item);
    }
}

TEST_F(GraphicTest, AGraphicCanBeReplacedWithinAFrame) {
    const Ref<Image> old = AddIcon({0, 0, 50, 50});
    // Destroy takes the component away only at the end of the frame, so the old image is still on
    // the object when the raw one joins it.
    SceneObject::Destroy(old);
    old->Object()->AddComponent<RawImage>();
    Step();
    ASSERT_EQ(Batches().Count(), 1);
    EXPECT_EQ(Batches()[0].texture, Texture::White());
}

TEST_F(GraphicTest, OnlyWhatChangedIsBuiltAgain) {
    const auto camera = Spawn<Camera>();
    camera->Transform()->SetEulerAngles({10, 20, 30});
    mCanvas->SetMode(CanvasMode::Camera);
    mCanvas->SetWorldCamera(camera);
    const auto label = Add<TextLabel>({0, 0, 100, 30}, AddIcon({0, 0, 50, 50}));
    label->SetText("ab");
    const auto workOfAFrame = [&] {
        Canvas::Statistics() = {};
        Step();
        return std::pair<int, int>(Canvas::Statistics().graphicsBuilt, Canvas::Statistics().layersBatched);
    };
    EXPECT_EQ(workOfAFrame(), std::pair(2, 1));
    label->SetText("ab");
    EXPECT_EQ(workOfAFrame(), std::pair(0, 0));
    // Moving a label leaves its own triangles as they were, so just the joining is done again.
    label->Transform()->Translate({1, 0, 0});
    EXPECT_EQ(workOfAFrame(), std::pair(0, 1));
    label->Object()->AddComponent<Outline>();
    EXPECT_EQ(workOfAFrame(), std::pair(1, 1));
    // Two letters, each drawn five times, once itself and four times for its outline, with six
    // indices to a quad.
    EXPECT_EQ(label->Geometry().indices.Count(), 5 * 2 * 6);
}

// What the layer draws: each batch's material, texture and triangles, and each vertex.
std::vector<float> Drawn(const CanvasLayer& layer) {
    std::vector<float> drawn;
    const auto add = [&](const void* pointer) {
        // A float holds whole numbers exactly up to 2^24, so the pointer is reduced to a small
        // remainder.
        drawn.push_back(static_cast<float>(reinterpret_cast<uintptr_t>(pointer) % 65521));
    };
    for (const Batch& batch : layer.group.batches) {
        add(batch.material.Get());
        add(batch.texture.Get());
        drawn.push_back(static_cast<float>(batch.mesh->subMeshes[batch.subMesh].indices.Count()));
        if (batch.clip)
            drawn.insert(drawn.end(), {batch.clip->x, batch.clip->y, batch.clip->width, batch.clip->height});
    }
    // The batches are submeshes of one mesh, so the first batch leads to the vertices of them all.
    // An empty layer has no first batch and yields an empty list.
    if (const Shared<Mesh> mesh = layer.group.batches.IsEmpty() ? nullptr : layer.group.batches[0].mesh) {
        for (const Vector3 vertex : mesh->vertices) drawn.insert(drawn.end(), {vertex.x, vertex.y});
        for (const Color color : mesh->colors) drawn.insert(drawn.end(), {color.r, color.g, color.b, color.a});
        for (const Vector2 uv : mesh->uv) drawn.insert(drawn.end(), {uv.x, uv.y});
    }
    return drawn;
}

// A still frame builds nothing and looks at no graphic, so each change that can alter the drawing must say so: made
// after frames in which nothing changed, every one of these shows in the next frame.
TEST_F(GraphicTest, AChangeAfterStillFramesShows) {
    struct Scene {
        Ref<RectTransform> holder;
        Ref<Image> image;
        Ref<Component> extra;
    };
    // prepare sets the scene before the still frames, and make is the one change that must show
    // after them. What prepare adds is handed on to make through extra, as the scene is new for
    // each case.
    struct Case {
        const char* change;
        std::function<void(Scene&)> prepare;
        std::function<void(Scene&)> make;
    };
    const auto none = [](Scene&) {};
    const Shared<Sprite> other = Sprite::Create(MakeShared<Texture>(8, 8), {0, 0, 8, 8});
    const Case cases[] = {
        {"colour", none,
         [](Scene& s) {
             s.image->SetColor({1, 0, 0, 1});
         }},
        {"tint", none,
         [](Scene& s) {
             s.image->SetTint({1, 1, 1, 0.5f});
         }},
        {"material", none, [](Scene& s) { s.image->SetMaterial(Material::Create(BuiltInShader::Interface)); }},
        {"sprite", none, [&](Scene& s) { s.image->SetSprite(other); }},
        {"size", none,
         [](Scene& s) {
             s.image->Rectangle()->SetSizeDelta({70, 20});
         }},
        {"hidden", none, [](Scene& s) { s.image->Object()->SetActive(false); }},
        {"disabled", none, [](Scene& s) { s.image->SetEnabled(false); }},
        {"holder moved", none,
         [](Scene& s) {
             s.holder->Translate({5, 0, 0});
         }},
        {"holder flattened", none,
         [](Scene& s) {
             s.holder->SetLocalScale({0, 1, 1});
         }},
        {"order",
         [](Scene& s) {
             s.extra = AddTo(s.holder, {5, 5, 10, 10});
         },
         [](Scene& s) { s.extra->Transform()->SetAsFirstSibling(); }},
        {"group faded", [](Scene& s) { s.extra = s.holder->Object()->AddComponent<CanvasGroup>(); },
         [](Scene& s) { s.extra.As<CanvasGroup>()->SetAlpha(0.5f); }},
        {"group ignores the one above",
         [](Scene& s) {
             // The image is drawn at half strength because of the holder's group until its own
             // group cuts that off.
             s.holder->Object()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
             s.extra = s.image->Object()->AddComponent<CanvasGroup>();
         },
         [](Scene& s) { s.extra.As<CanvasGroup>()->ignoreParentGroups = true; }},
        {"mask's picture hidden", [](Scene& s) { s.extra = s.image->Object()->AddComponent<Mask>(); },
         [](Scene& s) { s.extra.As<Mask>()->showGraphic = false; }},
        {"inner canvas sorted apart", [](Scene& s) { s.extra = s.image->Object()->AddComponent<Canvas>(); },
         [](Scene& s) { s.extra.As<Canvas>()->overrideSorting = true; }},
        {"raw image's texture",
         [](Scene& s) {
             s.extra = AddTo<RawImage>(s.holder, {60, 0, 10, 10});
         },
         [&](Scene& s) { s.extra.As<RawImage>()->SetTexture(other->texture); }},
        {"fill amount", [](Scene& s) { s.image->SetType(ImageType::Filled); },
         [](Scene& s) { s.image->SetFillAmount(0.3f); }},
        {"sprite overridden", none, [&](Scene& s) { s.image->SetOverrideSprite(other); }},
        {"raw image's part of its texture",
         [](Scene& s) {
             s.extra = AddTo<RawImage>(s.holder, {60, 0, 10, 10});
         },
         [](Scene& s) {
             // Positions, colours and texture stay the same here, so just the texture coordinates
             // give the change away.
             s.extra.As<RawImage>()->SetUvRect({0, 0, 0.5f, 0.5f});
         }},
        {"moved to another parent",
         [](Scene& s) {
             // SetParent with false keeps the image's place relative to its parent, so under this
             // one, which stands at 30, 30, it moves.
             s.extra = AddTo<RectTransform>(s.holder, {30, 30, 60, 60});
         },
         [](Scene& s) { s.image->Transform()->SetParent(s.extra->Transform(), false); }},
        {"destroyed at the end of the frame", none, [](Scene& s) { SceneObject::Destroy(s.image->Object()); }},
        {"shown again", [](Scene& s) { s.image->Object()->SetActive(false); },
         [](Scene& s) { s.image->Object()->SetActive(true); }},
        {"holder unflattened",
         [](Scene& s) {
             s.holder->SetLocalScale({0, 1, 1});
         },
         [](Scene& s) {
             s.holder->SetLocalScale({1, 1, 1});
         }},
        {"holder turned", none, [](Scene& s) { s.holder->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
        {"a picture added", none,
         [](Scene& s) {
             AddTo(s.holder, {70, 70, 10, 10});
         }},
        {"group back from clear",
         [](Scene& s) {
             s.extra = s.holder->Object()->AddComponent<CanvasGroup>();
             // The image is clear at every corner now and so is not drawn; the change back has to
             // bring it in anew.
             s.extra.As<CanvasGroup>()->SetAlpha(0);
         },
         [](Scene& s) { s.extra.As<CanvasGroup>()->SetAlpha(1); }},
        {"group switched off",
         [](Scene& s) {
             s.extra = s.holder->Object()->AddComponent<CanvasGroup>();
             s.extra.As<CanvasGroup>()->SetAlpha(0.5f);
         },
         [](Scene& s) { s.extra->SetEnabled(false); }},
        {"holder masks", none, [](Scene& s) { s.holder->Object()->AddComponent<Mask>(); }},
        {"mask narrowed",
         [](Scene& s) {
             s.extra = AddTo<RectTransform>(s.holder, {0, 0, 30, 30});
             s.extra->Object()->AddComponent<Mask>();
             // The image, 50 wide, sticks out of the mask of 30, so narrowing the mask changes
             // what is cut off although the image itself is untouched.
             s.image->Transform()->SetParent(s.extra->Transform(), false);
         },
         [](Scene& s) {
             s.extra.As<RectTransform>()->SetSizeDelta({10, 10});
         }},
        {"outline's colour", [](Scene& s) { s.extra = s.image->Object()->AddComponent<Outline>(); },
         [](Scene& s) {
             s.extra.As<Outline>()->SetEffectColor({1, 0, 0, 1});
         }},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.holder = Add<RectTransform>({10, 10, 100, 100});
        scene.image = AddIcon({0, 0, 50, 50});
        scene.image->Transform()->SetParent(scene.holder, false);
        c.prepare(scene);
        Step();
        // The Step before takes in the setting up, and the one after must batch nothing. Without
        // that check a case could pass because the layer was being redone anyway.
        Canvas::Statistics() = {};
        Step();
        EXPECT_EQ(Canvas::Statistics().layersBatched, 0) << c.change;
        const std::vector<float> before = Drawn(mCanvas->Layer());
        c.make(scene);
        Step();
        EXPECT_NE(Drawn(mCanvas->Layer()), before) << c.change;
        SceneObject::DestroyImmediate(scene.holder->Object());
    }
}

// A graphic that changes on its own, within the triangles and the bounds it had, is drawn in place: the batches are not
// joined again. One that outgrows them has them joined anew.
TEST_F(GraphicTest, AChangeWithinItsOwnTrianglesIsDrawnInPlace) {
    // Both the changed screen and the one built with the final values come from here, so that
    // their drawings can be compared number for number.
    const auto screen = [&](float fill, Color color) {
        const Ref<RectTransform> holder = Add<RectTransform>({0, 0, 400, 300});
        const Ref<Image> sweep = AddTo(holder, {0, 0, 50, 50});
        sweep->SetSprite(mSprite);
        sweep->SetType(ImageType::Filled);
        sweep->SetFillAmount(fill);
        sweep->SetColor(color);
        AddTo(holder, {100, 0, 50, 50})->SetSprite(mSprite);
        return sweep;
    };
    const auto workOfAFrame = [&] {
        Canvas::Statistics() = {};
        Step();
        return std::pair<int, int>(Canvas::Statistics().graphicsBuilt, Canvas::Statistics().layersBatched);
    };
    const Ref<Image> sweep = screen(0.9f, Color::White());
    Step();
    ASSERT_EQ(mCanvas->Layer().group.batches.Count(), 1);

    // 0.9 and 0.8 both fill three whole quarters and part of the fourth, so the triangle count
    // stays the same and the new corners fit where the old ones were.
    sweep->SetFillAmount(0.8f);
    sweep->SetColor({1, 0, 0, 1});
    EXPECT_EQ(workOfAFrame(), std::pair(1, 0));
    const std::vector<float> inPlace = Drawn(mCanvas->Layer());
    // The whole first screen goes, so that the layer holds just the freshly built one, which must
    // give the very same numbers as the change in place.
    SceneObject::DestroyImmediate(sweep->Transform()->Parent()->Object());
    screen(0.8f, {1, 0, 0, 1});
    Step();
    EXPECT_EQ(inPlace, Drawn(mCanvas->Layer()));
    SceneObject::DestroyImmediate(mCanvas->Transform()->GetChild(0)->Object());

    // A quarter fewer, and then larger than it was.
    const Ref<Image> again = screen(0.9f, Color::White());
    Step();
    // 0.6 fills two whole quarters and part of a third, so the triangles no longer match in
    // number.
    again->SetFillAmount(0.6f);
    EXPECT_EQ(workOfAFrame(), std::pair(1, 1));
    // The triangles are as many as before, but they reach beyond the old bounds of 50 and could
    // overlap what the batches had counted as apart.
    again->Rectangle()->SetSizeDelta({60, 60});
    EXPECT_EQ(workOfAFrame(), std::pair(1, 1));
}

TEST_F(GraphicTest, ALabelOutlivesTheGlyphAtlasFillingUp) {
    const auto label = Add<TextLabel>({0, 0, 100, 30});
    label->SetText("a");
    Step();
    const uint32_t generation = detail::GlyphAtlas::Instance().Generation();
    const auto banner = Add<TextLabel>({0, 0, 100, 30});
    banner->SetFontSize(200);
    banner->SetVerticalOverflow(VerticalOverflow::Overflow);
    std::u32string characters;
    // Counts down from one character to get 60 different ones, each needing its own place in the
    // atlas at size 200.
    for (char32_t character = U'龍'; characters.size() < 60; --character) characters += character;
    banner->SetText(ToUtf8(characters));
    Step();
    EXPECT_NE(detail::GlyphAtlas::Instance().Generation(), generation);
    // The label's text did not change, but its old texture coordinates belong to the atlas as it
    // was, so it has to match a layout made now.
    EXPECT_EQ(label->Geometry().vertices[0].uv, TextLayout::Of("a", label->SettingsFor({})).vertices[0].uv);
}

}  // namespace
}  // namespace kage
