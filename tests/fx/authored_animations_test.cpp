// The effect components that artists animate templates with, and their replay from the object pool.
#include "fx/authored_animations.h"

#include "engine/core/scene_transform.h"
#include "engine/render/mesh_renderer.h"
#include "game_tools/game_tools.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// Plays sprite sheets, scale curves and texture scrolls in fixed time steps and compares the cell,
// scale and texture offset with values worked out by hand. The fixture spawns one object with a
// renderer, and the tests read what the sheets wrote from its property block. Components are
// configured before the first Step, and rewinding or resetting has to bring them back to that
// start.
class AuthoredAnimationTest : public EngineTest {
protected:
    static constexpr double kTenth = 0.1;

    Vector2 Offset() const { return mRenderer->GetPropertyBlock().GetTextureOffset("_MainTex"); }
    Vector2 Scale() const { return mRenderer->GetPropertyBlock().GetTextureScale("_MainTex"); }

    Ref<MeshRenderer> mRenderer = Spawn<MeshRenderer>("Effect");
    Ref<SceneObject> mEffect = mRenderer->Object();
};

// A sheet of four columns and two rows, of which six cells play at ten a second.
Ref<SpriteSheetAnimation> AddSheet(const Ref<SceneObject>& object, bool loop) {
    const Ref<SpriteSheetAnimation> sheet = object->AddComponent<SpriteSheetAnimation>();
    sheet->tilesX = 4;
    sheet->tilesY = 2;
    sheet->framesPerSecond = 10;
    sheet->frameCount = 6;
    sheet->loop = loop;
    return sheet;
}

