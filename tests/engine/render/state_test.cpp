// What holds with no GL context at all.
#include <gmock/gmock.h>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// A fixture for tests that draw through one camera and count or query the result. The camera is
// spawned as the fixture is built, before the test's body; tests that don't move it rely on it
// looking along +z from the origin.
class Headless : public EngineTest {
protected:
    Ref<MeshRenderer> Box(Vector3 position, int layer = 0) {
        const auto box = Spawn<MeshRenderer>();
        box->mesh = Mesh::Cube();
        box->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
        box->Transform()->SetPosition(position);
        box->Object()->SetLayer(layer);
        return box;
    }

    Ref<Camera> mCamera = Spawn<Camera>();
};

TEST_F(Headless, CamerasCullByFrustumMaskAndLayerDistance) {
    mCamera->cullingMask = ~(1 << 3);
    // Layer 0's distance of 0 sets no limit of its own, as the box at 500 is still seen; layer 1
    // ends at 20. The unit boxes at 19 and 22 span 18.5 to 19.5 and 21.5 to 22.5, so neither
    // straddles the limit.
    mCamera->layerCullDistances = {0, 20};
    const struct {
        Ref<MeshRenderer> box;
        bool visible;
    } cases[] = {
        {Box({0, 0, 500}), true}, {Box({0, 0, 1100}), false},  {Box({0, 0, -5}), false},   {Box({0, 6.2f, 10}), true},
        {Box({0, 7, 10}), false}, {Box({0, 0, 10}, 3), false}, {Box({0, 0, 19}, 1), true}, {Box({0, 0, 22}, 1), false},
    };
    Step();
    for (const auto& [box, visible] : cases) EXPECT_EQ(box->IsVisible(), visible) << box->Transform()->Position().z;
    // One call for each of the three visible boxes.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(Headless, HooksMayDestroyWhatIsBeingDrawn) {
    const LogCapture log;
    const auto first = Box({0, 0, 5}), second = Box({0, 0, 6});
    // The hook asks the camera to render from within its own render. If that nested call drew, it
    // would run this hook again without end; the single draw call below also needs the destroyed
    // box to be skipped.
    first->willBeDrawn.Add([=, this] {
        mCamera->Render();
        // The hook stays on the first box and may run again in a later frame, when this reference
        // is already empty.
        if (second) SceneObject::DestroyImmediate(second->Object());
    });
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    mCamera->beforeDrawing.Add([this] { SceneObject::DestroyImmediate(mCamera->Object()); });
    // The first step destroys the camera in the middle of its own work, the second runs without
    // it.
    Step(2);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Headless, PointsGoToTheScreenAndBack) {
    mCamera->Transform()->SetPosition({1, 2, 3});
    mCamera->Transform()->SetEulerAngles({0, 90, 0});
    mCamera->fieldOfView = 90;
    // Turned by 90 degrees, the camera looks along +x, so the point is 10 ahead, 10 to the right
    // and 5 up. At 90 degrees the view's half height there is 10, so on a 1280 by 720 screen x =
    // 640 + 360 and y = 360 + 180.
    EXPECT_LT(Vector3::Distance(mCamera->WorldToScreenPoint({11, 7, -7}), {1000, 540, 10}), 0.01f);
    // Depth keeps its sign behind the camera.
    EXPECT_NEAR(mCamera->WorldToScreenPoint({-4, 2, 3}).z, -5, 1e-4f);

    mCamera->viewport = {0.5f, 0, 0.5f, 0.5f};
    for (const bool orthographic : {false, true}) {
        mCamera->orthographic = orthographic;
        const Vector3 point{9, 4, 1}, pixel = mCamera->WorldToScreenPoint(point);
        EXPECT_LT(Vector3::Distance(mCamera->ScreenToWorldPoint(pixel), point), 1e-3f);
        const Ray ray = mCamera->ScreenPointToRay(pixel.XY());
        // The pixel's depth is dropped, so the point is sought at its own distance from the ray's
        // origin, wherever the ray starts.
        EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(Headless, AnObliqueProjectionClipsAtItsPlane) {
    // Keeps what lies below y = -1.
    const Matrix4x4 projection = mCamera->ObliqueProjection({0, -1, 0, -1});
    // In view space, looking along -z, this point is on the plane and gets GL's nearest depth, -1;
    // the next is on the kept side and lies deeper.
    EXPECT_NEAR(projection.MultiplyPoint({0, -1, -10}).z, -1, 1e-3f);
    EXPECT_GT(projection.MultiplyPoint({0, -2, -10}).z, -1);
}

TEST_F(Headless, ARendererCopiesASharedMaterialOnce) {
    const auto box = Box({});
    const Shared<Material> shared = box->SharedMaterial(), own = box->OwnMaterial();
    own->SetMainColor(Color::Red());
    EXPECT_EQ(shared->MainColor(), Color::White());
    EXPECT_EQ(box->OwnMaterials()[0], own);

    own->SetShader(Shader::Find(BuiltInShader::Particles));
    EXPECT_EQ(own->MainColor(), Color::Red());
    EXPECT_TRUE(own->HasProperty("_TintColor"));
    EXPECT_EQ(own->Queue(), RenderQueue::Transparent);
}

TEST(ShaderFiles, AMalformedOneIsRefusedWithItsPathAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"#pragma pass", "a.glsl:1: the shader has no name"},
        {"#pragma shader A", "a.glsl:1: a pass is missing"},
        {"#pragma shader A\n#pragma lod 2\n#pragma lod 1\n#pragma pass", "a.glsl:3: a pass is missing"},
        {"\n#pragma cull Sideways", "a.glsl:2: 'Sideways' is none of Off, Back, Front"},
        {"#pragma property _C color 1 1", "a.glsl:1: the directive ends too soon"},
        {"#pragma queue 12x", "a.glsl:1: '12x' is no number"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Shader::Parse(test.first, "a.glsl"); },
                    testing::ThrowsMessage<Error>(testing::StrEq(test.second)));
    }
}

TEST(Images, SurviveEncodingAndDamagedOnesAreRefused) {
    Texture image(3, 2);
    image.SetPixel(0, 1, {1, 0, 0, 0.2f});
    const Bytes png = image.EncodePng();
    const Shared<Texture> decoded = Texture::Decode(png);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), image.Pixels()));
    // JPEG loses detail, so only the size is compared.
    EXPECT_EQ(Texture::Decode(image.EncodeJpeg())->Height(), 2);
    // Forty bytes hold the PNG signature and the whole header (33 bytes) but no complete pixel
    // data, so a readable size isn't enough.
    EXPECT_FALSE(Texture::Decode(ByteView(png).first(40)));
    EXPECT_FALSE(Texture::Decode({}));
    EXPECT_THROW(Texture(1, 1, PixelFormat{2}), OutOfRange);
}

}  // namespace
}  // namespace kage
