/*
 * Opens bundles of inline files and checks how prefabs, materials, data assets, texts and scenes
 * are built from them. A load goes from a name or path to a file, from its JSON to objects, and
 * from there to whatever other files it refers to, which may lie in another open bundle. Failures
 * show as a null result or a failed request, so the tests look at the captured log as well to see
 * what was reported and how often.
 */
#include "engine/assets/asset_fixture.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/text_asset.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace kage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Templates = AssetTest;

TEST_F(Templates, FillComponentsAndReferencesThatACopyRemaps) {
    // The panel finds its sprite in this second bundle, through a path written in other letter
    // case. The settings file beside the image supplies the border and the wrap mode.
    const auto art = Open({{"Textures/Frame.png", Png(8, 4)},
                           {"Textures/Frame.png.settings", R"({"border": [1, 2, 3, 4], "wrap": "Clamp"})"}});
    const auto bundle = Open({{"Prefab/Panel.prefab", R"({
        "layer": "UI", "rotation": [0, 90, 0],
        "components": [{"class": "Button", "targetGraphic": "Top/Icon"}],
        "children": [{"name": "Top", "active": false, "children": [{"name": "Icon", "position": [1, 2, 3],
            "components": [{"class": "Image", "sprite": "textures/frame.png", "color": "#ff000080", "type": "Sliced"}]}]}]
    })"}});

    const auto original = bundle->Load("PANEL").As<Ref<SceneObject>>();
    ASSERT_TRUE(original) << mLog.Errors()[0];
    // What the bundle hands out is the template itself, kept dormant; only copies of it come to
    // life.
    EXPECT_TRUE(original->IsDormant());
    EXPECT_EQ(bundle->Load("prefab/panel.prefab"), Any(original));

    const Ref<SceneObject> copy = SceneObject::Instantiate(original);
    const Ref<Image> icon = copy->Transform()->Find("Top/Icon")->GetComponent<Image>();
    EXPECT_EQ(copy->Name(), "Panel(Clone)");
    EXPECT_EQ(copy->Transform()->Forward(), Vector3::Right());
    // The copy's button must point at the copy's own icon, not at the one in the template. The
    // path "Top/Icon" counts from the object that has the button.
    EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic, icon);
    // The icon is off only because its parent Top is inactive.
    EXPECT_FALSE(icon->IsActiveAndEnabled());
    // The layer is given at the root alone, and the children take it over.
    EXPECT_EQ(icon->Object()->Layer(), Layers::kUI);
    EXPECT_EQ(icon->Transform()->LocalPosition(), (Vector3{1, 2, 3}));
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(icon->Color(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(icon->Type(), ImageType::Sliced);
    EXPECT_EQ(icon->Sprite(), art->LoadSprite("Frame"));
    EXPECT_EQ(icon->Sprite()->border, (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(icon->Sprite()->texture->wrap, TextureWrap::Clamp);
}

TEST_F(Templates, BuildOnOthersWithoutChangingThem) {
    // Chest uses Box twice, as its own base and as a child. The edits to "Lid" apply to the base
    // alone, while layer 9 reaches the child's lid as well.
    const auto bundle = Open({
        {"Stone.mat", R"({"queue": 2100, "keywords": ["WET"], "properties": {"_Color": "#00ff00", "_Gloss": 0.5}})"},
        {"Box.prefab", R"({"children": [{"name": "Lid", "components": [{"class": "MeshRenderer", "mesh": "Cube"}]}]})"},
        {"Chest.prefab",
         R"({"template": "Box.prefab", "layer": 9, "children": [{"template": "Box.prefab"}], "edits": {"Lid": {
            "scale": [2, 2, 2], "components": [{"class": "MeshRenderer", "sharedMaterials": ["Stone.mat"]}]}}})"},
    });
    const auto chest = bundle->Load("Chest").As<Ref<SceneObject>>();
    ASSERT_TRUE(chest) << mLog.Errors()[0];
    EXPECT_EQ(chest->Name(), "Chest");
    // The child gives no name, so it is called Box after its template.
    EXPECT_EQ(chest->Transform()->Find("Box/Lid")->Object()->Layer(), 9);

    const auto renderers = chest->Transform()->Find("Lid")->Object()->GetComponents<MeshRenderer>();
    // The edit names a class that the lid already has, so it changes that renderer and adds no
    // second one. The cube mesh, which the edit does not mention, stays.
    ASSERT_EQ(renderers.Count(), 1);
    EXPECT_EQ(renderers[0]->mesh, Mesh::Cube());
    const Shared<Material> stone = renderers[0]->SharedMaterials()[0];
    EXPECT_EQ(stone->MainColor(), Color::Green());
    EXPECT_EQ(stone->GetFloat("_Gloss"), 0.5f);
    EXPECT_EQ(stone->Queue(), 2100);
    EXPECT_TRUE(stone->IsKeywordEnabled("WET"));
    // The edit doubled the lid's scale in the chest; the template must still have the old one.
    EXPECT_EQ(bundle->Load("Box").As<Ref<SceneObject>>()->Transform()->Find("Lid")->LocalScale(), Vector3::One());
}

TEST_F(Templates, ThatAreWrongGiveOneErrorNamingTheFileAndThePlace) {
    // Each text is put into the child "Arm", so the place in the message is Bad/Arm. The path
    // "../Nowhere" leads to the parent and a child it lacks, whereas "/" finds the root, which
    // exists but has no Graphic.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": [{"class": "Imago"}])", "\"Imago\" is no class of component"},
        {R"("components": [{"class": "Vector3"}])", "\"Vector3\" is no class of component"},
        {R"("components": [{"class": "Image", "colour": 1}])", "Image.colour"},
        {R"("components": [{"class": "Image", "fillAmount": "much"}])", "Image.FillAmount"},
        {R"("components": [{"class": "Image", "sprite": "Gone.png"}])", "no file \"Gone.png\""},
        {R"("components": [{"class": "Image", "sprite": "Notes.txt"}])", "\"Notes.txt\" is no Sprite"},
        {R"("components": [{"class": "Image", "sprite": "Torn.png"}])", "Torn.png: the file is damaged"},
        {R"("components": [{"class": "Button", "targetGraphic": "../Nowhere"}])", "no object \"../Nowhere\""},
        {R"("components": [{"class": "Button", "targetGraphic": "/"}])", "has no Graphic"},
        {R"("layer": "Clouds")", "no layer"},
        {R"("postion": [0, 0, 0])", "\"postion\" is none of"},
        {R"("edits": {"Leg": {}})", "no object \"Leg\""},
    };
    for (const auto& [members, complaint] : cases) {
        mLog.Clear();
        // Notes.txt loads well but as the wrong kind of asset. Torn.png keeps 20 bytes, which ends
        // inside the PNG header chunk.
        const auto bundle = Open({{"UI/Bad.prefab", R"({"children": [{"name": "Arm", )" + members + "}]}"},
                                  {"Notes.txt", ""},
                                  {"Torn.png", Png(4, 4).substr(0, 20)}});
        EXPECT_TRUE(bundle->Load("Bad").IsNull());
        EXPECT_THAT(mLog.Errors(),
                    ElementsAre(AllOf(HasSubstr("test.bundle: UI/Bad.prefab: Bad/Arm: "), HasSubstr(complaint))));
    }
}

TEST_F(Templates, MayReferToButNotContainThemselves) {
    const auto bundle = Open({
        {"A.prefab", R"({"components": [{"class": "Image"}, {"class": "Button", "targetGraphic": "B.prefab"}]})"},
        {"B.prefab", R"({"components": [{"class": "Image"}, {"class": "Button", "targetGraphic": "A.prefab"}]})"},
        {"Loop.prefab", R"({"children": [{"template": "Loop.prefab"}]})"},
    });
    const auto a = bundle->Load("A").As<Ref<SceneObject>>();
    // From A through B's button and back to the same A: a reference may close a circle, because it
    // needs the object and no copy of it.
    EXPECT_EQ(a->GetComponent<Button>()->targetGraphic->GetComponent<Button>()->targetGraphic->Object(), a);
    // To contain itself the prefab would have to be built without end, so the load gives up. The
    // one error also shows that A and B caused none.
    EXPECT_TRUE(bundle->Load("Loop").IsNull());
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("depends on itself")));
}

