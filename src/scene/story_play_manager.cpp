/*
 * Runs a cutscene through a chain of asynchronous loads. Play records the player's looks, requests
 * a model for each recorded role and loads the player's model ahead of the story template, while
 * PlayCommonCG goes straight to the template. Both meet in OnStoryLoadEnd, which starts the
 * template or keeps it in mCGObj until ManualPlay. PlayEnd reports the end, resets the shared
 * flags and destroys the role models; Stop is the shorter way out. The callbacks read the story
 * number and flags from members, so they see the values of the latest request.
 */
#include "scene/story_play_manager.h"

#include "audio/game_sound_manager.h"
#include "base/log.h"
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/log_manager.h"
#include "config/world/story_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/sequencer/cutscene.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "platform/channel_mgr.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/internal/neighbours.h"
#include "unit/anim/cg_event_reciever_component.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/weapon_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Play logs a channel event for this story alone.
constexpr int kTrackedStory = 2007;
constexpr int kStoryTrack = 1;
// Roles of this sex have a model made for cutscenes.
constexpr int kCutsceneModelSex = 4;
// Where models wait, out of sight, for the cutscene to place them.
constexpr float kWaitingHeight = -3000;

std::string RoleKey(int index) { return fmt::format("CGMultipleKeyRole{}", index); }

// `user` comes back as the second argument of `complete`; that is how LoadModelComplete gets its
// CGDataItem.
void LoadTemplate(std::string_view path, LoadComplete complete, Any user = {}) {
    IResManager::Instance()->LoadAsset(path, std::move(complete), std::move(user), IResExtend::Prefab, false, true);
}

}  // namespace

CGMultipleRoleData::CGMultipleRoleData(int job, int sex, int clothing, std::string tailor, std::string jewelry,
                                       std::string modelId, int64_t weaponId, int64_t fmId)
    : job(job),
      sex(sex),
      clothing(clothing),
      tailor(std::move(tailor)),
      jewelry(std::move(jewelry)),
      modelId(std::move(modelId)),
      weaponId(weaponId),
      fmId(fmId) {}

void CGMultipleRoleDataManager::SetUIData(int index, int job, int sex, int clothing, std::string tailor,
                                          std::string jewelry, std::string modelId, int64_t weaponId, int64_t fmId) {
    mRoleInfoData.Set(RoleKey(index),
                      MakeShared<CGMultipleRoleData>(job, sex, clothing, std::move(tailor), std::move(jewelry),
                                                     std::move(modelId), weaponId, fmId));
}

void StoryPlayManager::Begin(int storyId, bool autoPlay) {
    // Stays set for the whole story. ReturnToGame clears it, so each way out of a story has to
    // pass through there.
    GameSoundManager::Instance()->UpdateMuteAudio = true;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Reads IsCommonCG, so Play and PlayCommonCG must set it before they call Begin. A common
    // story stops the animations only if there is a current camera.
    if (cameras && (!IsCommonCG || cameras->mCurrentCamera)) cameras->StopAllCameraAnimation();
    PlayCGing = true;
    CGPausing = false;
    mStoryId = storyId;
    mAutoPlay = autoPlay;
}

void StoryPlayManager::Play(int storyId, bool autoPlay) {
    IsCommonCG = false;
    const Shared<GameObj> data = LocalPlayerData();
    // Leaves before Begin: without player data PlayCGing is not set and no finish is reported.
    if (!data) return;
    const Ref<RoleObject> player = LocalPlayer();
    Begin(storyId, autoPlay);
    if (storyId == kTrackedStory) ChannelMgr::Instance()->LogEvent("CG 2", nullptr, kStoryTrack);

    const int clothing = data->QueryPropInt("clothing");
    const std::string modelId = data->QueryPropString("Resource");
    // Role 0 is written again at each Play, so the story shows what the player wears now. A weapon
    // form of -1 means that the player has no weapon component.
    CGMultipleRoleDataManager::SetUIData(0, player->Job, player->Sex, clothing, data->QueryPropString("tailor"),
                                         data->QueryPropString("jewelry"), modelId, data->QueryPropInt64("WeaponID"),
                                         player->WeaponComponent ? player->WeaponComponent->GetWeaponFmId() : -1);
    // Job 2 with sex 4 gives "CGRole_24" in the cutscene role folder; roles of another sex take
    // the path that belongs to their model and clothing.
    const std::string modelPath =
        player->Sex == kCutsceneModelSex
            ? fmt::format("{}CGRole_{}{}", ResourcesDefine::mCutscene_Role, player->Job, player->Sex)
            : FashionAvatarUtil().GetModelLoadPath(modelId, clothing);
    // The story does not wait for these models. Only the load of modelPath below leads on to
    // LoadStory, so a role's model may arrive after the cutscene has begun.
    LoadCGModle();
    OpenPanel("LoadingMoviePanel");
    LoadTemplate(modelPath, {this, &StoryPlayManager::LoadCGRoleComplete});
}

