// Swapping a costume of eight pooled pieces costs the same per unit on a hundred units as on ten: every piece comes
// from the pool and goes back to it, and nothing is left behind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/item_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "support/measure.h"
#include "support/turns.h"
#include "unit/anim/fashion_avatar_util.h"

namespace kage {
namespace {

constexpr int kJob = 1;
constexpr int kPieces = 8;
constexpr int kFewUnits = 10;
constexpr int kManyUnits = 100;
// The two costumes: pieces 1 to 8 and 9 to 16, one of each on each of the eight points.
constexpr std::string_view kFirst = "1,2,3,4,5,6,7,8";
constexpr std::string_view kSecond = "9,10,11,12,13,14,15,16";

// Answers every load at once with a small template of that name.
class PieceShelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        Ref<SceneObject>& found = mTemplates[std::string(path)];
        if (!found) {
            found = SceneObject::CreateDormant(std::string(path));
            SceneObject::Create("Mesh", found->Transform());
        }
        complete(Any(found), key);
    }

private:
    Map<std::string, Ref<SceneObject>> mTemplates;
};

void Tables() {
    const Shared<RowList<FashionJewelryPartItem>> all = MakeShared<RowList<FashionJewelryPartItem>>();
    const Shared<RowMap<uint8_t, FashionJewelryPartItem>> byPart =
        MakeShared<RowMap<uint8_t, FashionJewelryPartItem>>();
    for (int part = 1; part <= kPieces; ++part) {
        const Shared<FashionJewelryPartItem> point = MakeShared<FashionJewelryPartItem>();
        point->job = kJob;
        point->part = static_cast<uint8_t>(part);
        point->path = "Point" + std::to_string(part);
        (*byPart)[point->part] = point;
        all->Add(point);
    }
    FashionJewelryPartData::mFashionJewelryPartDic[kJob] = byPart;
    FashionJewelryPartData::mFashionJewelryPartsDic[kJob] = all;
    for (int id = 1; id <= 2 * kPieces; ++id) {
        const Shared<FashionJewelrysItem> row = MakeShared<FashionJewelrysItem>();
        row->ID = id;
        row->Part = (id - 1) % kPieces + 1;
        row->ItemID = 1000 + id;
        FashionJewelrysData::mFashionDic[id] = row;
        const Shared<ItemDataItem> item = MakeShared<ItemDataItem>();
        item->Resource = "Prefab/Jewel/" + std::to_string(id);
        ItemData::mItemDic[row->ItemID] = item;
    }
}

class Crowd {
public:
    explicit Crowd(int units) {
        for (int i = 0; i < units; ++i) {
            const Ref<SceneObject> model = SceneObject::Create("Model");
            for (int part = 1; part <= kPieces; ++part)
                SceneObject::Create("Point" + std::to_string(part), model->Transform());
            const Shared<FashionAvatarUtil> avatar = MakeShared<FashionAvatarUtil>();
            avatar->PreloadData("hero", 0, "", kFirst, kJob, "");
            avatar->SetModel(model);
            avatar->LoadFashion();
            mAvatars.Add(avatar);
        }
    }
    // Each unit into the other costume and back, as a player trying one on.
    void Swap() {
        for (const Shared<FashionAvatarUtil>& avatar : mAvatars) {
            avatar->LoadJewelry(kSecond);
            avatar->LoadJewelry(kFirst);
        }
    }
    int Count() const { return mAvatars.Count(); }

private:
    List<Shared<FashionAvatarUtil>> mAvatars;
};

// One unit's swap, counted: the crowd's swap over its count; kept out of line so that the instruction counter can
// tell it apart.
[[gnu::noinline]] void CountedSwap(Crowd& crowd) { crowd.Swap(); }

// The stage that every run builds: the pool, the shelf of pieces and their tables.
void Stage(Ref<SceneObject> launch) {
    IResManager::SetInstance(launch->AddComponent<PieceShelf>());
    launch->AddComponent<PoolManager>();
    Tables();
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    Engine engine{Engine::ClockKind::Manual};
    Stage(SceneObject::Create("Launch"));
    // `--count N` dresses N units, swaps once to fill the pool, and then once more alone for the counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Crowd crowd(std::stoi(argv[2]));
        crowd.Swap();
        CountedSwap(crowd);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedSwap", {{"--count", std::to_string(kFewUnits)}, {"--count", std::to_string(kManyUnits)}});
    if (!counted[0] || !counted[1]) return 1;
    const double fewInstructions = *counted[0] / kFewUnits;
    const double manyInstructions = *counted[1] / kManyUnits;

    Crowd few(kFewUnits);
    few.Swap();
    const double fewSeconds = SecondsPerCall([&] { few.Swap(); }) / few.Count();
    Crowd many(kManyUnits);
    many.Swap();
    const double manySeconds = SecondsPerCall([&] { many.Swap(); }) / many.Count();
    fmt::print(stderr,
               "costume_swap: a unit's swap takes {:.0f} instructions among {} units and {:.0f} among {}; {:.2f} us "
               "and {:.2f} us, a ratio of {:.2f} (for information)\n",
               fewInstructions, kFewUnits, manyInstructions, kManyUnits, fewSeconds * 1e6, manySeconds * 1e6,
               manySeconds / fewSeconds);
    ReportAtMost("costume_swap", manyInstructions / fewInstructions, 1.2);
    return BenchmarkStatus();
}
