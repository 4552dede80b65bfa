// What ends up on the screen, checked pixel by pixel.
#include "engine/assets/bundle_file.h"
#include "engine/core/screen.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/batch_group.h"
#include "engine/render/internal/camera_pass.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/internal/shader_definition.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/base/log_capture.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

const Color kBackground{0.1f, 0.1f, 0.2f};

Shared<Material> Paint(Color color, std::string_view shader = BuiltInShader::Unlit) {
    const auto material = Material::Create(shader);
    material->SetMainColor(color);
    return material;
}

// A shader whose passes each paint a plain colour, given in GLSL by the macro PAINT.
Shared<Shader> FlatShader(std::string_view directives, std::initializer_list<std::string_view> passes) {
    std::string source = fmt::format("#pragma shader Flat\n{}\n", directives);
    for (const std::string_view pass : passes) {
        source += fmt::format("{}\n", pass);
        source +=
            "#ifdef VERTEX\nvoid main() { gl_Position = ClipPosition(WorldPosition()); }\n"
            "#else\nvoid main() { oColor = PAINT; }\n#endif\n";
    }
    return Shader::Parse(source, "shaders/flat.glsl");
}

class Drawing : public RenderTest {
protected:
    Drawing() {
        mCamera->Object()->SetTag("MainCamera");
        mCamera->Transform()->SetPosition({0, 0, -6});
        mCamera->backgroundColor = kBackground;
    }

    Ref<MeshRenderer> Place(Shared<Mesh> mesh, Shared<Material> material, Vector3 position, Vector3 scale = {1, 1, 1}) {
        const auto renderer = Spawn<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(material);
        renderer->Transform()->SetPosition(position);
        renderer->Transform()->SetLocalScale(scale);
        return renderer;
    }

    Ref<Light> Sun(Vector3 degrees) {
        const auto sun = Spawn<Light>();
        sun->Transform()->SetEulerAngles(degrees);
        Environment::Current()->ambientLight = {0.2f, 0.2f, 0.2f};
        sun->intensity = 0.8f;
        return sun;
    }

    void Draw() { mPicture = Shoot(); }
    // The pixel of the last picture on which a point of the world falls.
    Color At(Vector3 point) const {
        const Vector3 pixel = mCamera->WorldToScreenPoint(point);
        return mPicture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    Color Center() { return Draw(), At({}); }

    Ref<Camera> mCamera = Spawn<Camera>();
    Shared<Texture> mPicture;
};

TEST_F(Drawing, ALitSkinnedModelBendsWithItsBonesAndIsShadedByItsNewNormals) {
    // Two boxes end to end, from y = -2 to 2, with the elbow at the origin.
    const auto arm = MakeShared<Mesh>();
    const Mesh& cube = *Mesh::Cube();
    for (const int bone : {0, 1}) {
        for (int index = 0; index < cube.vertices.Count(); ++index) {
            if (index % 4 == 0) arm->AddQuadIndices(arm->vertices.Count());
            arm->vertices.Add(Vector3::Scale(cube.vertices[index], {0.6f, 2, 0.6f}) + Vector3{0, bone * 2.0f - 1, 0});
            arm->boneWeights.Add({.bones = {bone}});
        }
    }
    arm->bindPoses = {Matrix4x4::Translate({0, 2, 0}), {}};
    arm->RecalculateNormals();
    arm->Apply();

    const auto skin = Spawn<SkinnedMeshRenderer>();
    const auto shoulder = SceneObject::Create("Shoulder", skin->Transform())->Transform();
    const auto elbow = SceneObject::Create("Elbow", shoulder)->Transform();
    shoulder->SetPosition({0, -2, 0});
    elbow->SetPosition({});
    skin->mesh = arm;
    skin->bones = {shoulder, elbow};
    skin->SetSharedMaterial(Paint({1, 0.5f, 0}, BuiltInShader::Lit));
    Sun({60, 0, 0});
    const auto lit = [](float facing) { return Color{1, 0.5f, 0} * (0.2f + 0.8f * facing); };

    Draw();
    EXPECT_THAT(At({0, 1.5f, -0.3f}), IsColor(lit(0.5f)));
    EXPECT_THAT(At({1.5f, 0, -0.3f}), IsColor(kBackground));

    // The forearm swings to the right, and rolls its front 30 degrees up towards the sun.
    elbow->SetRotation(Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, -90));
    Draw();
    EXPECT_THAT(At({0, 1.5f, -0.3f}), IsColor(kBackground));
    EXPECT_THAT(At(elbow->TransformPoint({0, 1.5f, -0.3f})), IsColor(lit(0.866f)));
    EXPECT_THAT(At({0, -1.5f, -0.3f}), IsColor(lit(0.5f)));

    // The bounds follow the bones, not the renderer's own object.
    skin->Transform()->SetPosition({100, 0, 0});
    shoulder->SetPosition({0, -2, 0});
    Draw();
    EXPECT_THAT(At({0, -1.5f, -0.3f}), IsColor(lit(0.5f)));
}

TEST_F(Drawing, TexturesStandUprightAndFollowEditsAndTiling) {
    const auto texture = MakeShared<Texture>(2, 2);
    texture->filter = TextureFilter::Point;
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 1, Color::Green());
    const auto material = Paint(Color::White());
    material->SetMainTexture(texture);
    const auto quad = Place(Mesh::Quad(), material, {}, {4, 4, 1});
    Draw();
    EXPECT_THAT(At({-1, -1, 0}), IsColor(Color::Red()));
    EXPECT_THAT(At({1, 1, 0}), IsColor(Color::Green()));

    texture->SetPixel(1, 0, Color::Blue());
    material->SetTextureOffset("_MainTex", {0.5f, 0});
    Draw();
    EXPECT_THAT(At({-1, -1, 0}), IsColor(Color::Blue()));

    // A mirror image still faces the camera; a turned one does not.
    quad->Transform()->SetLocalScale({-4, 4, 1});
    Draw();
    EXPECT_THAT(At({1, -1, 0}), IsColor(Color::Blue()));
    quad->Transform()->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Center(), IsColor(kBackground));
}