void StoryPlayManager::PlayCommonCG(int storyId) {
    IsCommonCG = true;
    Begin(storyId, true);
    OpenPanel("LoadingMoviePanel");
    LoadStory(false);
}

void StoryPlayManager::LoadCGModle() {
    // The count serves as the index range, hence the need for numbers without gaps: with roles 0
    // and 2 the count is 2, indices 0 and 1 are tried, and role 2 gets no model.
    for (int index = 0; index < CGMultipleRoleDataManager::mRoleInfoData.Count(); ++index) {
        const auto role = CGMultipleRoleDataManager::GetUIData(RoleKey(index));
        if (!role) continue;
        const auto item = MakeShared<CGDataItem>();
        item->key = fmt::format("CGModleKey{}", index);
        item->avatar = MakeShared<FashionAvatarUtil>();
        // Must come before GetModelLoadPath, which is called without arguments and has only the
        // avatar's own data to go by.
        item->avatar->PreloadData(role->modelId, role->clothing, role->tailor, role->jewelry, role->job, "Effect");
        LoadTemplate(item->avatar->GetModelLoadPath(), {this, &StoryPlayManager::LoadModelComplete}, item);
    }
}

void StoryPlayManager::LoadModelComplete(const Any& o, const Any& obj) {
    const auto original = o.As<Ref<SceneObject>>();
    const auto item = obj.As<Shared<CGDataItem>>();
    // A role whose model failed to load gets no entry in mModleDic, and the story goes on without
    // it.
    if (!original || !item) return;
    const Ref<SceneObject> model = SceneObject::Instantiate(original);
    item->originalModle = original;
    item->modle = model;
    model->GetOrAddComponent<CGEventRecieverComponent>();
    item->avatar->SetModel(model);
    item->avatar->LoadFashion();
    const Vector3 position = model->Transform()->LocalPosition();
    // Only the height changes: a model at (5, 2, 7) waits at (5, -3000, 7).
    model->Transform()->SetLocalPosition({position.x, kWaitingHeight, position.z});
    GameTools::SetLayer(model->Transform(), Layers::Find("CGNpc"));

    // Keys repeat from story to story, so a new model can push out an older one, which is
    // destroyed here. If the same item arrives twice, its modle already points to the new model,
    // and the comparison keeps that one from being destroyed.
    const Shared<CGDataItem> replaced = std::exchange(mModleDic[item->key], item);
    if (replaced && replaced != item) SceneObject::Destroy(replaced->modle);
}

void StoryPlayManager::LoadCGRoleComplete(const Any& model, const Any&) {
    // A failed load is only logged. The story is loaded either way, as the model itself is not
    // used here.
    if (model.IsNull()) {
        ClosePanel("LoadingPanel");
        LogManager::LogError("LoadCGRole error:");
    }
    LoadStory(true);
}

void StoryPlayManager::LoadStory(bool translated) {
    const Shared<StoryItem> story = StoryData::GetStoryItem(mStoryId);
    if (!story) {
        Log::Error("StoryPlayManager: the story table has no story {}", mStoryId);
        // An empty asset takes the same way as a failed load, so the panels are closed and the
        // error is reported in one place.
        return OnStoryLoadEnd({});
    }
    // Only stories with the player ask for the translated version, and only table entries with Lan
    // 1 take it from the language folder.
    LoadTemplate(
        translated && story->Lan == 1 ? ResourcesDefine::InLanguageFolder("Cutscene/Lan/", story->Path) : story->Path,
        {this, &StoryPlayManager::OnStoryLoadEnd}, story);
}

