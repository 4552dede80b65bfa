// The lock-on mark over the sample's monsters, as their rows in the sample's NPC table hang it: on the back of the boar
// that it marks, so that it reads as that boar's and not as a thing afloat over whoever stands behind it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/base/folders.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

// Metres; how far over the back the mark's lowest point may hang, at the boar's own size.
constexpr float kMostOverTheBack = 0.15f;

class SampleLockMark : public TableTest {
protected:
    SampleLockMark() {
        RegisterSampleShaders();
        for (const char* path : {"Prefab/Character/Npc/30301.prefab", "Prefab/Character/Mesh/Boar.mesh",
                                 "Prefab/Effect/Common/target.prefab"}) {
            EXPECT_TRUE(mBundle.AddFromSample(path)) << path;
        }
        const std::filesystem::path assets = SourceFolder() / "sample/assets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Mat")) {
            if (entry.path().extension() == ".mat")
                mBundle.AddFile(std::filesystem::relative(entry.path(), assets).string());
        }
        std::ifstream file(SourceFolder() / "sample/tables/npc.xml");
        std::stringstream xml;
        xml << file.rdbuf();
        mTables.AddXml("npc", xml.str());
        NpcData().Init();
    }
    ~SampleLockMark() override { NpcData().Clear(); }

    SampleBundle mBundle;
};

TEST_F(SampleLockMark, TheMarkHangsJustOverTheBackOfTheBoarThatItMarks) {
    for (const int64_t id : {30001, 30002, 30003, 30004}) {
        const Shared<NpcItem> row = NpcData::GetNpcItem(id);
        ASSERT_TRUE(row) << id;
        // The unit, its model at the row's size as the unit scales it, and the mark as the row hangs it.
        const Ref<SceneObject> unit = SceneObject::Create("Unit");
        const Ref<SceneObject> model = mBundle.Instantiate("Prefab/Character/Npc/30301.prefab");
        const Ref<SceneObject> mark = mBundle.Instantiate("Prefab/Effect/Common/target.prefab");
        ASSERT_TRUE(model) << id;
        ASSERT_TRUE(mark) << id;
        const float size = row->ScaleMode > 0 ? row->ScaleMode / 100.f : 1;
        model->Transform()->SetParent(unit->Transform(), false);
        model->Transform()->SetLocalScale(Vector3::One() * size);
        mark->Transform()->SetParent(unit->Transform(), false);
        mark->Transform()->SetLocalScale(Vector3::One() * row->LockScale);
        mark->Transform()->SetLocalPosition({0, row->LockOffset, 0});

        float back = 0;
        for (const Ref<SkinnedMeshRenderer>& body : model->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (body->mesh) back = std::max(back, body->mesh->bounds.Max().y * size);
        }
        float low = 1e9f;
        for (const Ref<MeshRenderer>& piece : mark->GetComponentsInChildren<MeshRenderer>()) {
            low = std::min(low, piece->WorldBounds().Min().y);
        }
        ASSERT_GT(back, 0.5f) << id << ": no body";
        EXPECT_GT(low, back) << id << ": the mark sinks into the back";
        EXPECT_LT(low - back, kMostOverTheBack * size) << id << ": the mark hangs afloat over the back";
    }
}

}  // namespace
}  // namespace kage