TEST_F(Drawing, TransparentThingsDrawBackToFrontUnlessTheirOrderSaysOtherwise) {
    const auto glass = [&](Color color, float z) {
        const auto renderer = Place(Mesh::Quad(), Paint(color.WithAlpha(0.5f)), {0, 0, z});
        renderer->SharedMaterial()->SetQueue(RenderQueue::Transparent);
        return renderer;
    };
    glass(Color::Red(), 0);
    const auto far = glass(Color::Green(), 1);
    glass(Color::White(), 3);
    Place(Mesh::Quad(), Paint(Color::Blue()), {0, 0, 2});
    EXPECT_THAT(Center(), IsColor({0.5f, 0.25f, 0.25f}));
    far->sortingOrder = 1;
    EXPECT_THAT(Center(), IsColor({0.25f, 0.5f, 0.25f}));
}

TEST_F(Drawing, CamerasStackByDepthWithinTheirViewportsAndTargets) {
    Place(Mesh::Quad(), Paint(Color::Red()), {}, {50, 50, 1});
    Place(Mesh::Quad(), Paint(Color::Green()), {0, 0, 5}, {3, 3, 1})->Object()->SetLayer(9);
    const auto second = Spawn<Camera>();
    second->cullingMask = 1 << 9;
    second->clear = CameraClear::Depth;
    second->depth = 1;
    EXPECT_THAT(Center(), IsColor(Color::Green()));
    second->depth = -1;
    EXPECT_THAT(Center(), IsColor(Color::Red()));

    second->depth = 1;
    second->clear = CameraClear::Color;
    second->backgroundColor = Color::Blue();
    second->viewport = {0.75f, 0, 0.25f, 1};
    EXPECT_THAT(Center(), IsColor(Color::Red()));
    EXPECT_THAT(mPicture->GetPixel(300, 2), IsColor(Color::Blue()));

    second->SetEnabled(false);
    second->viewport = {0, 0, 1, 1};
    second->targetTexture = MakeShared<RenderTexture>(32, 32, 24, 4);
    const auto monitor = Place(Mesh::Quad(), Paint(Color::White()), {0, 0, -1}, {4, 4, 1});
    monitor->SharedMaterial()->SetMainTexture(second->targetTexture);
    monitor->willBeDrawn.Add([=] { second->Render(); });
    EXPECT_THAT(Center(), IsColor(Color::Green()));
    EXPECT_THAT(At({1.8f, 1.8f, -1}), IsColor(Color::Blue()));
}

TEST_F(Drawing, ValuesKeywordsPassesAndLevelsOfDetailChooseWhatAShaderPaints) {
    const auto shader = FlatShader("#pragma keywords HALF\nuniform vec4 _Ink;",
                                   {"#pragma lod 200\n#pragma pass\n#ifdef HALF\n#define PAINT _Ink * 0.5\n"
                                    "#else\n#define PAINT _Ink\n#endif",
                                    "#pragma pass Glow\n#pragma blend One One\n#define PAINT vec4(0, 0, 1, 0)",
                                    "#pragma lod 100\n#pragma pass\n#define PAINT vec4(1)"});
    const auto material = MakeShared<Material>(shader);
    const auto quad = Place(Mesh::Quad(), material, {});
    Shader::Globals()->SetColor("_Ink", Color::Red());
    EXPECT_THAT(Center(), IsColor({1, 0, 1}));
    material->SetPassEnabled("Glow", false);
    material->SetColor("_Ink", Color::Green());
    EXPECT_THAT(Center(), IsColor(Color::Green()));

    ShaderValues block;
    block.SetColor("_Ink", {1, 1, 0});
    quad->SetPropertyBlock(block);
    Shader::Globals()->EnableKeyword("HALF");
    EXPECT_THAT(Center(), IsColor({0.5f, 0.5f, 0}));
    shader->maximumLod = 150;
    EXPECT_THAT(Center(), IsColor(Color::White()));
}

// Keywords that play turns on while a shader is drawn have their variants compiled before they are wanted, one a
// frame: turning them on then compiles nothing, and they paint as a variant compiled at its draw would.
TEST_F(Drawing, AShaderCompilesTheVariantsOfItsKeywordsAheadOneAFrame) {
    const auto shader = FlatShader("#pragma keywords BLUE\n#pragma ahead HALF GREEN",
                                   {"#pragma pass\n#if defined(HALF)\n#define PAINT vec4(0.5)\n"
                                    "#elif defined(GREEN)\n#define PAINT vec4(0, 1, 0, 1)\n#else\n"
                                    "#define PAINT vec4(1, 0, 0, 1)\n#endif"});
    Place(Mesh::Quad(), MakeShared<Material>(shader), {});
    const std::map<uint32_t, ShaderProgram>& programs = shader->Definition().levels[0].passes[0].programs;
    std::vector<size_t> made;
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_THAT(Center(), IsColor(Color::Red()));
        made.push_back(programs.size());
    }
    // Neither with both, nor with a keyword that is not compiled ahead.
    EXPECT_THAT(made, testing::ElementsAre(1, 2, 3, 3));

    for (const auto& [keyword, colour] : {std::pair{"GREEN", Color::Green()}, {"HALF", Color{0.5f, 0.5f, 0.5f}}}) {
        Shader::Globals()->EnableKeyword(keyword);
        EXPECT_THAT(Center(), IsColor(colour)) << keyword;
        EXPECT_EQ(programs.size(), 3u) << keyword;
        Shader::Globals()->DisableKeyword(keyword);
    }
    // One turned on in play is compiled at its draw, and its own variants ahead after it.
    Shader::Globals()->EnableKeyword("BLUE");
    EXPECT_THAT(Center(), IsColor(Color::Red()));
    EXPECT_EQ(programs.size(), 4u);
    Step(3);
    EXPECT_EQ(programs.size(), 6u);
    Shader::Globals()->DisableKeyword("BLUE");
}

