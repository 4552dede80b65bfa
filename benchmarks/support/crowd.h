// The stage that the benchmarks of many players share: a flat ground, the interface root with the plates' canvas, the
// players' plate with the parts that the HUD fills, and a shelf that answers every player's model with one small
// animated body carrying the points that a unit looks for.
#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/shared.h"
#include "common/client_const_define.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_play_manager.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/socket_event.h"
#include "net/transport/var.h"
#include "platform/channel_mgr.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/scene_func_checker.h"
#include "scene/story_play_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage::crowd {

// A child of `parent` laid out on the canvas.
inline Ref<SceneObject> CanvasPart(const char* name, Ref<SceneObject> parent) {
    const Ref<SceneObject> part = SceneObject::Create(name, parent->Transform());
    part->AddComponent<RectTransform>();
    return part;
}

// The players' plate: the name and the bars, and under `WithTitle` the title and the hidden emoticon too.
enum class PlateParts { NameAndBars, WithTitle };
inline Ref<SceneObject> PlayerPlate(PlateParts parts = PlateParts::WithTitle) {
    const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDUI");
    plate->AddComponent<RectTransform>();
    const Ref<SceneObject> shown = CanvasPart("AllowClose", CanvasPart("Frame", plate));
    CanvasPart("Name", shown)->AddComponent<TextLabel>();
    const Ref<SceneObject> bar = CanvasPart("HPbg", shown);
    for (const char* part : {"Hp", "Shield1", "Shield2"}) CanvasPart(part, bar)->AddComponent<Image>();
    CanvasPart("mp", CanvasPart("mpBg", bar))->AddComponent<Image>();
    if (parts == PlateParts::NameAndBars) return plate;
    const Ref<SceneObject> title = CanvasPart("TitleObj", shown);
    CanvasPart("TitleText", title)->AddComponent<TextLabel>();
    CanvasPart("emoticon", shown)->SetActive(false);
    return plate;
}

