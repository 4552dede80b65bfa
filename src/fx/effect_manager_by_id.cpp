// Playing an effect by its row: each form names a unit, a transform or a point, and hands one request to the core.
#include "app/core/log_manager.h"
#include "app/core/player_prefs_manager.h"
#include "camera/camera_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "fx/effect_manager.h"
#include "fx/effect_path.h"
#include "fx/skill_effect.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kMissingRow = "play effect null:";

enum class Complaint { Silent, Log, Error };

// What a form hands over besides the row.
struct RowPlay {
    // The unit whose kind picks the folder, and to which the camera-skill rule applies; none for the no-unit rule.
    Ref<IUnitObject> causer;
    Ref<IUnitObject> sender;
    Ref<SceneTransform> t;
    Vector3 pos;
    bool bandP = false;
    bool bandR = false;
    bool loop = false;
    EffectCallBack callback;
    float angle = 0;
    // The row's lifetime unless set.
    std::optional<float> lifetime;
    float offsetY = 0;
};

// A missing row is reported once for each id, however often it is asked for.
Shared<SkillEffectInfo> RowOf(int effectId, Complaint complaint) {
    Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
    if (row || complaint == Complaint::Silent) return row;
    if (!FirstMissingRow(effectId)) return row;
    if (complaint == Complaint::Error) {
        LogManager::LogError(kMissingRow, effectId);
    } else {
        LogManager::Log(kMissingRow, effectId);
    }
    return row;
}

EffectFolders CurrentFolders() {
    EffectFolders folders;
    folders.root = ResourcesDefine::GetSkillEffectPath();
    folders.emptyPath = ResourcesDefine::GetEmptyEffectPath();
    if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) {
        folders.ownQuality = prefs->EffectQuality();
        folders.otherQuality = prefs->GameOptions_OtherQuality();
    }
    folders.liveCount = ISkillEffect::CurrentEffectIndex;
    if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) folders.effectMax = scenes->EffectMax;
    return folders;
}

bool CameraAnimating() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras && cameras->IsCameraAnimation();
}

void PlayRow(EffectManager& effects, const SkillEffectInfo& row, RowPlay play) {
    const EffectCauser causer = CauserOf(play.causer.Get());
    if (play.causer && !CameraSkillAllows(row.mIsCameraSkill, causer, CameraAnimating())) return;
    EffectChoice choice = ChooseEffectPath(row.mSkillEffectPath, row.mIsSkill, causer, CurrentFolders());
    effects.PlayEffect(play.sender, play.t, play.pos, play.bandP, play.bandR, std::move(choice.path), play.loop,
                       std::move(play.callback), play.angle, play.lifetime.value_or(row.mEffectTime), play.offsetY,
                       choice.isEmptyEffect, row.mIsSkill);
}

Ref<SceneTransform> PointUnder(const Ref<SceneTransform>& trans, const SkillEffectInfo& row) {
    return trans ? GameDefine::GetModelPoint(trans, row.mModelPoint) : nullptr;
}

Ref<SceneTransform> ModelOf(const Ref<IUnitObject>& unit) {
    return unit && unit->ModelObject ? unit->ModelObject->Transform() : nullptr;
}

}  // namespace

void EffectManager::PlayEffect(Ref<IUnitObject> sender, Vector3 pos, int effectId, EffectCallBack callback, bool band) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Error);
    if (!row) return;
    PlayRow(*this, *row, {.causer = sender, .sender = sender, .pos = pos, .bandP = band, .callback = callback});
}

void EffectManager::PlayEffectDeviceQuality(Vector3 pos, int effectId, Ref<SceneTransform> trans, bool loop,
                                            EffectCallBack callback) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    std::string path = ResourcesDefine::GetSkillEffectPath();
    if (row->mIsSkill) {
        const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
        path += (prefs ? prefs->GameOptions_DefaultQuality() : std::string()) + "/";
    }
    path += row->mSkillEffectPath;
    PlayEffect(nullptr, PointUnder(trans, *row), pos, row->mBandPosition, row->mBandRotation, std::move(path), loop,
               std::move(callback), 0, row->mEffectTime, 0, false, false);
}

void EffectManager::PlayEffect(Vector3 pos, int effectId) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    PlayRow(*this, *row, {.pos = pos, .lifetime = kShortSeconds});
}

void EffectManager::PlayEffect(int effectId, Ref<SceneTransform> trans, bool loop) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    const Ref<SceneTransform> point = PointUnder(trans, *row);
    // Without the point there is nothing to stand on but the transform itself.
    const Vector3 pos = point ? point->Position() : trans ? trans->Position() : Vector3();
    PlayRow(*this, *row,
            {.t = point, .pos = pos, .bandP = row->mBandPosition, .bandR = row->mBandRotation, .loop = loop});
}

void EffectManager::PlayEffect(Vector3 pos, int effectId, Ref<SceneTransform> trans, bool loop,
                               EffectCallBack callback) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    PlayRow(*this, *row,
            {.t = PointUnder(trans, *row),
             .pos = pos,
             .bandP = row->mBandPosition,
             .bandR = row->mBandRotation,
             .loop = loop,
             .callback = callback});
}

// A sender that is gone plays by the no-unit rule, at `pos`.
void EffectManager::PlayEffect(Vector3 pos, int effectId, Ref<IUnitObject> sender, bool bandP, bool bandR,
                               EffectCallBack callback) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    PlayRow(*this, *row,
            {.causer = sender,
             .sender = sender,
             .t = sender ? sender->Transform() : nullptr,
             .pos = pos,
             .bandP = bandP,
             .bandR = bandR,
             .callback = callback});
}

void EffectManager::PlayEffect(Vector3 pos, int effectId, Ref<IUnitObject> sender) {
    PlayEffect(pos, effectId, sender, false, false, nullptr);
}

// A receiver without a model plays as the angle form does: at the world origin, with no sender.
void EffectManager::PlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Log);
    if (!row) return;
    const Ref<SceneTransform> model = ModelOf(receiver);
    if (!model) {
        if (!receiver && row->mIsSkill) return;
        PlayRow(*this, *row,
                {.causer = receiver,
                 .bandP = row->mBandPosition,
                 .bandR = row->mBandRotation,
                 .loop = loop,
                 .callback = callback});
        return;
    }
    PlayRow(*this, *row,
            {.causer = receiver,
             .sender = receiver,
             .t = PointUnder(model, *row),
             .pos = receiver->Position(),
             .bandP = row->mBandPosition,
             .bandR = row->mBandRotation,
             .loop = loop,
             .callback = callback});
}

void EffectManager::LuaPlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback) {
    PlayEffect(receiver, effectId, loop, std::move(callback));
}

void EffectManager::PlayEffect(Ref<IUnitObject> receiver, int effectId, float angle, EffectCallBack callback,
                               float offsetY) {
    if (effectId == 0) return;
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Error);
    if (!row) return;
    const Ref<SceneTransform> model = ModelOf(receiver);
    if (!model) {
        // With no receiver at all a skill row has no folder to play from.
        if (!receiver && row->mIsSkill) return;
        PlayRow(*this, *row,
                {.causer = receiver,
                 .bandP = row->mBandPosition,
                 .bandR = row->mBandRotation,
                 .callback = callback,
                 .angle = angle});
        return;
    }
    PlayRow(*this, *row,
            {.causer = receiver,
             .sender = receiver,
             .t = PointUnder(model, *row),
             .pos = receiver->Position(),
             .bandP = row->mBandPosition,
             .bandR = row->mBandRotation,
             .callback = callback,
             .angle = angle,
             .offsetY = offsetY});
}

}  // namespace kage