TEST_F(Drawing, AShaderThatDoesNotCompileFailsToLoad) {
    const LogCapture log;
    Map<std::string, Bytes> files;
    files.Set("good.shader", ToBytes("#pragma shader Good\n#pragma pass\nvoid main() {}\n"));
    files.Set("bad.shader", ToBytes("#pragma shader Bad\n#pragma pass\nnonsense\n"));
    const Shared<BundleFile> bundle = BundleFile::FromFiles("shaders.bundle", files);

    EXPECT_TRUE(bundle->Load("good.shader").As<Shared<Shader>>());
    EXPECT_FALSE(bundle->Load("bad.shader").As<Shared<Shader>>());
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("bad.shader")));

    // Asked again, a shader that did not compile says so again.
    const Shared<Shader> parsed = Shader::Parse("#pragma shader Bad\n#pragma pass\nnonsense\n", "again.shader");
    for (int time = 0; time < 2; ++time) EXPECT_THROW(parsed->RequireCompiles(), Error) << time;
}

TEST_F(Drawing, DamagedShadersAndMeshesAreReportedOnceAndTheFrameGoesOn) {
    const LogCapture log;
    Place(Mesh::Quad(), MakeShared<Material>(FlatShader("", {"#pragma pass\n#define PAINT nonsense"})), {});
    const auto torn = Mesh::Quad()->Clone();
    torn->subMeshes[0].indices[0] = 1'000'000;
    Place(torn, Paint(Color::Red()), {0, 0, -1});
    Step(2);
    EXPECT_THAT(Center(), IsColor({1, 0, 1}));
    EXPECT_THAT(log.Lines(), testing::UnorderedElementsAre(testing::HasSubstr("shaders/flat.glsl"),
                                                           testing::HasSubstr("Mesh 'Quad'")));
}

TEST_F(Drawing, AYardHasSkyShadowsFogAndBakedLight) {
    mCamera->Transform()->SetPosition({0, 3, -7});
    mCamera->Transform()->LookAt({0, 1, 0});
    const auto white = Paint(Color::White(), BuiltInShader::Lit);
    const auto ground = Place(Mesh::Cube(), white, {0, -0.5f, 0}, {200, 1, 200});
    Place(Mesh::Sphere(), Paint({0.9f, 0.3f, 0.2f}, BuiltInShader::Lit), {0, 2, 0}, {2, 2, 2});
    Place(Mesh::Cube(), Paint({0.3f, 0.6f, 0.9f}, BuiltInShader::Lit), {-4, 1, 2}, {2, 2, 2});
    Sun({45, 90, 0})->castShadows = true;
    const Ref<Environment> environment = Environment::Current();
    environment->sky = Material::Create(BuiltInShader::Sky);
    environment->sky->SetColor("_Tint", {0.4f, 0.6f, 1});
    environment->fog = true;
    environment->fogColor = {0, 1, 0};
    environment->fogStart = 20;
    environment->fogEnd = 50;
    Graphics::Quality()->antiAliasing = 4;
    const float sunlit = 0.2f + 0.8f * 0.707f;

    Draw();
    EXPECT_THAT(At({0, 50, 100}), IsColor({0.4f, 0.6f, 1}));
    EXPECT_THAT(At({2, 0, 0}), IsColor(Color::White() * 0.2f));
    EXPECT_THAT(At({2, 0, -2}), IsColor(Color::White() * sunlit));
    EXPECT_THAT(At({30, 0, 60}), IsColor({0, 1, 0}));

    Graphics::Quality()->shadows = false;
    Draw();
    EXPECT_THAT(At({2, 0, 0}), IsColor(Color::White() * sunlit));

    environment->lightmaps = {Texture::Solid({0.5f, 0.25f, 0})};
    ground->lightmapIndex = 0;
    Draw();
    EXPECT_THAT(At({2, 0, 0}), IsColor({1, 0.5f, 0}));
}

// Each fog mode veils a white wall 10 m from the eye by its own law (each is a variant of the shaders of its own).
TEST_F(Drawing, EachFogModeVeilsByItsOwnLaw) {
    mCamera->Transform()->SetPosition({0, 0, -10});
    Place(Mesh::Quad(), Paint(Color::White()), {0, 0, 0}, {20, 20, 1});
    const Ref<Environment> environment = Environment::Current();
    environment->fogColor = Color::Black();
    environment->fogStart = 5;
    environment->fogEnd = 25;
    environment->fogDensity = 0.08f;
    struct Case {
        bool fog;
        FogMode mode;
        float clarity;
    };
    for (const auto& [fog, mode, clarity] : {
             Case{false, FogMode::Linear, 1},
             Case{true, FogMode::Linear, 0.75f},
             Case{true, FogMode::Exponential, std::exp(-0.8f)},
             Case{true, FogMode::ExponentialSquared, std::exp(-0.64f)},
         }) {
        environment->fog = fog;
        environment->fogMode = mode;
        EXPECT_THAT(Center(), IsColor(Color::White() * clarity)) << static_cast<int>(mode) << " " << fog;
    }
}

