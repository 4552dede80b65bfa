// Recorded draws replayed into a texture of their own.
#include "engine/render/draw_list.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

// Each test records steps into a list, replays them with Execute, and reads pixels of a 32x32
// target. Recording alone paints nothing, so a test must call Execute before it looks at a pixel.
class DrawListTest : public RenderTest {
protected:
    DrawListTest() {
        mEye->orthographic = true;
        mEye->orthographicSize = 1;
        mEye->Transform()->SetPosition({0, 0, -5});
        mEye->SetAspect(1);
        // The eye only lends its matrices to the list; disabled, it draws no picture of its own.
        mEye->SetEnabled(false);
        mQuad->mesh = Mesh::Quad();
        // The view is 2 units high and wide, so a quad of 4 overfills it and only the viewport
        // bounds what is painted.
        mQuad->Transform()->SetLocalScale({4, 4, 1});
        // Blue is never expected in a pixel: seeing it would mean the renderer's own material was
        // used instead of the one given to the draw.
        mQuad->SetSharedMaterial(Paint({0, 0, 1}));
    }

    static Shared<Material> Paint(Color color) {
        const auto material = Material::Create(BuiltInShader::Unlit);
        material->SetMainColor(color);
        return material;
    }

    // Into the whole target, leaving a border of `margin` pixels of the background.
    void Record(int margin) {
        mList.Clear();
        mList.SetRenderTarget(mTarget);
        mList.SetViewProjectionMatrices(mEye->ViewMatrix(), mEye->ProjectionMatrix());
        // Cleared before the viewport is narrowed, so the border turns green too.
        mList.ClearRenderTarget(true, true, {0, 1, 0});
        // A margin of 4 gives pixels 4 to 27 on both axes, which leaves (1, 1) and (30, 16)
        // outside.
        mList.SetViewport({float(margin), float(margin), 32.0f - 2 * margin, 32.0f - 2 * margin});
        mList.SetGlobalFloat("_Replayed", 3);
        mList.DrawRenderer(mQuad, Paint({1, 0, 0}));
    }

    Color Pixel(int x, int y) const { return mTarget->ReadBack()->GetPixel(x, y); }

    Ref<Camera> mEye = Spawn<Camera>("Eye");
    Ref<MeshRenderer> mQuad = Spawn<MeshRenderer>("Quad");
    Shared<RenderTexture> mTarget = MakeShared<RenderTexture>(32, 32, 16);
    DrawList mList{"Test"};
};

TEST_F(DrawListTest, TheChosenRendererIsDrawnWithTheGivenMaterialInsideTheViewportOnly) {
    Record(4);
    EXPECT_EQ(mList.Name(), "Test");
    // Record's six calls after its Clear, one step each.
    EXPECT_EQ(mList.StepCount(), 6);
    mList.Execute();
    EXPECT_THAT(Pixel(16, 16), IsColor({1, 0, 0}));
    EXPECT_THAT(Pixel(1, 1), IsColor({0, 1, 0}));
    EXPECT_THAT(Pixel(30, 16), IsColor({0, 1, 0}));
    EXPECT_EQ(Shader::Globals()->GetFloat("_Replayed"), 3);

    // It reads the renderer as it stands when replayed: moved out of view, it leaves the background.
    mQuad->Transform()->SetPosition({10, 0, 0});
    mList.Execute();
    EXPECT_THAT(Pixel(16, 16), IsColor({0, 1, 0}));
}

TEST_F(DrawListTest, AGoneRendererOrAMissingTargetIsPassedOver) {
    Record(0);
    SceneObject::DestroyImmediate(mQuad->Object());
    EXPECT_NO_THROW(mList.Execute());
    // The clear still ran; only the draw was skipped.
    EXPECT_THAT(Pixel(16, 16), IsColor({0, 1, 0}));

    DrawList untargeted;
    untargeted.ClearRenderTarget(true, true, {1, 1, 1});
    untargeted.DrawRenderer(Spawn<MeshRenderer>(), Paint({1, 0, 0}));
    EXPECT_NO_THROW(untargeted.Execute());
}

}  // namespace
}  // namespace kage