TEST_F(AuthoredAnimationTest, ASpriteSheetStepsThroughItsCellsFromTheTopLeftAndHoldsOneOnRequest) {
    const Ref<SpriteSheetAnimation> sheet = AddSheet(mEffect, true);
    // 3.5 cells have passed, so cell 3 shows: column 3 of row 0, at x 3/4. Texture y runs upwards,
    // which puts the upper of two rows at 0.5.
    Step(1, 0.35);
    EXPECT_EQ(sheet->CurrentFrame(), 3);
    EXPECT_EQ(Scale(), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(Offset(), (Vector2{0.75f, 0.5f}));
    // Six cells, not the sheet's eight, make a round.
    Step(1, 0.3);
    // 0.65 s make 6.5 cells, and 6 modulo 6 is 0; a round of eight would show cell 6.
    EXPECT_EQ(sheet->CurrentFrame(), 0);

    GameTools::StopSpriteSheetAnimation(mEffect, 5);
    Step(4, kTenth);
    EXPECT_EQ(sheet->CurrentFrame(), 5);
    // Cell 5 is column 1 of the lower row, hence x 1/4 and y 0.
    EXPECT_EQ(Offset(), (Vector2{0.25f, 0}));
    GameTools::PlaySpriteSheetAnimation(mEffect);
    Step(1, kTenth);
    EXPECT_EQ(sheet->CurrentFrame(), 0);

    // A cell outside the sheet holds the nearest end.
    sheet->ShowFrame(99);
    // The last cell is counted among the six that play, so 99 gives 5 and not 7.
    EXPECT_EQ(sheet->CurrentFrame(), 5);
    sheet->ShowFrame(-3);
    EXPECT_EQ(sheet->CurrentFrame(), 0);
}

TEST_F(AuthoredAnimationTest, ASpriteSheetThatDoesNotLoopStaysOnItsLastCell) {
    const Ref<SpriteSheetAnimation> sheet = AddSheet(mEffect, false);
    // Two seconds are time for 20 cells, far past the sixth.
    Step(20, kTenth);
    EXPECT_EQ(sheet->CurrentFrame(), 5);
    sheet->Rewind();
    EXPECT_EQ(sheet->CurrentFrame(), 0);
    EXPECT_EQ(Offset(), (Vector2{0, 0.5f}));
    Step(1, 0.25);
    EXPECT_EQ(sheet->CurrentFrame(), 2);
}

TEST_F(AuthoredAnimationTest, ARainSplashWritesItsCellAndOpacityAndEndsOncePerPlay) {
    const Ref<SpriteSheetAnimation> sheet = AddSheet(mEffect, false);
    sheet->rain = true;
    sheet->rainOpacity = 0.4f;
    int ends = 0;
    sheet->onEnd = [&](Ref<SpriteSheetAnimation> ended) {
        EXPECT_EQ(ended, sheet);
        ++ends;
    };
    Step(1, 0.15);
    const ShaderValues& block = mRenderer->GetPropertyBlock();
    // 1.5 cells have passed. The size of a cell and the offset of cell 1 are both (0.25, 0.5), and
    // one vector carries the two.
    EXPECT_EQ(block.GetVector("_TF"), (Vector4{0.25f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(block.GetFloat("_A"), 0.4f);
    // The sixth cell is over after 0.6 s, so several of these steps fall after the end and must
    // not report it again. Restart arms the report anew.
    Step(10, kTenth);
    EXPECT_EQ(ends, 1);
    sheet->Restart();
    Step(10, kTenth);
    EXPECT_EQ(ends, 2);

    // A looping one never ends.
    const Ref<SpriteSheetAnimation> looping = AddSheet(Spawn<MeshRenderer>("Loop")->Object(), true);
    looping->onEnd = [&](Ref<SpriteSheetAnimation>) { ++ends; };
    Step(20, kTenth);
    EXPECT_EQ(ends, 2);
}

TEST_F(AuthoredAnimationTest, APooledEffectReplaysEveryAnimationFromItsStart) {
    const Ref<SpriteSheetAnimation> sheet = AddSheet(mEffect, true);
    const Ref<CurveAnimation> swell = mEffect->AddComponent<CurveAnimation>();
    swell->duration = 2;
    // Curve time is the share of the duration: after 1 of 2 s it is 0.5, where the curve gives 2.
    // That multiplies the object's own scale of 2, hence 4, and 3 times 2 at the end.
    swell->scaleCurve = AnimationCurve::Linear(0, 1, 1, 3);
    const Ref<TextureScrollAnimation> scroll = mEffect->AddComponent<TextureScrollAnimation>();
    scroll->scrollSpeed = {0.5f, -0.25f};
    mEffect->Transform()->SetLocalScale({2, 2, 2});

    Step(10, kTenth);
    EXPECT_EQ(sheet->CurrentFrame(), 4);
    EXPECT_NEAR(mEffect->Transform()->LocalScale().x, 4, 1e-4);
    EXPECT_NEAR(scroll->Offset().x, 0.5f, 1e-4);
    // One second at -0.25 gives -0.25, which wraps round to 0.75.
    EXPECT_NEAR(scroll->Offset().y, 0.75f, 1e-4);
    // The curve holds its end once past it.
    Step(20, kTenth);
    EXPECT_NEAR(mEffect->Transform()->LocalScale().x, 6, 1e-4);

    GameTools::ResetAuthoredEffect(mEffect, false);
    EXPECT_EQ(sheet->CurrentFrame(), 0);
    EXPECT_EQ(swell->ElapsedTime(), 0);
    EXPECT_EQ(mEffect->Transform()->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(scroll->Offset(), (Vector2{0, 0}));
}

TEST_F(AuthoredAnimationTest, AnimationsWithoutARendererOrKeysChangeNothing) {
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    const Ref<SpriteSheetAnimation> sheet = AddSheet(bare, true);
    const Ref<CurveAnimation> still = bare->AddComponent<CurveAnimation>();
    bare->AddComponent<TextureScrollAnimation>()->scrollSpeed = {1, 1};
    bare->Transform()->SetLocalScale({3, 3, 3});
    Step(3, kTenth);
    // The cell advances with time even where there is no renderer to show it.
    EXPECT_EQ(sheet->CurrentFrame(), 3);
    EXPECT_EQ(bare->Transform()->LocalScale(), (Vector3{3, 3, 3}));
    still->Rewind();
    // A sheet of no fixed speed stays on its cell.
    sheet->framesPerSecond = 0;
    Step(3, kTenth);
    // Elapsed time multiplied by a speed of 0 would give cell 0, so 3 shows that the cell was
    // kept.
    EXPECT_EQ(sheet->CurrentFrame(), 3);
}

}  // namespace
}  // namespace kage