// Two level squares of one mesh, their vertices mixed through it, each a sub-mesh with a material of its own. Their
// shadows are cast in one draw unless a material cuts its square out, which must then cast none.
TEST_F(Drawing, ACasterWhoseShadowFallsBesideEveryReceiverIsLeftOutOfTheShadowMap) {
    mCamera->Transform()->SetPosition({0, 3, -7});
    mCamera->Transform()->LookAt({0, 1, 0});
    Place(Mesh::Cube(), Paint(Color::White(), BuiltInShader::Lit), {0, -0.5f, 0}, {4, 1, 4});
    Place(Mesh::Sphere(), Paint({0.9f, 0.3f, 0.2f}, BuiltInShader::Lit), {0, 2, 0}, {2, 2, 2});
    Sun({45, 90, 0})->castShadows = true;
    Draw();
    const int draws = Graphics::Statistics().drawCalls;
    EXPECT_THAT(At({1.5f, 0, 0}), IsColor(Color::White() * 0.2f));

    // Behind the camera, within the shadowed area, and casting beside the ground: drawn neither in the picture nor in
    // the map. Once it stands where its shadow falls on the ground, it is drawn in both.
    const auto aside = Place(Mesh::Sphere(), Paint(Color::Red(), BuiltInShader::Lit), {0, 2, -12});
    Draw();
    EXPECT_EQ(Graphics::Statistics().drawCalls, draws);
    EXPECT_THAT(At({1.5f, 0, 0}), IsColor(Color::White() * 0.2f));
    aside->Transform()->SetPosition({-3, 2, -1.5f});
    Draw();
    EXPECT_EQ(Graphics::Statistics().drawCalls, draws + 2);
}

// A small receiver reads a small part of the map, and only that part is drawn; the shadow on it is the same as when
// a wide ground makes more of the map count.
TEST_F(Drawing, AShadowMapIsClearedAndDrawnOnlyWhereItsReceiversReadIt) {
    mCamera->Transform()->SetPosition({0, 3, -7});
    mCamera->Transform()->LookAt({0, 1, 0});
    const auto ground = Place(Mesh::Cube(), Paint(Color::White(), BuiltInShader::Lit), {0, -0.5f, 0}, {4, 1, 4});
    Place(Mesh::Sphere(), Paint({0.9f, 0.3f, 0.2f}, BuiltInShader::Lit), {0, 2, 0}, {2, 2, 2});
    Sun({45, 90, 0})->castShadows = true;
    const int size = 512 << Graphics::Quality()->shadowResolution;
    const float sunlit = 0.2f + 0.8f * 0.707f;

    Draw();
    const int small = Graphics::Statistics().shadowMapTexels;
    // The map is cleared whole, at once, rather than a quad drawn over its part.
    EXPECT_EQ(Graphics::Statistics().partClears, 0);
    EXPECT_GT(small, 0);
    EXPECT_LT(small, size * size / 10);
    EXPECT_THAT(At({1.5f, 0, 0}), IsColor(Color::White() * 0.2f));
    EXPECT_THAT(At({-1.5f, 0, -1.5f}), IsColor(Color::White() * sunlit));

    // A ground that reaches past the map reads it only under what the camera sees of it, which leaves out the part of
    // the map behind the camera and beside the view.
    ground->Transform()->SetLocalScale({200, 1, 200});
    Draw();
    const int seen = Graphics::Statistics().shadowMapTexels;
    EXPECT_GT(seen, small);
    EXPECT_LT(seen, size * size * 9 / 10);
    EXPECT_THAT(At({1.5f, 0, 0}), IsColor(Color::White() * 0.2f));
    EXPECT_THAT(At({-1.5f, 0, -1.5f}), IsColor(Color::White() * sunlit));
}

// What the camera sees of the light's box, seen along the light: all of it when the camera holds it whole, a part
// when the view ends within it, and none when the camera looks away from it.
TEST_F(Drawing, AViewSeenAlongTheLightIsThePartOfTheLightsSquareUnderIt) {
    const Matrix4x4 light = Matrix4x4::Scale(Vector3::One() / 10);  // the box of 10 m around the origin
    const auto view = [&](Vector3 from, Vector3 to, float far) {
        mCamera->Transform()->SetPosition(from);
        mCamera->Transform()->LookAt(to);
        mCamera->farClipPlane = far;
        return ViewAlongLight(mCamera->CullingMatrix(), light);
    };
    const std::optional<Rect> whole = view({0, 0, -100}, {}, 1000);
    ASSERT_TRUE(whole);
    EXPECT_NEAR(whole->x, -1, 1e-4f);
    EXPECT_NEAR(whole->XMax(), 1, 1e-4f);
    EXPECT_NEAR(whole->YMax(), 1, 1e-4f);

    // From the middle of the box towards +x: x from about 0 on, y within the view's spread, which leaves the box
    // through its far side.
    const std::optional<Rect> ahead = view({}, {1, 0, 0}, 1000);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->x, 0, 0.05f);
    EXPECT_NEAR(ahead->XMax(), 1, 1e-4f);
    EXPECT_GT(ahead->y, -0.9f);
    EXPECT_LT(ahead->y, -0.1f);

    // Looking away from the box from outside it, or with the view ending short of it.
    EXPECT_FALSE(view({0, 0, -20}, {0, 0, -30}, 1000));
    EXPECT_FALSE(view({0, 0, -30}, {}, 5));
}

