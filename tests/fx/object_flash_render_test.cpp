// The hit flash drawn for real, with the rim shader that the sample ships.
#include "base/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fx/object_flash.h"
#include "support/base/folders.h"
#include "support/base/log_capture.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

// Draws a sphere with ObjectFlash on it and compares the brightness of the picture's middle
// before, during and after a flash. The constructor registers the sample's rim shader before it
// adds the flash component, and the second test registers a broken one and makes the component
// anew.
class ObjectFlashDrawing : public RenderTest {
protected:
    ObjectFlashDrawing() {
        const std::optional<std::string> source = ReadTextFile(SourceFolder() / "sample/shaders/TransparentRim.shader");
        const Shared<Shader> rim = Shader::Parse(*source, "TransparentRim.shader");
        // Checked here so that a shader that does not compile is not mistaken for a flash that
        // does not glow.
        rim->RequireCompiles();
        Shader::Register(rim);

        mCamera->Transform()->SetPosition({0, 0, -4});
        mCamera->backgroundColor = {0, 0, 0, 1};
        mCamera->clear = CameraClear::Color;
        const Shared<Material> skin = Material::Create("Kage/Unlit");
        // The channels sum to 0.9 of a possible 3, which leaves room for the flash to add more
        // than 0.3.
        skin->SetMainColor({0.3f, 0.3f, 0.3f, 1});
        mBody->mesh = Mesh::Sphere();
        mBody->SetSharedMaterial(skin);
        mFlash = mBody->Object()->AddComponent<ObjectFlash>();
    }

    float Brightness() {
        const Shared<Texture> picture = Shoot();
        const Color middle = picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
        return middle.r + middle.g + middle.b;
    }

    Ref<Camera> mCamera = Spawn<Camera>("Camera");
    Ref<MeshRenderer> mBody = Spawn<MeshRenderer>("Body");
    Ref<ObjectFlash> mFlash;
};

TEST_F(ObjectFlashDrawing, AHitModelGlowsAndThenLooksAsItDidBefore) {
    const float plain = Brightness();
    mFlash->ResetTime();
    const float lit = Brightness();
    EXPECT_GT(lit, plain + 0.3f);
    // Longer than the flash lasts, so the next picture shows the model at rest.
    StepSeconds(0.4);
    EXPECT_NEAR(Brightness(), plain, 0.02f);
}

// A rim shader that does not compile is told of, and the model keeps its own look and materials.
TEST_F(ObjectFlashDrawing, ARimShaderThatDoesNotCompileLeavesTheModelAsItIs) {
    Shader::Register(Shader::Parse(
        "#pragma shader \"Effect/TransparentRim\"\n#pragma pass\nvoid main() { nonsense; }\n", "Broken.shader"));
    // Removed at once, so that the body never carries two flashes and the new one meets the broken
    // shader from its start.
    SceneObject::DestroyImmediate(mFlash);
    mFlash = mBody->Object()->AddComponent<ObjectFlash>();
    const LogCapture log;
    const float plain = Brightness();
    size_t told = 0;
    for (int time = 0; time < 2; ++time) {
        mFlash->ResetTime();
        EXPECT_EQ(mBody->SharedMaterials().Count(), 1) << time;
        EXPECT_NEAR(Brightness(), plain, 0.02f) << time;
        StepSeconds(0.4);
        // Equal numbers after the first and the second flash mean that the second reported nothing
        // new, however many errors the first one gave.
        if (time == 0) told = log.Errors().size();
    }
    EXPECT_EQ(log.Errors().size(), told) << testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace kage
