// A camera's depth for its image effects, and render textures of other colour formats.
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

// A blit shader whose fragment writes PAINT, with the copy's uv in vUv.
Shared<Shader> BlitShader(std::string_view name, std::string_view uniforms, std::string_view paint) {
    return Shader::Parse(fmt::format("#pragma shader \"{}\"\n#pragma pass\n#pragma cull Off\n#pragma zwrite Off\n"
                                     "VARYING vec2 vUv;\n#ifdef VERTEX\nuniform vec4 _MainTex_ST;\n"
                                     "void main() {{ vUv = Tile(aUv, _MainTex_ST); "
                                     "gl_Position = ClipPosition(WorldPosition()); }}\n"
                                     "#else\nuniform sampler2D _MainTex;\n{}\nvoid main() {{ oColor = {}; }}\n#endif\n",
                                     name, uniforms, paint),
                         fmt::format("shaders/{}.glsl", name));
}

// Paints the camera's depth, made linear over the clip range, in red.
struct ShowDepth : ImageEffect {
    void OnRenderImage(Shared<RenderTexture>, Shared<RenderTexture> destination) override {
        static const Shared<Material> material = MakeShared<Material>(
            BlitShader("ShowDepth", "uniform sampler2D _CameraDepthTexture;\nuniform vec4 _CameraDepthParams;",
                       "vec4((_CameraDepthParams.x * _CameraDepthParams.y / (_CameraDepthParams.y - "
                       "texture(_CameraDepthTexture, vUv).r * (_CameraDepthParams.y - _CameraDepthParams.x)) - "
                       "_CameraDepthParams.x) / (_CameraDepthParams.y - _CameraDepthParams.x), 0, 0, 1)"));
        Graphics::Blit(Texture::White(), destination, material);
    }
};

class DepthAndFormats : public RenderTest {
protected:
    DepthAndFormats() {
        mCamera->Transform()->SetPosition({0, 0, -1});
        mCamera->nearClipPlane = 1;
        mCamera->farClipPlane = 21;
    }

    void Quad(Vector3 position, float size) {
        const auto renderer = Spawn<MeshRenderer>();
        renderer->mesh = Mesh::Quad();
        renderer->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
        renderer->Transform()->SetPosition(position);
        renderer->Transform()->SetLocalScale({size, size, 1});
    }
    Color At(const Shared<Texture>& picture, Vector3 point) const {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        return picture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Ref<Camera> mCamera = Spawn<Camera>();
};

TEST_F(DepthAndFormats, ACameraThatAsksForItsDepthGivesItToItsEffectsAndToNoOneElse) {
    Quad({-3, 0, 4}, 4);
    Quad({3, 0, 14}, 12);
    mCamera->Object()->AddComponent<ShowDepth>();
    mCamera->depthTextureMode = static_cast<int>(DepthTextureMode::Depth);
    // Multisampling would keep the depth where no texture can read it.
    Graphics::Quality()->antiAliasing = 4;
    const Shared<Texture> picture = Shoot();
    // 5 and 15 units ahead: a quarter and three quarters of the way from the near plane (1) to the far one (21).
    EXPECT_NEAR(At(picture, {-3, 0, 4}).r, 0.2f, 0.02f);
    EXPECT_NEAR(At(picture, {3, 0, 14}).r, 0.7f, 0.02f);
    EXPECT_FALSE(Shader::Globals()->GetTexture("_CameraDepthTexture"));
    Graphics::Quality()->antiAliasing = 0;

    // Without the flag the effect samples no depth of the camera: the missing texture reads white, the far plane.
    mCamera->depthTextureMode = 0;
    EXPECT_NEAR(At(Shoot(), {-3, 0, 4}).r, 1, 0.02f);
}

TEST_F(DepthAndFormats, RenderTexturesKeepTheirFormatInAndOutOfThePool) {
    EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::Default));
    EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::ARGB32));
    EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::R8));

    const Shared<RenderTexture> red = RenderTexture::GetTemporary(8, 8, 0, 1, RenderTextureFormat::R8);
    EXPECT_EQ(red->ColorFormat(), RenderTextureFormat::R8);
    Graphics::Blit(Texture::Solid({0.6f, 0.8f, 0.4f, 1}), red);
    // One channel: green and blue are gone.
    EXPECT_THAT(red->ReadBack()->GetPixel(3, 3), IsColor({0.6f, 0, 0}));
    RenderTexture::ReleaseTemporary(red);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8)->ColorFormat(), RenderTextureFormat::Default);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8, 0, 1, RenderTextureFormat::R8), red);

    if (!RenderTexture::SupportsFormat(RenderTextureFormat::ARGBHalf)) GTEST_SKIP() << "no half-float targets";
    // Half floats hold more than 1, which 8-bit RGBA would clip.
    const auto bright = MakeShared<RenderTexture>(8, 8, 0, 1, RenderTextureFormat::ARGBHalf);
    const auto plain = MakeShared<RenderTexture>(8, 8, 0, 1);
    const auto doubled = MakeShared<Material>(BlitShader("Doubled", "", "vec4(2.0, 1.0, 0.5, 1.0)"));
    const auto halved = MakeShared<Material>(BlitShader("Halved", "", "texture(_MainTex, vUv) * 0.5"));
    for (const Shared<RenderTexture>& target : {bright, plain}) {
        Graphics::Blit(Texture::White(), target, doubled);
        const Shared<RenderTexture> out = MakeShared<RenderTexture>(8, 8, 0);
        Graphics::Blit(target, out, halved);
        EXPECT_THAT(out->ReadBack()->GetPixel(3, 3),
                    IsColor(target == bright ? Color{1, 0.5f, 0.25f} : Color{0.5f, 0.5f, 0.25f}));
    }
    EXPECT_THAT(bright->ReadBack()->GetPixel(3, 3), IsColor({1, 1, 0.5f}));
}

}  // namespace
}  // namespace kage