using Bundles = AssetTest;

TEST_F(Bundles, LoadAnyClassWithSavedMembersAsData) {
    const auto bundle =
        Open({{"Area.asset", R"({"class": "Bounds", "center": [1, 2, 3]})"}, {"Odd.asset", R"({"class": "Image"})"}});
    // Bounds is no component, so it comes as a plain shared object filled from the members.
    EXPECT_EQ(bundle->Load("Area").As<Shared<Bounds>>()->center, (Vector3{1, 2, 3}));
    EXPECT_TRUE(bundle->Load("Odd").IsNull());
    EXPECT_TRUE(bundle->Load("Missing").IsNull());
    // Two loads came back null, but only one error was logged.
    EXPECT_EQ(mLog.Errors().size(), 1u);
}

TEST_F(Bundles, ReleaseOnlyWhatNothingHolds) {
    const auto art = Open({{"Moss.png", Png(2, 2)}});
    const auto bundle = Open({{"Wall.mat", R"({"properties": {"_MainTex": "Moss.png"}})"}});
    Shared<Material> wall = bundle->Load("Wall").As<Shared<Material>>();
    // A weak pointer, as a shared one would itself keep the texture alive and spoil the test.
    const std::weak_ptr<Texture> moss = wall->MainTexture().Pointer();

    // The test still holds the material, and the material holds the texture, so neither may go.
    // Loading again must give the same objects and no second set.
    BundleFile::ReleaseUnused();
    EXPECT_EQ(bundle->Load("Wall"), Any(wall));
    EXPECT_EQ(art->LoadSprite("Moss")->texture, wall->MainTexture());

    wall = nullptr;
    // With the last outside holder gone, the material and the texture it used both go, and the
    // load below builds them anew.
    BundleFile::ReleaseUnused();
    EXPECT_TRUE(moss.expired());
    EXPECT_TRUE(bundle->Load("Wall").As<Shared<Material>>()->MainTexture());
}