TEST_F(Drawing, APartOfAModelCastsItsShadowAsItsOwnMaterialAllows) {
    mCamera->Transform()->SetPosition({0, 3, -7});
    mCamera->Transform()->LookAt({0, 1, 0});
    const auto squares = MakeShared<Mesh>();
    squares->subMeshes = {{}, {}};
    for (const Vector2 corner : {Vector2{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}) {
        for (const float x : {-1.5f, 1.5f}) {
            squares->vertices.Add({x + corner.x, 2, corner.y});
            squares->normals.Add({0, 1, 0});
        }
    }
    for (const int square : {0, 1}) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) squares->subMeshes[square].indices.Add(corner * 2 + square);
    }
    squares->Apply();
    const auto left = Paint({1, 0, 0}, BuiltInShader::Lit), right = Paint({0, 0, 1}, BuiltInShader::Lit);
    left->doubleSided = right->doubleSided = true;
    const auto model = Place(squares, left, {});
    model->SetSharedMaterials({left, right});
    Place(Mesh::Cube(), Paint(Color::White(), BuiltInShader::Lit), {0, -0.5f, 0}, {200, 1, 200});
    Sun({45, 90, 0})->castShadows = true;
    const float sunlit = 0.2f + 0.8f * 0.707f;

    // The light falls two metres to +x on its way down from the squares to the ground.
    Draw();
    EXPECT_THAT(At({-1.5f, 2, 0}), IsColor(Color{1, 0, 0} * sunlit));
    EXPECT_THAT(At({1.5f, 2, 0}), IsColor(Color{0, 0, 1} * sunlit));
    EXPECT_THAT(At({0.5f, 0, 0}), IsColor(Color::White() * 0.2f));
    EXPECT_THAT(At({3.5f, 0, 0}), IsColor(Color::White() * 0.2f));

    right->EnableKeyword("ALPHA_TEST");
    right->SetMainTexture(Texture::Solid({1, 1, 1, 0}));
    Draw();
    EXPECT_THAT(At({0.5f, 0, 0}), IsColor(Color::White() * 0.2f));
    EXPECT_THAT(At({3.5f, 0, 0}), IsColor(Color::White() * sunlit));
}

// A camera whose target holds its clear, with nothing drawn into it since, leaves the target as it is; once anything
// has drawn into it, or its clear changes, it clears it again.
TEST_F(Drawing, ACameraClearsItsTargetOnlyWhereThatChangesIt) {
    Place(Mesh::Quad(), Paint(Color::Red()), {}, {50, 50, 1});
    const auto caster = Place(Mesh::Quad(), Paint(Color::Green()), {}, {0.5f, 0.5f, 1});
    caster->Object()->SetLayer(9);
    mCamera->cullingMask = ~(1 << 9);
    const Shared<RenderTexture> target = MakeShared<RenderTexture>(32, 32, 24);
    const auto second = Spawn<Camera>();
    second->Transform()->SetPosition({0, 0, -6});
    second->cullingMask = 1 << 9;
    second->clear = CameraClear::Color;
    second->backgroundColor = Color::Blue();
    // Within a margin, as the occlusion maps' cameras draw.
    second->viewport = {0.25f, 0.25f, 0.5f, 0.5f};
    second->targetTexture = target;
    const auto frame = [&] {
        Draw();
        return std::pair(Graphics::Statistics().clears, target->ReadBack()->GetPixel(16, 16));
    };
    caster->SetEnabled(false);
    const auto [clears, blue] = frame();
    EXPECT_THAT(blue, IsColor(Color::Blue()));
    const uint64_t held = target->Changes();
    const struct {
        std::string_view what;
        bool casts;
        Color background;
        int clears;
        Color seen;
    } kFrames[] = {
        {"nothing drawn, the same clear", false, Color::Blue(), clears - 1, Color::Blue()},
        {"something drawn over it", true, Color::Blue(), clears - 1, Color::Green()},
        {"nothing drawn after it", false, Color::Blue(), clears, Color::Blue()},
        {"and again", false, Color::Blue(), clears - 1, Color::Blue()},
        {"another colour", false, Color::Yellow(), clears, Color::Yellow()},
    };
    for (const auto& f : kFrames) {
        caster->SetEnabled(f.casts);
        second->backgroundColor = f.background;
        const auto [cleared, seen] = frame();
        EXPECT_EQ(cleared, f.clears) << f.what;
        EXPECT_THAT(seen, IsColor(f.seen)) << f.what;
    }
    EXPECT_NE(target->Changes(), held);
}

TEST_F(Drawing, ACameraClearsAndDrawsOnlyItsDrawnPartAndTheRestOfItsTargetKeepsWhatItHeld) {
    Place(Mesh::Quad(), Paint(Color::Red()), {}, {50, 50, 1});
    const Shared<RenderTexture> target = MakeShared<RenderTexture>(64, 32, 24);
    mCamera->targetTexture = target;
    mCamera->clear = CameraClear::Color;
    mCamera->backgroundColor = Color::Blue();
    Graphics::Clear(target, Color::Green());
    // From a quarter across to the middle, and over the lower half; edges between pixels round outward.
    mCamera->SetDrawnRect({0.25f, 0, 0.26f, 0.5f});
    mCamera->Render();
    Shared<Texture> picture = target->ReadBack();
    const struct {
        int x, y;
        Color color;
    } kPixels[] = {{16, 0, Color::Red()},   {32, 15, Color::Red()},   {15, 0, Color::Green()},
                   {33, 8, Color::Green()}, {20, 16, Color::Green()}, {63, 31, Color::Green()}};
    for (const auto& [x, y, color] : kPixels) EXPECT_THAT(picture->GetPixel(x, y), IsColor(color)) << x << ", " << y;

    // The clear alone keeps to it too, until it is reset.
    mCamera->cullingMask = 0;
    Graphics::Clear(target, Color::Green());
    mCamera->SetDrawnRect({0, 0.5f, 1, 0.5f});
    mCamera->Render();
    picture = target->ReadBack();
    EXPECT_THAT(picture->GetPixel(5, 20), IsColor(Color::Blue()));
    EXPECT_THAT(picture->GetPixel(5, 10), IsColor(Color::Green()));
    mCamera->ResetDrawnRect();
    mCamera->Render();
    EXPECT_THAT(target->ReadBack()->GetPixel(5, 10), IsColor(Color::Blue()));
}

