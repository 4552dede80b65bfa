// Plays the cutscenes of the story table within the running scene, with the roles dressed as they are in the game.
#pragma once

#include <string>
#include <string_view>

#include "base/map.h"
#include "engine/core/manager.h"

namespace kage {

class Cutscene;
class FashionAvatarUtil;

// The looks of one role of a story.
struct CGMultipleRoleData {
    CGMultipleRoleData() = default;
    CGMultipleRoleData(int job, int sex, int clothing, std::string tailor, std::string jewelry, std::string modelId,
                       int64_t weaponId, int64_t fmId);

    int job = 0;
    int sex = 0;
    int clothing = 0;
    std::string tailor;
    std::string jewelry;
    std::string modelId;
    int64_t weaponId = 0;
    int64_t fmId = 0;
};

// Role 0 is the player; scripts add the others, without gaps.
class CGMultipleRoleDataManager {
public:
    static void SetUIData(int index, int job, int sex, int clothing, std::string tailor, std::string jewelry,
                          std::string modelId, int64_t weaponId, int64_t fmId);
    static Shared<CGMultipleRoleData> GetUIData(std::string_view getKey) { return mRoleInfoData.Get(getKey); }
    static void ClearData() { mRoleInfoData.Clear(); }

    // By "CGMultipleKeyRole<index>".
    static inline Map<std::string, Shared<CGMultipleRoleData>> mRoleInfoData;
};

// The model of one role.
struct CGDataItem {
    std::string key;
    Ref<SceneObject> modle;
    Ref<SceneObject> originalModle;
    Shared<FashionAvatarUtil> avatar;
};

class StoryPlayManager : public Manager<StoryPlayManager> {
public:
    // A story with the player in it. Without `autoPlay`, onPrepareStory is called and it waits for ManualPlay.
    void Play(int storyId, bool autoPlay);
    // A story without the player.
    void PlayCommonCG(int storyId);
    void ManualPlay();
    // Neither reports the end nor removes the roles' models.
    void Stop();
    void Pause();
    void Resume();
    void PlayReverse();
    // Drops the cutscene, and leaves all else as it is.
    void Clear();

    // Seconds; 0 unless one is playing.
    float StoryLength() const;
    Ref<Cutscene> GetCurrCutScene() const { return mCutscene; }
    Shared<CGDataItem> GetCGModle(std::string_view key) const { return mModleDic.Get(key); }
    PROPERTY int RoleJob() const;
    // `obj` is a CGDataItem.
    void LoadModelComplete(const Any& o, const Any& obj);

    // After an error the story counts as playing until it is stopped.
    Delegate<void(bool error)> onPlayStoryFinish;
    Action onPrepareStory;
    // From the request on. Input, skills and movement hold back meanwhile.
    bool PlayCGing = false;
    bool CGPausing = false;
    bool IsCommonCG = false;
    Ref<SceneObject> CGRole;
    // By "CGModleKey<index>".
    Map<std::string, Shared<CGDataItem>> mModleDic;

private:
    void Begin(int storyId, bool autoPlay);
    void LoadCGModle();
    void LoadCGRoleComplete(const Any& model, const Any&);
    void LoadStory(bool translated);
    void OnStoryLoadEnd(const Any& asset, const Any& = {});
    void PlayEnd();
    void ReturnToGame();

    int mStoryId = 0;
    bool mAutoPlay = false;
    // The template, between its loading and ManualPlay.
    Ref<SceneObject> mCGObj;
    Ref<Cutscene> mCutscene;
};

}  // namespace kage
