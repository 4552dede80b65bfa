// Units that the server links to one another, with models that the test delivers and NPC rows for what is carried.
#pragma once

#include "config/world/npc_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "resources/pool_manager.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/registry_fixture.h"

namespace kage {

using State = LinkNpcManager::LinkState;

using Units = UnitObjectManager;

constexpr int64_t kCrate = 501;
constexpr int64_t kJar = 502;
constexpr int64_t kHidden = 503;

// Holds each model request until the test delivers them.
class HeldShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        waiting.Add({std::move(complete), std::move(key)});
    }
    void DeliverAll() {
        const List<std::pair<LoadComplete, Any>> now = waiting;
        waiting.Clear();
        for (const auto& [complete, key] : now) complete(Any(model), key);
    }

    Ref<SceneObject> model;
    List<std::pair<LoadComplete, Any>> waiting;
};

class Links : public RegistryTest {
protected:
    Links() {
        const Ref<SceneObject> model = SceneObject::CreateDormant("Model");
        model->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit"}) SceneObject::Create(point, model->Transform());
        const Ref<SceneObject> hand = SceneObject::Create("Bip001 R Hand", model->Transform());
        hand->Transform()->SetLocalPosition({0.3f, 1.2f, 0.4f});
        SceneObject::Create("CarryPoint", hand->Transform())->Transform()->SetLocalPosition({0, 0, 0.5f});
        SceneObject::Create("LiftPoint", hand->Transform())->Transform()->SetLocalPosition({0, 0.8f, 0});
        model->AddComponent<Animator>();
        mModels->model = model;
        IResManager::SetInstance(mModels);
        const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDUI");
        plate->AddComponent<RectTransform>();
        for (const char* part : {"Name", "Guild"}) {
            const Ref<SceneObject> label = SceneObject::Create(part, plate->Transform());
            label->AddComponent<RectTransform>();
            label->AddComponent<TextLabel>();
        }
        mHuds->GetHUD()->mPlayerTemplate = plate;
        mHuds->GetHUD()->mNpcTemplate = plate;
        mPrefs->SetScreenPlayer(10);
        for (const auto& [config, carry] : {std::pair{kCrate, 0}, std::pair{kJar, 1}, std::pair{kHidden, 3}}) {
            auto row = MakeShared<NpcItem>();
            row->ID = config;
            row->ScaleMode = 100;
            row->CarryType = static_cast<uint8_t>(carry);
            NpcData::mNpcDic.Set(config, row);
        }
        ArriveOwn();
        mModels->DeliverAll();
    }
    ~Links() override {
        IResManager::SetInstance(nullptr);
        NpcData::mNpcDic.Clear();
    }

    Ref<IUnitObject> Bring(ObjID id, int type, std::string_view script, int64_t config = 0) {
        Object(id, type, script, config);
        Arrive(id);
        if (type == Units::UnitObjectType_Player) mUnits->AddObj(id);
        return mUnits->FindUnitObject(id);
    }
    Ref<IUnitObject> Player(uint32_t n) { return Bring(Id(n), Units::UnitObjectType_Player, ""); }
    Ref<IUnitObject> Crate(uint32_t n, int64_t config = kCrate) {
        return Bring(Id(n), Units::UnitObjectType_Npc, "EventNpc", config);
    }
    void LinkEvent(ObjID linked, ObjID target) { mUnits->on_link_to(VarList::Of(linked, target, 0.f, 0.f, 0.f, 0.f)); }
    // The player carries it as a box: the property that the server sets with the link.
    void Carrying(ObjID carrier, ObjID carried) {
        Var value;
        value.SetObject(carried);
        Set(*mClient->GetCurrentScene()->GetSceneObj(carrier), "CarryObject", value);
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, carrier, std::string("CarryObject"));
    }

    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<HUDManager> mHuds = mLaunch->AddComponent<HUDManager>();
    Ref<HeldShelf> mModels = mLaunch->AddComponent<HeldShelf>();
};

}  // namespace kage
