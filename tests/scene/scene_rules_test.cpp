// Streaming, ground types, quality and map markers.
#include "common/client_event_define.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "net/transport/var_list.h"
#include "scene/dec_data_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/map_data_provider.h"
#include "scene/quality_config.h"
#include "scene/quality_culling.h"
#include "scene/scene_object_manager.h"
#include "scene/switch_scene_manager.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

using SceneRules = AppTest;

TEST_F(SceneRules, ProductsGoInBatchesOfNineteenThenTwenty) {
    // An empty list still makes one batch, an empty string, and not an empty result.
    EXPECT_EQ(ProductBatches({}), List<std::string>{""});
    const auto batches = ProductBatches(List<std::string>::Filled(45, "p"));
    ASSERT_EQ(batches.Count(), 3);
    // The 45 products fall into 19, 20 and 6. A full batch keeps a separator after its last
    // product, so 19 names of one letter make 38 characters, while the last batch ends without
    // one.
    EXPECT_EQ(batches[0].size(), 19u * 2);
    EXPECT_EQ(batches[1].size(), 20u * 2);
    EXPECT_EQ(batches[2], "p;p;p;p;p;p");
}

TEST_F(SceneRules, TheTreeSplitsWhileBothHalvesAreFiftyLong) {
    // A cell is halved both ways as long as both its sides are long enough: 50 is still split, 30
    // no longer. So 400 goes to 200, 100, 50 and 25, while 2000 by 100 stops after two halvings at
    // 500 by 25, its short side being used up.
    const std::pair<Vector2, Vector2> cases[] = {
        {{400, 400}, {25, 25}}, {{2000, 100}, {500, 25}}, {{60, 60}, {30, 30}}};
    for (const auto& [scene, cell] : cases) {
        const auto root = MakeShared<UQtNode>(Rect{0, 0, scene.x, scene.y});
        UQtAlgo::BuildRecursively(*root);
        // The point lies on the border between the first two cells and belongs to the one that
        // starts there.
        EXPECT_EQ(UQtAlgo::FindLeafRecursively(root, {cell.x, 0})->Bound(), (Rect{cell.x, 0, cell.x, cell.y}));
    }
}

TEST_F(SceneRules, ASharedCloneLivesUntilItsLastUserHasGone) {
    const auto scene = MakeShared<SceneObjectDataStruct>();
    scene->Bound = {0, 0, 800, 800};
    // The first lies in four cells, each of which swaps it out.
    scene->SceneAllObjData = {
        {"tree", {5, 5, 5}, {25, 0, 25}}, {"tree", {1, 1, 1}, {110, 0, 10}}, {"far", {1, 1, 1}, {790, 0, 790}}};
    const auto streaming = SceneObjectManager::Instance();
    List<std::string> requests;
    // The asset is handed over inside the request itself, so loading takes no frames of its own
    // here.
    streaming->ReqLoadAsset = [&](const std::string& path, const List<Any>&) {
        requests.Add(path);
        streaming->LoadSceneObjCompleted(SceneObject::CreateDormant(path), path);
    };
    streaming->Init(scene);
    const auto treeIsShownFrom = [&](float x) {
        // Forty updates from one spot let loading and swapping out settle before the look.
        for (int frame = 0; frame < 40; ++frame) {
            streaming->OnUpdate({x, 0, 10});
            Step();
        }
        return SceneObject::Find("tree(Clone)") != nullptr;
    };
    EXPECT_TRUE(treeIsShownFrom(30));
    EXPECT_TRUE(treeIsShownFrom(-50));
    EXPECT_TRUE(treeIsShownFrom(260));
    EXPECT_FALSE(treeIsShownFrom(400));
    // The tree stood at 260 when the viewer came from nearby but does not when he comes back from
    // 400. It is let go farther out than it is taken in, so small moves about one border do not
    // load and drop it in turn.
    EXPECT_FALSE(treeIsShownFrom(260));
    // Both trees share a path and one request serves them, while "far" was not come near.
    EXPECT_EQ(requests, List<std::string>{"tree"});
    streaming->Destroy();
}

TEST_F(SceneRules, VolumesOverrideTheGridAndItsSurplusIsIgnored) {
    // With cells of 2, a ground of 4 by 4 has two columns along x and two rows along z, centred on
    // the origin. The 9s lie beyond them and must not come back.
    const auto grid = MakeShared<SceneDecData>(SceneDecData{4, 4, 2, 0, {{{255, 4, 9}}, {{6}}, {{9, 9}}}});
    const auto ground = DecDataManager::Instance();
    ground->Init(grid);
    // Position (-0.5, -1) is column 0, row 0 and reads 255; (-2, 1) is column 0, row 1 and reads
    // 4; (0, -1) is column 1, row 0 and reads 6. A cell without an entry, the far edges at 2 and a
    // huge x read 0.
    const std::pair<Vector3, int> cases[] = {{{-0.5f, 0, -1}, 255}, {{-2, 0, 1}, 4}, {{0, 0, -1}, 6},   {{1, 0, 1}, 0},
                                             {{2, 0, 0}, 0},        {{-1, 0, 2}, 0}, {{1e30f, 0, 0}, 0}};
    for (const auto& [position, type] : cases) EXPECT_EQ(ground->GetGridDec(position), type);
    Spawn<BoxCollider>()->Object()->AddComponent<DecDataGrid>();
    // The grid reads 0 at the origin, so Water comes from the volume. The DecDataNone volume added
    // next wins over this one at the same spot.
    EXPECT_EQ(ground->GetGridDec({}), GroundType::Water);
    Spawn<BoxCollider>()->Object()->AddComponent<DecDataNone>();
    EXPECT_EQ(ground->GetGridDec({}), GroundType::Nothing);
    // A cell size of zero must not be divided by: the place that gave 255 now reads 0.
    grid->GridSize = 0;
    ground->Init(grid);
    EXPECT_EQ(ground->GetGridDec({-0.5f, 0, -1}), 0);
}