// The `n`th seed of a sunflower's spiral, `spacing` metres apart: seeds spread evenly over a disc, each with about
// spacing² of it. The first `skipped` rings of the spiral are left empty, for whoever stands at the middle.
inline Vector3 SunflowerSeed(int n, float spacing, int skipped) {
    constexpr float kGoldenAngle = 2.39996323f;
    const float radius = spacing * std::sqrt(static_cast<float>(n + skipped));
    const float angle = kGoldenAngle * static_cast<float>(n);
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

// Where a walker stands on its circle of `radius` metres about its home at `frame`, as an offset from the home: it goes
// `step` radians round it a frame, each walker starting at an angle of its own.
inline Vector3 OnCircle(int walker, int frame, float radius, float step) {
    const float angle = step * static_cast<float>(frame) + static_cast<float>(walker);
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

// A square ground `size` metres a side, its top at y = 0.
inline void Ground(float size) {
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetLayer(Layers::kGround);
    const Ref<BoxCollider> floor = ground->AddComponent<BoxCollider>();
    floor->SetCenter({0, -0.5f, 0});
    floor->SetSize({size, 1, size});
}

// The interface root with the plates' canvas, and its camera.
inline void InterfaceRoot() {
    const Ref<SceneObject> root = SceneObject::Create("UIRoot");
    root->KeepAcrossScenes();
    const Ref<SceneObject> extend = CanvasPart("CanvasExtend", root);
    extend->AddComponent<Canvas>();
    CanvasPart("HUD", extend);
    CanvasPart("HUDNum", extend);
    SceneObject::Create("UICamera", root->Transform())->AddComponent<Camera>();
}

// The managers that entering a scene and making its units call on, beside those that a benchmark keeps for itself.
inline void AddSceneSetUpManagers(const Ref<SceneObject>& launch) {
    launch->AddComponent<AudioEventManager>();
    launch->AddComponent<GameSoundManager>();
    launch->AddComponent<EffectManager>();
    launch->AddComponent<UIEffectPlayManager>();
    launch->AddComponent<ChannelMgr>();
    launch->AddComponent<GUIManager>();
    launch->AddComponent<QuestFlowNpcManager>();
    launch->AddComponent<ClientCreateNpcManager>();
    launch->AddComponent<ItemPickUpManager>();
    launch->AddComponent<SceneFuncChecker>();
    launch->AddComponent<StoryPlayManager>();
    launch->AddComponent<TimeSyncManager>();
    launch->AddComponent<NavMeshDataManager>();
    launch->AddComponent<RoleSafeCallbackManager>();
}

// A player that comes into the scene at `at` and stands there until moved, with most of its hit points.
struct Arrival {
    ObjID id;
    std::string name;
    Vector3 at;
    float speed = 5;
};
inline Shared<GameSceneObj> ArrivePlayer(GameClient& client, GameReceiver& receiver, UnitObjectManager& units,
                                         Arrival arrival) {
    const auto [id, name, at, speed] = std::move(arrival);
    const Shared<GameSceneObj> object = client.GetCurrentScene()->AddSceneObj(id);
    object->SetObjId(id);
    // An arrival brings a destination with the place, here the place itself: the unit stands until it is moved.
    object->SetLocation(at.x, at.y, at.z, 0);
    object->SetDestination(at.x, at.y, at.z, 0, speed, 0, 0, 0);
    object->UpdateProperty("Type", Var(VarType::Int, UnitObjectManager::UnitObjectType_Player));
    object->UpdateProperty("Resource", Var(VarType::String, std::string("10010001")));
    object->UpdateProperty("Name", Var(VarType::String, name));
    object->UpdateProperty("MoveSpeed", Var(VarType::Float, speed));
    object->UpdateProperty(ClientConstDefine::Hp, Var(VarType::Int64, int64_t{800}));
    object->UpdateProperty(ClientConstDefine::MaxHp, Var(VarType::Int64, int64_t{1000}));
    receiver.Raise(SocketEvent::E_ON_ADD_OBJECT, id, 0);
    units.AddObj(id);
    return object;
}

// Gives every player's model as one small body that idles and runs; with `Motion::Bobbing` its states play clips that
// bob it, with `Motion::Still` they play none. Every other request is answered with nothing.
class RoleModelShelf : public IResManager {
public:
    enum class Motion { Still, Bobbing };
    void SetMotion(Motion motion) { mMotion = motion; }

    void LoadAsset(std::string_view path, LoadComplete cb, Any obj, std::string_view, bool, bool) override {
        if (!path.starts_with(ResourcesDefine::GetCharacterRolePath())) return cb(Any(), obj);
        if (!mModel) mModel = Model();
        cb(Any(mModel), obj);
    }

private:
    Ref<SceneObject> Model() const {
        const Ref<SceneObject> root = SceneObject::CreateDormant("Model");
        root->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit", "JumpZipoint"}) {
            SceneObject::Create(point, root->Transform());
        }
        SceneObject::Create("Body", root->Transform());
        const auto controller = MakeShared<AnimatorController>();
        controller->parameters.Add({.name = "Run"});
        const auto going = [](std::string to, ConditionTest test) {
            return AnimatorTransition{.to = std::move(to), .conditions = {{.parameter = "Run", .test = test}}};
        };
        const bool bobs = mMotion == Motion::Bobbing;
        AnimatorState idle{.name = "Idle", .clip = bobs ? Bob(0.05f, 2) : Shared<AnimationClip>{}, .loop = true};
        idle.transitions.Add(going("Run", ConditionTest::IsTrue));
        AnimatorState run{.name = "Run", .clip = bobs ? Bob(0.15f, 0.6f) : Shared<AnimationClip>{}, .loop = true};
        run.transitions.Add(going("Idle", ConditionTest::IsFalse));
        controller->layers.Add({.states = {idle, run}});
        root->AddComponent<Animator>()->SetController(controller);
        return root;
    }

    // The body bobbing `height` metres up and down once in `seconds`.
    static Shared<AnimationClip> Bob(float height, float seconds) {
        const auto clip = MakeShared<AnimationClip>();
        clip->length = seconds;
        clip->loop = true;
        clip->tracks.Add(
            {.path = "Body", .times = {0, seconds / 2, seconds}, .values = {0, 0, 0, 0, height, 0, 0, 0, 0}});
        return clip;
    }

    Motion mMotion = Motion::Still;
    Ref<SceneObject> mModel;
};

}  // namespace kage::crowd