void StoryPlayManager::OnStoryLoadEnd(const Any& asset, const Any&) {
    ClosePanel("LoadingPanel");
    ClosePanel("LoadingMoviePanel");
    // The player may have gone while the template loaded; a story that needs the player is then
    // dropped without a report.
    if (!IsCommonCG && !LocalPlayer()) return;
    const auto original = asset.As<Ref<SceneObject>>();
    if (!original) return onPlayStoryFinish(true);
    // Checked before the template is kept, because ManualPlay calls Play on this component without
    // testing it.
    if (!original->GetComponent<Cutscene>()) {
        Log::Error("StoryPlayManager: {} of story {} is no cutscene", original->Name(), mStoryId);
        return onPlayStoryFinish(true);
    }
    mCGObj = original;
    if (mAutoPlay) {
        ManualPlay();
    } else {
        onPrepareStory();
    }
}

void StoryPlayManager::ManualPlay() {
    if (!mCGObj) return;
    // The exchange empties mCGObj, so a second call does nothing until another template has
    // loaded.
    mCutscene = SceneObject::Instantiate(std::exchange(mCGObj, nullptr))->GetComponent<Cutscene>();
    mCutscene->Play({this, &StoryPlayManager::PlayEnd});
    RaiseEvent(ClientEventDefine::StartPlayCG);
}

void StoryPlayManager::PlayEnd() {
    if (mCutscene) {
        CameraManager::Instance()->SynchronousCGCamera(mStoryId);
        SceneObject::Destroy(mCutscene->Object());
    }
    // Reported before the reset below, so handlers still find PlayCGing and IsCommonCG as they
    // were during the story, and the role models in place.
    onPlayStoryFinish(false);
    CGPausing = false;
    IsCommonCG = false;
    ReturnToGame();
    // The map is emptied first and the loop walks the detached copy, so mModleDic no longer offers
    // models that are being destroyed.
    for (const auto& [key, item] : std::exchange(mModleDic, {})) {
        if (item) SceneObject::Destroy(item->modle);
    }
}

void StoryPlayManager::ReturnToGame() {
    PlayCGing = false;
    GameSoundManager::Instance()->UpdateMuteAudio = false;
    CGRole = nullptr;
    mCGObj = nullptr;
    // Sets normal speed, whatever the time scale was before the story.
    GameTools::SetTimeScale(1);
}

// Also ends a story that has no running cutscene, such as one waiting for ManualPlay or one that
// failed: the template is dropped and the playing and mute flags are cleared.
void StoryPlayManager::Stop() {
    if (mCutscene) {
        CGPausing = false;
        mCutscene->Stop();
    }
    Clear();
    ReturnToGame();
}

void StoryPlayManager::Pause() {
    if (!mCutscene) return;
    CGPausing = true;
    mCutscene->Pause();
    // One event serves both ways: true on pausing, false on resuming.
    RaiseEvent(ClientEventDefine::MovieInCGPauseEvent, true);
}

void StoryPlayManager::Resume() {
    if (!mCutscene) return;
    CGPausing = false;
    mCutscene->Resume();
    RaiseEvent(ClientEventDefine::MovieInCGPauseEvent, false);
}

void StoryPlayManager::PlayReverse() {
    if (mCutscene) mCutscene->PlayReverse();
}

void StoryPlayManager::Clear() {
    if (mCutscene) SceneObject::Destroy(mCutscene->Object());
    mCGObj = nullptr;
    mCutscene = nullptr;
}

float StoryPlayManager::StoryLength() const { return mCutscene ? mCutscene->Length : 0; }

int StoryPlayManager::RoleJob() const {
    const Shared<GameObj> player = LocalPlayerData();
    // Job 1 stands in while there is no player data.
    return player ? player->QueryPropInt("Job") : 1;
}

}  // namespace kage