TEST_F(Drawing, ImageEffectsChainAndAReplacementShaderPicksByTag) {
    struct Tint : ImageEffect {
        void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override {
            Graphics::Blit(source, destination, Paint({0.5f, 1, 1}));
        }
    };
    Place(Mesh::Quad(), Paint(Color::White()), {0, 2, 0});
    mCamera->Object()->AddComponent<Tint>();
    mCamera->Object()->AddComponent<Tint>();
    Draw();
    EXPECT_THAT(At({0, 2, 0}), IsColor({0.25f, 1, 1}));

    Place(Mesh::Quad(), Paint(Color::White(), BuiltInShader::Line), {});
    mCamera->targetTexture = MakeShared<RenderTexture>(64, 64);
    mCamera->RenderWithShader(FlatShader("#pragma tag RenderType Opaque", {"#pragma pass\n#define PAINT vec4(0.5)"}),
                              "RenderType");
    mPicture = mCamera->targetTexture->ReadBack();
    EXPECT_THAT(At({0, 2, 0}), IsColor(Color::Gray()));
    EXPECT_THAT(At({}), IsColor(kBackground));
}

// A shader that names WHITE_MAIN_TEX has it on where its "_MainTex" would read the engine's white, so that it may leave
// that read out; a texture of the draw's own, from its material or its property block, turns it off.
TEST_F(Drawing, WhiteMainTexIsOnOnlyWhereTheMainTextureWouldReadTheEnginesWhite) {
    const Shared<Shader> shader = Shader::Parse(
        "#pragma shader WhiteProbe\n#pragma property _MainTex texture\n#pragma pass\n"
        "#ifdef VERTEX\nvoid main() { gl_Position = ClipPosition(WorldPosition()); }\n#else\n"
        "uniform sampler2D _MainTex;\n#ifdef WHITE_MAIN_TEX\nvoid main() { oColor = vec4(1, 0, 0, 1); }\n#else\n"
        "void main() { oColor = texture(_MainTex, vec2(0.5)); }\n#endif\n#endif\n",
        "shaders/white_probe.glsl");
    const auto renderer = Place(Mesh::Quad(), MakeShared<Material>(shader), {}, {2, 2, 1});
    const Shared<Texture> blue = Texture::Solid(Color::Blue()), white = Texture::Solid(Color::White());
    const struct {
        std::string_view what;
        Shared<Texture> ofMaterial, ofBlock;
        Color seen;
    } cases[] = {
        {"no texture", nullptr, nullptr, Color::Red()},
        {"the engine's white", Texture::White(), nullptr, Color::Red()},
        {"the material's own", blue, nullptr, Color::Blue()},
        {"a white of its own", white, nullptr, Color::White()},
        {"the property block's", nullptr, blue, Color::Blue()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // A texture set in the block, even none, hides the material's.
        const auto material = MakeShared<Material>(shader);
        if (test.ofMaterial) material->SetTexture("_MainTex", test.ofMaterial);
        renderer->SetSharedMaterial(material);
        ShaderValues block;
        if (test.ofBlock) block.SetTexture("_MainTex", test.ofBlock);
        renderer->SetPropertyBlock(block);
        EXPECT_THAT(Center(), IsColor(test.seen));
    }
}

// The screen is cleared to black for each frame, but only once something draws into it: a camera that clears all of
// it, or an effect that paints over all of it, takes that clear's place.
TEST_F(Drawing, TheScreensClearWaitsForTheFirstDrawIntoItAndGivesWayToOneThatCoversItWhole) {
    // A copy that tints, whose every pixel is drawn, as a post-processing pass's is.
    struct Tint : ImageEffect {
        void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override {
            static const Shared<Shader> shader = Shader::Parse(
                "#pragma shader Tint\n#pragma pass\n#pragma cull Off\n#pragma zwrite Off\nVARYING vec2 vUv;\n"
                "#ifdef VERTEX\nvoid main() { vUv = aUv; gl_Position = ClipPosition(WorldPosition()); }\n#else\n"
                "uniform sampler2D _MainTex;\nvoid main() { oColor = texture(_MainTex, vUv) * vec4(0.5, 1, 1, 1); }\n"
                "#endif\n",
                "shaders/tint.glsl");
            Graphics::Blit(source, destination, MakeShared<Material>(shader));
        }
    };
    Place(Mesh::Quad(), Paint(Color::White()), {}, {2, 2, 1});
    Place(Mesh::Quad(), Paint(Color::Green()), {1, 0, -1}, {0.5f, 0.5f, 1})->Object()->SetLayer(9);
    mCamera->cullingMask = ~(1 << 9);
    const auto second = Spawn<Camera>();
    second->Transform()->SetPosition({0, 0, -6});
    second->cullingMask = 1 << 9;
    second->depth = 1;
    second->clear = CameraClear::Depth;
    second->SetEnabled(false);
    const Ref<Tint> tint = mCamera->Object()->AddComponent<Tint>();
    tint->SetEnabled(false);

    // The viewports, and white through the tint, which also scales any colour by it.
    const Rect whole{0, 0, 1, 1}, part{0.25f, 0, 0.75f, 1};
    const Color tintedWhite{0.5f, 1, 1};
    const struct {
        std::string_view what;
        CameraClear clear;
        Rect viewport;
        bool tinted, second;
        int clears;
        Color centre, corner;
    } kCases[] = {
        {"a camera clears the whole screen", CameraClear::Color, whole, false, false, 1, Color::White(), kBackground},
        {"an effect paints over it, a camera after it clears its depth", CameraClear::Color, whole, true, true, 2,
         tintedWhite, kBackground * tintedWhite},
        {"a camera clears a part", CameraClear::Color, part, false, false, 2, Color::White(), Color::Black()},
        {"a camera clears nothing", CameraClear::Nothing, whole, false, false, 1, Color::White(), Color::Black()},
        {"an effect over a camera that clears only the depth", CameraClear::Depth, whole, true, false, 3, tintedWhite,
         Color::Black()},
    };
    for (const auto& c : kCases) {
        mCamera->clear = c.clear;
        mCamera->viewport = c.viewport;
        tint->SetEnabled(c.tinted);
        second->SetEnabled(c.second);
        Draw();
        EXPECT_EQ(Graphics::Statistics().clears, c.clears) << c.what;
        EXPECT_THAT(At({}), IsColor(c.centre)) << c.what;
        EXPECT_THAT(mPicture->GetPixel(1, 1), IsColor(c.corner)) << c.what;
        if (c.second) {
            EXPECT_THAT(At({1, 0, -1}), IsColor(Color::Green())) << c.what;
        }
    }
}

TEST_F(Drawing, BatchesAreClippedMaskedAndOrderedOverThePicture) {
    const auto box = [](Rect area, Color color) {
        const auto mesh = Mesh::Quad()->Clone();
        for (int index = 0; index < 4; ++index) {
            const Vector2 corner = area.Min() + Vector2::Scale(mesh->uv[index], area.Size());
            mesh->vertices[index] = {corner.x, corner.y, 0};
        }
        return Batch{.mesh = mesh, .texture = Texture::Solid(color)};
    };
    const auto masked = [](Batch batch, StencilUse use, int depth) {
        batch.stencil = use;
        batch.stencilDepth = depth;
        return batch;
    };
    BatchGroup top, below;
    top.sortingOrder = 1;
    top.toWorld = Matrix4x4::Translate({100, 0, 0});
    top.batches = {box({0, 0, 100, 100}, Color::Blue())};
    top.batches[0].clip = Rect{0, 0, 10, 100};
    const Batch mask = box({50, 50, 100, 100}, Color::White());
    below.batches = {
        masked(mask, StencilUse::Push, 0), masked(box({0, 0, 120, 120}, Color::Red()), StencilUse::Inside, 1),
        masked(mask, StencilUse::Pop, 1), masked(box({0, 0, 320, 180}, Color::Green()), StencilUse::Inside, 1)};
    Draw();
    EXPECT_THAT(mPicture->GetPixel(49, 60), IsColor(kBackground));
    EXPECT_THAT(mPicture->GetPixel(50, 60), IsColor(Color::Red()));
    EXPECT_THAT(mPicture->GetPixel(109, 60), IsColor(Color::Blue()));
    EXPECT_THAT(mPicture->GetPixel(110, 60), IsColor(Color::Red()));
    EXPECT_THAT(mPicture->GetPixel(140, 140), IsColor(kBackground));

    // In the world, a wall hides it.
    below.visible = false;
    top.batches = {box({-1, -1, 2, 2}, Color::Blue())};
    top.toWorld = {};
    top.space = BatchGroup::Space::World;
    EXPECT_THAT(Center(), IsColor(Color::Blue()));
    Place(Mesh::Quad(), Paint(Color::Red()), {0, 0, -1});
    Screen::SetResolution(160, 90);
    EXPECT_THAT(Center(), IsColor(Color::Red()));
    EXPECT_EQ(mPicture->Width(), 160);
}

TEST_F(Drawing, LinesTrailsAndParticlesShowWhereTheyAre) {
    const auto line = Spawn<LineRenderer>();
    line->SetSharedMaterial(Paint(Color::Green(), BuiltInShader::Line));
    line->positions = {{-5, 2, 0}, {-3, 3, 0}, {-3, 3, 0}, {-1, 2, 0}};
    line->width = 0.2f;

    const auto trail = Spawn<TrailRenderer>();
    trail->SetSharedMaterial(Paint(Color::Blue(), BuiltInShader::Line));
    trail->widthCurve = AnimationCurve::Linear(0, 1, 1, 0);

    const auto fire = Spawn<ParticleSystem>();
    fire->Transform()->SetPosition({3, -1, 0});
    fire->Transform()->SetEulerAngles({-90, 0, 0});
    fire->main.startLifetime = {1};
    fire->main.startSpeed = {3, 0.5f};
    fire->main.startColor = {1, 0.4f, 0.1f};
    fire->emission.rateOverTime = {150};
    fire->shape = {.radius = 0.3f, .angle = 10};
    fire->overLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    const auto flame = Material::Create(BuiltInShader::Particles);
    flame->EnableKeyword("SOFT_DISC");
    flame->SetFloat("_Additive", 1);
    fire->Object()->AddComponent<ParticleRenderer>()->SetSharedMaterial(flame);

    for (float x = -5; x < 0; x += 0.25f) {
        trail->Transform()->SetPosition({x, -2, 0});
        Step();
    }
    Draw();
    EXPECT_THAT(At({-4, 2.5f, 0}), IsColor(Color::Green()));
    EXPECT_THAT(At({-4, 2.8f, 0}), IsColor(kBackground));
    EXPECT_THAT(At({-1, -1.7f, 0}), IsColor(Color::Blue()));
    EXPECT_THAT(At({-4, -1.7f, 0}), IsColor(kBackground));
    EXPECT_GT(At({3, -0.5f, 0}).r, 0.9f);

    trail->Clear();
    fire->Stop();
    StepSeconds(1.1);
    Draw();
    EXPECT_THAT(At({-1, -2, 0}), IsColor(kBackground));
    EXPECT_THAT(At({3, -0.5f, 0}), IsColor(kBackground));
}

// Under FADE a line or a spark covers, or adds, only "_Fade" of what it would: the effects on a faded body fade with
// it.
TEST_F(Drawing, FadedLinesAndParticlesCoverOnlyTheirShare) {
    const auto spark = Material::Create(BuiltInShader::Particles);
    spark->SetColor("_TintColor", Color::Red());
    const struct {
        Shared<Material> material;
        Color color;
    } cases[] = {{Paint(Color::Green(), BuiltInShader::Line), Color::Green()}, {spark, Color::Red()}};
    for (const auto& [material, color] : cases) {
        const auto line = Spawn<LineRenderer>();
        line->SetSharedMaterial(material);
        line->positions = {{-3, 0, 0}, {3, 0, 0}};
        line->width = 1;
        for (const float fade : {1.0f, 0.5f, 0.25f}) {
            ShaderValues block;
            block.SetFloat("_Fade", fade);
            if (fade < 1) block.EnableKeyword("FADE");
            line->SetPropertyBlock(block);
            Draw();
            EXPECT_THAT(At({0, 0, 0}), IsColor(Color::Lerp(kBackground, color, fade))) << fade;
        }
        SceneObject::DestroyImmediate(line->Object());
    }
}

// A blit of a part of its destination draws those pixels as the whole blit draws them, to the bit, and leaves the
// others as they were; a part that reaches past the destination is cut to it.
TEST_F(Drawing, APartOfABlitIsDrawnAsTheWholeBlitDrawsItAndTheRestKeepsWhatItHeld) {
    const auto blitting = [](std::string_view name, std::string_view paint) {
        return MakeShared<Material>(Shader::Parse(
            "#pragma shader " + std::string(name) +
                "\n#pragma property _MainTex texture\n#pragma pass\n#pragma ztest Always\n#pragma zwrite Off\n"
                "VARYING vec2 vUv;\n#ifdef VERTEX\nvoid main() { vUv = aUv; gl_Position = "
                "ClipPosition(WorldPosition()); }\n"
                "#else\nuniform sampler2D _MainTex;\nvoid main() { oColor = " +
                std::string(paint) + "; }\n#endif\n",
            "shaders/blitting.glsl"));
    };
    const auto source = MakeShared<RenderTexture>(64, 64, 0);
    Graphics::Blit(Texture::White(), source, blitting("Gradient", "vec4(vUv, fract(vUv.x * 7.0 + vUv.y * 3.0), 1.0)"));
    // Filtered reads off the pixel's own place, as a blur takes them.
    const Shared<Material> blur = blitting(
        "Offset",
        "texture(_MainTex, vUv + vec2(0.013, -0.021)) * 0.5 + texture(_MainTex, vUv - vec2(0.007, 0.011)) * 0.5");
    const auto whole = MakeShared<RenderTexture>(64, 64, 0), parts = MakeShared<RenderTexture>(64, 64, 0);
    Graphics::Blit(source, whole, blur);
    Graphics::Clear(parts, Color::Red());
    const Rect inside{10, 20, 17, 9}, pastTheEdge{50, -5, 30, 12};
    Graphics::BlitPart(source, parts, blur, -1, inside);
    Graphics::BlitPart(source, parts, blur, -1, pastTheEdge);

    const Shared<Texture> expected = whole->ReadBack(), seen = parts->ReadBack();
    int drawn = 0, kept = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto within = [&](const Rect& part) {
                return x >= part.x && x < part.XMax() && y >= part.y && y < part.YMax();
            };
            const size_t at = (static_cast<size_t>(y) * 64 + x) * 4;
            const ByteView pixel = seen->Pixels().subspan(at, 4);
            if (within(inside) || within(pastTheEdge)) {
                ++drawn;
                ASSERT_TRUE(std::ranges::equal(pixel, expected->Pixels().subspan(at, 4))) << x << ", " << y;
            } else {
                ++kept;
                ASSERT_THAT(seen->GetPixel(x, y), IsColor(Color::Red())) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(drawn, 17 * 9 + 14 * 7);
    EXPECT_EQ(kept, 64 * 64 - drawn);
}

// Where the drawing threads need it, a change of the framebuffer drawn into first waits for all the drawing before it:
// binding the same one again does not, nor does a target freed and made again under its name escape it.
TEST_F(Drawing, OnlyAChangeOfTheDrawnFramebufferWaitsForTheDrawingBeforeIt) {
    Gpu& gpu = *Gpu::Current();
    const bool decided = gpu.FinishesBetweenTargets();
    gpu.SetFinishesBetweenTargets(true);
    RenderTexture first(8, 8), second(8, 8);
    const Rect whole{0, 0, 8, 8};
    gpu.SetTarget(first, whole);
    const uint64_t start = gpu.Finishes();
    gpu.SetTarget(first, whole);
    gpu.Clear(Color::Red(), true);
    EXPECT_EQ(gpu.Finishes(), start);
    gpu.SetTarget(second, whole);
    EXPECT_EQ(gpu.Finishes(), start + 1);
    std::vector<uint8_t> rgba(8 * 8 * 4);
    gpu.Read(first, rgba);
    EXPECT_EQ(gpu.Finishes(), start + 2);
    first.Release();
    gpu.SetTarget(first, whole);
    EXPECT_EQ(gpu.Finishes(), start + 3);
    gpu.Show(first, 8, 8);
    EXPECT_EQ(gpu.Finishes(), start + 4);

    gpu.SetFinishesBetweenTargets(false);
    gpu.SetTarget(second, whole);
    EXPECT_EQ(gpu.Finishes(), start + 4);
    gpu.SetFinishesBetweenTargets(decided);
}

}  // namespace
}  // namespace kage
