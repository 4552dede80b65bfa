// Playing an effect by its row: each form names a unit, a transform or a point, and hands one request to the core.
#include "camera/camera_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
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

}  // namespace

// What a form hands over besides the row.
struct EffectManager::RowPlay {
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

namespace {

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

// Strings kept from play to play, so that a play from the pool allocates nothing: one set for each play that the
// callbacks of another start in turn.
class ScratchPaths {
public:
    struct Set {
        std::string path, root, own, other, empty;
    };

    ScratchPaths() : set(Borrow()) {}
    ~ScratchPaths() { --sDepth; }
    ScratchPaths(const ScratchPaths&) = delete;
    ScratchPaths& operator=(const ScratchPaths&) = delete;

    Set& set;

private:
    static Set& Borrow() {
        static List<std::unique_ptr<Set>> sets;
        if (sDepth == sets.Count()) sets.Add(std::make_unique<Set>());
        return *sets[sDepth++];
    }
    static inline int sDepth = 0;
};

// The quality texts are short enough to need no storage of their own.
EffectFolders CurrentFolders(std::string& root, std::string& own, std::string& other, std::string& empty) {
    root.assign(ResourcesDefine::mHighRes).append(ResourcesDefine::mSkillEffectPath);
    if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) {
        own = prefs->EffectQuality();
        other = prefs->GameOptions_OtherQuality();
    }
    EffectFolders folders{.root = root, .ownQuality = own, .otherQuality = other};
    folders.liveCount = ISkillEffect::CurrentEffectIndex;
    if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) folders.effectMax = scenes->EffectMax;
    // Needed only over the budget.
    if (folders.liveCount >= folders.effectMax) folders.emptyPath = empty = ResourcesDefine::GetEmptyEffectPath();
    return folders;
}

bool CameraAnimating() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras && cameras->IsCameraAnimation();
}

Ref<SceneTransform> PointUnder(const Ref<SceneTransform>& trans, const SkillEffectInfo& row) {
    return trans ? GameDefine::GetModelPoint(trans, row.mModelPoint) : nullptr;
}

Ref<SceneTransform> ModelOf(const Ref<IUnitObject>& unit) {
    return unit && unit->ModelObject ? unit->ModelObject->Transform() : nullptr;
}

}  // namespace

void EffectManager::PlayRow(const SkillEffectInfo& row, RowPlay play) {
    const EffectCauser causer = CauserOf(play.causer.Get());
    if (play.causer && !CameraSkillAllows(row.mIsCameraSkill, causer, CameraAnimating())) return;
    const ScratchPaths scratch;
    ScratchPaths::Set& s = scratch.set;
    const bool placeholder = ComposeEffectPath(s.path, row.mSkillEffectPath, row.mIsSkill, causer,
                                               CurrentFolders(s.root, s.own, s.other, s.empty));
    PlayPath(play.sender, play.t, play.pos, play.bandP, play.bandR, s.path, play.loop, std::move(play.callback),
             play.angle, play.lifetime.value_or(row.mEffectTime), play.offsetY, placeholder, row.mIsSkill);
}

void EffectManager::PlayEffect(Ref<IUnitObject> sender, Vector3 pos, int effectId, EffectCallBack callback, bool band) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Error);
    if (!row) return;
    PlayRow(*row, {.causer = sender, .sender = sender, .pos = pos, .bandP = band, .callback = callback});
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
    PlayRow(*row, {.pos = pos, .lifetime = kShortSeconds});
}

void EffectManager::PlayEffect(int effectId, Ref<SceneTransform> trans, bool loop) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    const Ref<SceneTransform> point = PointUnder(trans, *row);
    // Without the point there is nothing to stand on but the transform itself.
    const Vector3 pos = point ? point->Position() : trans ? trans->Position() : Vector3();
    PlayRow(*row, {.t = point, .pos = pos, .bandP = row->mBandPosition, .bandR = row->mBandRotation, .loop = loop});
}

void EffectManager::PlayEffect(Vector3 pos, int effectId, Ref<SceneTransform> trans, bool loop,
                               EffectCallBack callback) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Silent);
    if (!row) return;
    PlayRow(*row, {.t = PointUnder(trans, *row),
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
    PlayRow(*row, {.causer = sender,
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

// The receiver forms: at the row's model point of the receiver's model, standing at the unit. Without a model the
// effect stands at the world origin with no sender, as the receiver's kind picks the folder; with no receiver at
// all a skill row has no folder to play from.
void EffectManager::PlayOnReceiver(const SkillEffectInfo& row, const Ref<IUnitObject>& receiver, RowPlay play) {
    play.causer = receiver;
    play.bandP = row.mBandPosition;
    play.bandR = row.mBandRotation;
    const Ref<SceneTransform> model = ModelOf(receiver);
    if (!model) {
        if (!receiver && row.mIsSkill) return;
        play.offsetY = 0;
        PlayRow(row, std::move(play));
        return;
    }
    play.sender = receiver;
    play.t = PointUnder(model, row);
    play.pos = receiver->Position();
    PlayRow(row, std::move(play));
}

void EffectManager::PlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback) {
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Log);
    if (!row) return;
    PlayOnReceiver(*row, receiver, {.loop = loop, .callback = std::move(callback)});
}

void EffectManager::LuaPlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback) {
    PlayEffect(receiver, effectId, loop, std::move(callback));
}

void EffectManager::PlayEffect(Ref<IUnitObject> receiver, int effectId, float angle, EffectCallBack callback,
                               float offsetY) {
    if (effectId == 0) return;
    const Shared<SkillEffectInfo> row = RowOf(effectId, Complaint::Error);
    if (!row) return;
    PlayOnReceiver(*row, receiver, {.callback = std::move(callback), .angle = angle, .offsetY = offsetY});
}

}  // namespace kage