TEST_F(SceneRules, ADeviceIsRatedByModelThenProcessorThenFigures) {
    const LogCapture log;
    QualityConfig config;
    // The second row repeats QualityType 1 and the first one stands, as the checks on its values
    // show. A number in quotes is read as a number, and the absent HighMemory is logged by name.
    config.Read(R"({"AndroidQuality": [{"QualityType": 1, "PostEffect": true, "CameraFar": "80"}, {"QualityType": 1}],
                    "Device": [{"DeviceName": "Brick", "QualityType": 0}], "AndroidCPU": [{"CPUName": "x9", "QualityType": 1}]})",
                PlatformType_Android);
    EXPECT_TRUE(config.mQualityDic.At(1)->mPostEffect);
    EXPECT_EQ(config.mQualityDic.At(1)->mCameraFar, 80);
    EXPECT_TRUE(log.Contains("quality->HighMemory"));
    const auto android = PlatformType_Android;
    // After the platform come model, processor and three figures. The figures alone would give 2
    // for the two named devices, but "Brick" is found inside "My BRICK 2" whatever the case and
    // gives 0, ahead of the processor's 1. Without figures the editor gets 2 and iOS no level.
    const std::pair<DeviceProfile, std::optional<int>> cases[] = {{{android, "", "", 2400, 8, 3300}, 2},
                                                                  {{android, "", "", 2200, 8, 3300}, 1},
                                                                  {{android, "", "", 1800, 8, 6000}, 0},
                                                                  {{android, "My BRICK 2", "x9", 2400, 8, 3300}, 0},
                                                                  {{android, "", "Acme-X9", 2400, 8, 3300}, 1},
                                                                  {{PlatformType_Editor, "", "", 0, 0, 0}, 2},
                                                                  {{PlatformType_iOS, "", "", 0, 0, 0}, std::nullopt}};
    for (const auto& [device, level] : cases) EXPECT_EQ(config.DefaultLevel(device), level);
}

TEST_F(SceneRules, CullingDistancesScaleTheFirstTenCaptured) {
    const auto camera = Spawn<Camera>();
    const auto culling = camera->Object()->AddComponent<CullingDistances>();
    // Off while the lists are filled, so that enabling captures them complete. Layer 12 is the
    // eleventh entry, just past the ten that count, and keeps 0.
    culling->SetEnabled(false);
    culling->enabledAmount = 11;
    culling->layers = {9, 40, 1, 1, 1, 1, 1, 1, 1, 1, 12};
    culling->distances = List<float>::Filled(11, 80);
    culling->SetEnabled(true);
    // The factor applies to the captured 80 and not to the last result: 0.5 gives 40, then 2 gives
    // 160, where scaling the 40 would give 80.
    for (const float factor : {0.5f, 2.0f}) {
        culling->cullingParam = factor;
        culling->Refresh();
        EXPECT_EQ(camera->layerCullDistances[9], 80 * factor);
        EXPECT_EQ(camera->layerCullDistances[12], 0);
    }
}

TEST_F(SceneRules, ABossMarkerIsCancelledOnlyByKindAndKeepsItsKey) {
    const auto byKind = RecordEvents(ClientEventDefine::SYNC_SUBMSG_CANCLE_TYPE_SYNC);
    const int64_t id = 7;
    MapDataProvider::SetMemberPosition(VarList::Of(0, 110, 1, 5, id, std::string("Oni"), 1.f, 2.f, 3.f, 4.f));
    // The third value picks the operation. 1 sets the marker, 2 names its id yet leaves it in
    // place with its scope of 4, and 3 gives just the kind, 5, and cancels it.
    MapDataProvider::SetMemberPosition(VarList::Of(0, 110, 2, 5, id));
    EXPECT_EQ(MapDataProvider::GetSyncPosData()->At(id)->scope, 4);
    MapDataProvider::SetMemberPosition(VarList::Of(0, 110, 3, 5));
    // The entry's value is empty but its key remains, so the count below is still 1 and readers
    // have to check the value.
    EXPECT_FALSE(MapDataProvider::GetSyncPosData()->At(id));
    EXPECT_EQ(byKind->Last().As<Shared<SyncPosData>>()->data->Count(), 1);
}

TEST_F(SceneRules, EnteringASceneBeforeItsDataHasArrivedReadsModeAndIdAsZero) {
    // A value other than 0 beforehand, so that the 0 below shows that entering the scene overwrote
    // it.
    SceneSwitch::currScene = 7;
    SceneSwitchManager::OnEnterScene();
    EXPECT_EQ(SceneSwitch::SceneMode, SceneMode::None);
    EXPECT_EQ(SceneSwitch::currScene, 0);
}

}  // namespace

}  // namespace kage
