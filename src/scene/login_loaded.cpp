/*
 * Builds the login stage in two steps and opens the role panel on it. "Root" is loaded first, then
 * the models of the table, which hang under its two anchors; each finished load raises LoadCount.
 * The request for the panel comes separately, as an event, and may arrive before or after the
 * stage stands. Both paths end in LoadedAll, which acts only when the two conditions hold
 * together. The first opening may be put off until a story panel has reported its end.
 */
#include "scene/login_loaded.h"

#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/world/story_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_receiver.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/internal/neighbours.h"
#include "ui/view/i_view.h"

namespace kage {
namespace {

// Travels with the load as its user value, so that one callback can serve the whole table and
// still know the name and the anchor.
struct StageModel {
    const char* name;
    bool isCamera;
};

// MaxLoadCount in the header has to match the number of entries: with a larger count the panel
// would never open, with a smaller one it could open before the last model is placed.
constexpr StageModel kStageModels[] = {
    {"10020002Create", false}, {"10010001Create", false}, {"10020001Create", false},
    {"10010002Create", false}, {"CameraChoose", true},    {"CameraCreate", true},
};

constexpr int kRoleCreationStory = 10001;
constexpr std::string_view kRolePanel = "LoginRolePanel";

void LoadModel(const char* name, LoadComplete complete, Any user) {
    IResManager::Instance()->LoadAsset(ResourcesDefine::GetCharacterOtherPath() + name, std::move(complete),
                                       std::move(user), IResExtend::Prefab, true, false);
}

// Logs a failed load and returns null, so callers only have to test the result.
Ref<SceneObject> CopyOf(const Any& asset, std::string_view name) {
    if (const auto original = asset.As<Ref<SceneObject>>()) return SceneObject::Instantiate(original);
    Log::Error("LoginLoaded: the stage model {} did not load", name);
    return nullptr;
}

}  // namespace

void LoginLoaded::OnCreated() {
    LoadModel("Root", {this, &LoginLoaded::LoadRootComplete}, {});
    ClientEventManager::Instance()->AddEventListener(ClientEventDefine::LoginCreateRolePanel,
                                                     {this, &LoginLoaded::OnLoginCreateRolePanel});
}

// The event manager may already be gone when the component is destroyed, hence the test. The
// end-of-story listener is removed here too, in case the scene is left while the story still
// shows.
void LoginLoaded::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::CreateRoleCGPlayEnd, {this, &LoginLoaded::OnCreateRoleCGEnd});
        events->RemoveEventListener(ClientEventDefine::LoginCreateRolePanel,
                                    {this, &LoginLoaded::OnLoginCreateRolePanel});
    }
    for (const Ref<SceneObject> model : mObjList) SceneObject::Destroy(model);
}

void LoginLoaded::LoadRootComplete(const Any& asset, const Any&) {
    if (const Ref<SceneObject> root = CopyOf(asset, "Root")) {
        root->SetName("Root");
        mRole911 = root->Transform()->Find("Role911");
        mCamera911 = root->Transform()->Find("Camera911");
    }
    // Requested only now because the callbacks need the anchors found above. This also runs when
    // Root failed, so that the count can still be reached.
    for (const StageModel& model : kStageModels)
        LoadModel(model.name, {this, &LoginLoaded::LoadResourceComplete}, Any::Of(model));
}

// A model that is missing counts too: a gap on the stage must not keep the player from the game.
void LoginLoaded::LoadResourceComplete(const Any& asset, const Any& model) {
    const auto [name, isCamera] = model.As<StageModel>();
    if (const Ref<SceneObject> copy = CopyOf(asset, name)) {
        copy->Transform()->SetParent(isCamera ? mCamera911 : mRole911);
        mObjList.Add(copy);
    }
    ++LoadCount;
    LoadedAll();
}

void LoginLoaded::OnLoginCreateRolePanel(const Any&) {
    IsCreate = true;
    LoadedAll();
}

void LoginLoaded::LoadedAll() {
    // LoadCount is never reset, so once the stage stands a later request opens the panel at once.
    // Clearing IsCreate makes each request count once.
    if (LoadCount < MaxLoadCount || !IsCreate) return;
    IsCreate = false;
    // Only the first opening of this component gets here; later ones go straight to the panel.
    if (std::exchange(mShowCGOnce, false)) {
        if (IView::GetUIData(kRolePanel) == Any(true)) {
            ClientEventManager::Instance()->AddEventListener(ClientEventDefine::CreateRoleCGPlayEnd,
                                                             {this, &LoginLoaded::OnCreateRoleCGEnd});
            IView::SetUIData("StoryPlotPanel", StoryData::GetStoryItem(kRoleCreationStory));
            return OpenPanel("StoryPlotPanel");
        }
        const Shared<GameReceiver> receiver = CurrentReceiver();
        // A player without roles leaves true as the panel's data, which is the value tested above
        // for playing the story.
        if (receiver && receiver->GetRoleCount() == 0) IView::SetUIData(kRolePanel, true);
    }
    OpenPanel(kRolePanel);
}

void LoginLoaded::OnCreateRoleCGEnd(const Any&) {
    ClientEventManager::Instance()->RemoveEventListener(ClientEventDefine::CreateRoleCGPlayEnd,
                                                        {this, &LoginLoaded::OnCreateRoleCGEnd});
    OpenPanel(kRolePanel);
}

}  // namespace kage