TEST_F(Bundles, SpreadLargeRequestsOverFrames) {
    // A is 2 MiB, enough to use up a frame's share of loading. B has to wait for the next step
    // although it is a single byte.
    const auto bundle = Open({{"A.txt", std::string(2 << 20, 'a')}, {"B.txt", "b"}});
    const auto first = BundleFile::LoadAsync(bundle, "A"), second = BundleFile::LoadAsync(bundle, "B", true);
    EXPECT_FALSE(first->IsDone());
    Step();
    EXPECT_TRUE(first->Result().Is<Shared<TextAsset>>());
    EXPECT_FALSE(second->IsDone());
    Step();
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(second->Result().IsNull());
}

using BuiltIn = AssetTest;

TEST_F(BuiltIn, AssetsAreFoundByTheirWholePath) {
    BuiltInAssets::UseFiles(
        ToFiles({{"Local/en/InitString.xml", "\xEF\xBB\xBFhello"}, {"Local/th/InitString.xml", "other"}}));
    EXPECT_EQ(BuiltInAssets::Load<TextAsset>("local/EN/InitString")->Text(), "hello");
    EXPECT_TRUE(BuiltInAssets::Load("Local/fr/InitString").IsNull());
    // Unlike a bundle, which finds "PANEL" by the bare name, this needs the folders too. Here two
    // languages share one file name.
    EXPECT_TRUE(BuiltInAssets::Load("InitString").IsNull());
}

TEST_F(BuiltIn, AFailedSceneLeavesTheOldOneInPlace) {
    BuiltInAssets::UseFiles(ToFiles({
        {"scenes/Start.scene", R"({"children": [
            {"name": "Menu", "components": [{"class": "Button", "targetGraphic": "/Art"}]},
            {"name": "Art", "components": [{"class": "Image"}]}]})"},
        {"scenes/Bad.scene", R"({"children": [{"name": "Half"}, {"layer": 99}]})"},
    }));
    BuiltInAssets::LoadScene("Start");
    Step();
    ASSERT_THAT(mLog.Errors(), IsEmpty());
    EXPECT_EQ(Scenes::Roots("Start").Count(), 2);
    EXPECT_EQ(SceneObject::Find("/Menu")->GetComponent<Button>()->targetGraphic->Object(), SceneObject::Find("/Art"));

    // Both requests wait for the step, and their errors come in the order of the calls.
    const auto damaged = BuiltInAssets::LoadScene("Bad"), missing = BuiltInAssets::LoadScene("Nowhere");
    Step();
    EXPECT_TRUE(damaged->Failed() && missing->Failed());
    // Neither failure may unload the running scene, so Start is still the active one.
    EXPECT_EQ(Scenes::ActiveName(), "Start");
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("scenes/Bad.scene"), HasSubstr("scenes/Nowhere.scene")));
}

}  // namespace
}  // namespace kage
