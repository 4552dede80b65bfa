/*
 * Plays sounds through the real managers into a loopback device and judges them by the samples
 * that come out. The fixture supplies built-in assets, a resource manager that answers at once and
 * rows of the sound table, which the tests alter before they play. Loudness tells sound from
 * silence, the list of asked paths tells which asset was wanted, and Run moves the managers
 * through time. The tests cover event banks, pooled sounds, scene music, talk voices and recorded
 * voice messages.
 */
#include <gmock/gmock.h>

#include "audio/audio_event_manager.h"
#include "audio/event_sounds.h"
#include "audio/game_sound_manager.h"
#include "audio/source_sounds.h"
#include "audio/voice_manager.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "config/combat/skill_data.h"
#include "config/core/game_data.h"
#include "config/world/un_lock_data.h"
#include "engine/assets/built_in_assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "host/voice_service.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "support/base/log_capture.h"
#include "support/base/loopback.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

// One second of a square wave, in 8 bits at 8 kHz.
Bytes Tone() {
    Bytes file =
        Hex("52 49 46 46 64 1F 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 01 00 "
            "40 1F 00 00 40 1F 00 00 01 00 08 00 64 61 74 61 40 1F 00 00");
    // Twenty samples low and twenty high make a period of 40, or 200 Hz at 8 kHz. The values 64
    // and 192 lie equally far from 128, the midpoint of unsigned 8-bit sound.
    for (int sample = 0; sample < 8000; ++sample) file.push_back(sample / 20 % 2 ? 192 : 64);
    return file;
}

// Answers at once, with the built-in assets.
struct Resources final : IResManager {
    void LoadAsset(std::string_view path, LoadComplete cb, Any obj, std::string_view, bool, bool) override {
        asked.emplace_back(path);
        // The callback runs before LoadAsset returns, so a caller has its asset within the same
        // call. Play relies on this to return the source.
        cb(BuiltInAssets::Load(path), obj);
    }
    // Makes this object the instance that the managers find when they ask for resources.
    void OnCreated() override { SetInstance(this); }

    std::vector<std::string> asked;
};

// The tables and the built-in files are static and outlive a test, so the tests put in the rows
// they need themselves.
class AudioTest : public AppTest {
protected:
    AudioTest() {
        // Both prefabs have the same content, so a test tells them apart by the path that was
        // asked for and not by ear.
        const Bytes source = ToBytes(R"({"components": [{"class": "AudioSource", "clip": "tone.wav"}]})");
        BuiltInAssets::UseFiles({
            {"tone.wav", Tone()},
            {"Sound/second.wav", Tone()},
            {"Prefab/Sound/a.prefab", source},
            {"Prefab/Sound/b.prefab", source},
            {"SoundEngineSettings.asset",
             ToBytes(R"({"class": "SoundEngineSettings", "buses": [{"name": "Music", "parameter": "Music_Volome"}]})")},
            {"SoundBankData/BankData.asset", ToBytes(R"({"class": "SoundBankUtil", "mStartGameBank": ["Main"]})")},
            {"SoundBankData/Main.asset", ToBytes(R"({"class": "SoundBank", "events": [
                {"name": "theme", "actions": [{"bus": "Music", "clip": "tone.wav", "loop": true}]},
                {"name": "step", "actions": [{"bus": "SFX", "clip": "tone.wav", "group": "Ground", "value": "Sand"}]},
                {"name": "burst", "actions": [{"bus": "SFX", "clip": "tone.wav", "range": 20}]},
                {"name": "SFX_stop", "actions": [{"kind": "Stop", "bus": "SFX"}]},
                {"name": "Music_mute", "actions": [{"kind": "Pause", "bus": "Music"}]},
                {"name": "Music_unmute", "actions": [{"kind": "Resume", "bus": "Music"}]},
                {"name": "Drama_voice", "actions": [{"bus": "Voice", "external": "External_Source"}]}]})")},
        });
        GameData::mGameDataDic.Set("SoundVolumeDel", "0.5,0.6,0.7");
        // Added here and not among the member initialisers, which run before this body, so that
        // the settings and banks are in place when the manager starts.
        mAudio = mLaunch->AddComponent<AudioEventManager>();
    }
    // The voice service is initialised once an account, whatever manager asks: the next test's manager would find
    // this one's service, and its microphone, and not be initialised.
    ~AudioTest() override {
        VoiceService::Use({});
        GlobalData::VoiceInitMask = "-1";
    }

    // Puts a new row under the id, replacing one that was there, and returns the same shared
    // object, so that a test can go on changing it until the sound is played. The default path
    // leads to Prefab/Sound/a.
    static Shared<SkillSoundInfo> Row(int id, std::string path = "a") {
        const auto row = SkillData::mSkillSoundInfoDic[id] = MakeShared<SkillSoundInfo>();
        row->mSoundId = id;
        row->mSkillSoundPath = std::move(path);
        row->mVolume = 1;
        return row;
    }
    void Run(double seconds) {
        // The two managers are updated by hand after each frame. Code that only calls Step, such
        // as Loudness, therefore lets no manager time pass: fades, follow-ups and voice
        // completions need Run.
        for (; seconds > 0; seconds -= kFrameSeconds) Step(), mSounds->OnUpdate(), mVoice->OnUpdate();
    }
    // The peak that is heard, once changes have settled.
    int Loudness() {
        // The frame applies pending changes, and the first 2048 samples are thrown away because
        // they may still hold the sound from before. A call therefore also uses up a little of the
        // clip that is playing.
        Step();
        mDevice.Listen(2048);
        const std::vector<int16_t> heard = mDevice.Listen(1024);
        // Takes the highest positive sample, which is enough for a wave that swings equally both
        // ways.
        return *std::max_element(heard.begin(), heard.end());
    }
    Ref<AudioSource> Play(int id) {
        // Filled in by the callback before PlayAudio returns; it stays null if the manager does
        // not call back.
        Ref<AudioSource> source;
        mSounds->PlayAudio(id, Vector3{}, false,
                           [&](Ref<SceneObject> sound) { source = sound->GetComponent<AudioSource>(); });
        return source;
    }

    // Peaks below this count as silence, which leaves room for small remains in the mix.
    static constexpr int kSilence = 10;

    LogCapture mLog;
    // The order of the members is the order in which they are built: the device and the resources
    // come before the managers that use them.
    AudioDevice mDevice{AudioDevice::Kind::Loopback};
    Ref<Resources> mResources = mLaunch->AddComponent<Resources>();
    Ref<GameSoundManager> mSounds = mLaunch->AddComponent<GameSoundManager>();
    Ref<VoiceManager> mVoice = mLaunch->AddComponent<VoiceManager>();
    Ref<AudioEventManager> mAudio;
};

TEST_F(AudioTest, SceneMusicIsHeardAtThePlayersVolume) {
    Row(1)->mSoundEvent = "theme";
    mAudio->PlaySceneBGM(1);
    // Asking again for the music that is playing must not leave a second copy behind, which could
    // still be heard after the pause or the clear below.
    mAudio->PlaySceneBGM(1);
    const int full = Loudness();
    EXPECT_GT(full, 1000);
    mAudio->SetMusicVolume(0.5f);
    EXPECT_NEAR(Loudness(), full / 2, full / 10);
    mAudio->PauseSceneBGM();
    EXPECT_LT(Loudness(), kSilence);
    mAudio->ResumeSceneBGM();
    // The volume is still halved, so the bound is half of the 1000 that full volume had to pass.
    EXPECT_GT(Loudness(), 500);
    mAudio->ClearSceneBgm();
    EXPECT_LT(Loudness(), kSilence);
}

TEST_F(AudioTest, SwitchesAndStopsBelongToTheirObject) {
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    mAudio->SetSwitch("Ground", "Sand", walker);
    // The event is known, so its id is not 0, but its action wants Ground to be Sand, and that was
    // set for the walker only. Nothing is heard.
    EXPECT_NE(mAudio->PostEvent("step"), 0u);
    EXPECT_LT(Loudness(), kSilence);
    // The capitals show that events are found whatever their case. The stop without an object must
    // then leave the walker's sound alone.
    mAudio->PostEvent("STEP", walker);
    mAudio->StopAudio();
    EXPECT_GT(Loudness(), 1000);
    mAudio->StopAudio(walker);
    EXPECT_LT(Loudness(), kSilence);
    EXPECT_EQ(mAudio->PostEvent("unknown"), 0u);
}

TEST_F(AudioTest, AnObjectsSoundFollowsItUnlessACutsceneHasControl) {
    const Ref<ObjSound> sound = Spawn<ObjSound>();
    sound->mSoundEvent = {"theme"};
    sound->mPlayType = ObjSound::Type::Enable;
    sound->mStopType = ObjSound::Type::Disable;
    for (const bool cutscene : {false, true}) {
        mAudio->ControllerBGMStatus(cutscene, false);
        // Switched off first, so that switching on is a real change and triggers the Enable sound.
        // This also stops what the round before started.
        sound->SetEnabled(false);
        EXPECT_LT(Loudness(), kSilence);
        sound->SetEnabled(true);
        EXPECT_EQ(Loudness() < kSilence, cutscene);
    }
}

TEST_F(AudioTest, AnObjectsLastSoundComesFromWhereItStood) {
    // The far barrel comes first: the tone lasts a second, and a near burst could still be heard
    // in the next round. The event's range is 20, so 100 is silent and 1 is heard.
    for (const float distance : {100.0f, 1.0f}) {
        const Ref<ObjEventSounds> barrel = Spawn<ObjEventSounds>();
        barrel->OnDestrySound = {"burst"};
        barrel->Transform()->SetPosition({0, 0, distance});
        SceneObject::Destroy(barrel->Object());
        Step();
        EXPECT_EQ(Loudness() < kSilence, distance > 20) << distance;
    }
}

TEST_F(AudioTest, ASceneSourceFollowsTheMusicSettings) {
    Row(1);
    const Ref<AudioSource> source = Play(1);
    // Without its SoundCheck the source is no longer handled as one of the manager's passing
    // sounds, and the component added next ties it to the music settings.
    SceneObject::DestroyImmediate(Ref<Component>(source->GetComponent<SoundCheck>()));
    source->Object()->AddComponent<StaticSoundComponent>();
    mSounds->SetMusicVolume(0.8f);
    // The source plays at half the setting: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    mSounds->SetMuteMusic(true);
    EXPECT_FALSE(source->IsPlaying());
    // Muted through one manager and unmuted through the other, which shows that both reach the
    // same source.
    mAudio->SetMuteMusic(false);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, AClipThatAControllerHasDroppedStillPlaysForOthers) {
    const Ref<SoundController> first = Spawn<SoundController>();
    const Ref<SoundController> second = Spawn<SoundController>();
    mSounds->SetAudioVolume(0.5f);
    first->PlayClip("tone");
    second->PlayClip("tone");
    // Asking for a clip that does not exist makes the first controller drop the tone. The second
    // still uses it and must be able to start it again.
    first->PlayClip("missing");
    EXPECT_FALSE(first->As->IsPlaying());
    second->Play();
    EXPECT_EQ(second->As->Volume(), 0.5f);
    EXPECT_GT(Loudness(), 1000);
}

TEST_F(AudioTest, ATalkVoiceGoesByJobAndIsFollowedInTime) {
    const Ref<RoleObject> player = Spawn<UnitObjectManager>()->mRoleObject = Spawn<RoleObject>();
    const auto row = Row(1);
    row->mUserRoleJob = true;
    // Each entry is a name and its length in seconds, and jobs count from 1: job 2 takes fileB for
    // 4 s, while job 3 has no entry and is logged as an error.
    row->mJobExternalNames = "fileA,3.5;fileB,4";
    row->mNextSoundId = 2;
    Row(2)->mSoundName = "second.ogg";

    player->Job = 3;
    mAudio->PlayTalkVoice(1, player->Object(), false);
    EXPECT_TRUE(mLog.Contains("External Audio by role sex error:1"));
    player->Job = 2;
    mAudio->PlayTalkVoice(1, player->Object(), false);
    // No built-in file is called fileB, so the wait can only come from the length in the row. At
    // 3.8 s the follow-up has not been asked for; at 4.2 s it is past the 4 s and sounds.
    Run(3.8);
    EXPECT_EQ(mResources->asked.back(), "Sound/fileB");
    Run(0.4);
    EXPECT_GT(Loudness(), 1000);
}

TEST_F(AudioTest, SixSoundsOfATemplateAreKept) {
    Row(1);
    for (int count = 0; count < 8; ++count) Play(1);
    // Long enough for the one-second tones to end, so that the finished sounds go back to the
    // store. Of the eight, six are kept, and the next Play takes one of them without asking for
    // the asset.
    Run(1.3);
    EXPECT_EQ(SceneObject::Find("Sound")->GetComponentsInChildren<SoundCheck>(true).Count(), 6);
    mResources->asked.clear();
    EXPECT_TRUE(Play(1)->IsPlaying());
    EXPECT_TRUE(mResources->asked.empty());
}

TEST_F(AudioTest, AGroupSilencesOtherGroupsAndTheirFollowUps) {
    Row(1);
    const auto first = Row(2);
    first->mGroup = 1;
    first->mNextSoundId = 4;
    Row(3)->mGroup = 2;
    // The follow-up has a prefab of its own, so the last path asked for shows whether it was
    // started.
    Row(4, "b");
    const Ref<AudioSource> free = Play(1);
    const Ref<AudioSource> grouped = Play(2);
    Play(3);
    // The ungrouped sound keeps its volume, while the one in group 1 is silenced as soon as group
    // 2 plays.
    EXPECT_EQ(free->Volume(), 1);
    EXPECT_EQ(grouped->Volume(), 0);
    Run(1.3);
    EXPECT_EQ(mResources->asked.back(), "Prefab/Sound/a");
    // Played again with no other group after it, the same row does go on to its follow-up, so it
    // was the silencing that held it back before.
    Play(2);
    Run(1.3);
    EXPECT_EQ(mResources->asked.back(), "Prefab/Sound/b");
}

TEST_F(AudioTest, NewMusicWaitsForTheOldToFadeOut) {
    mSounds->PlaySceneBGM("Prefab/Sound/a", true, 0.8f);
    mSounds->PlaySceneBGM("Prefab/Sound/b", true, 1);
    // The new music is already requested, yet the old source is still there, at half of its 0.8.
    Run(2);
    const Ref<AudioSource> old = SceneObject::Find("Sound")->GetComponentInChildren<AudioSource>();
    EXPECT_FLOAT_EQ(old->Volume(), 0.4f);
    mSounds->PauseSceneBGM(0);
    Run(0.3);
    EXPECT_EQ(mSounds->BGMusic(), "Prefab/Sound/a");
    Run(0.7);
    EXPECT_EQ(mSounds->BGMusic(), "Prefab/Sound/b");
    // The reference turns false once its object is destroyed, so the old source is gone and not
    // just silent.
    EXPECT_FALSE(old);
}

TEST_F(AudioTest, AFourthHurtSoundWaitsForAPlace) {
    const auto hurt = [this] {
        const Ref<AudioSource> source = Spawn<AudioSource>();
        source->Clip = AudioClip::Decode(Tone());
        source->Object()->AddComponent<BeHurtSoundCheck>();
        source->Object()->AddComponent<EffectSoundComponent>();
        return source;
    };
    const Ref<AudioSource> first = hurt();
    hurt(), hurt();
    // Inactive is not gone: the first sound still holds one of the three places, so a fourth stays
    // silent. Only destroying it makes room.
    first->Object()->SetActive(false);
    Step();
    EXPECT_FALSE(hurt()->IsPlaying());
    SceneObject::DestroyImmediate(first->Object());
    EXPECT_TRUE(hurt()->IsPlaying());
}

TEST_F(AudioTest, AVoiceMessageIsRecordedSentAndHeard) {
    struct Hum final : Microphone {
        std::vector<int16_t> Take() override {
            std::vector<int16_t> samples;
            // One Take yields half a second of sound, which is the 500 ms that the downloaded file
            // reports further down.
            for (int sample = 0; sample < kSampleRate / 2; ++sample) samples.push_back(sample / 40 % 2 ? 9000 : -9000);
            return samples;
        }
    };
    VoiceService::Use(VoiceService::MakeDesktop([] { return MakeShared<Hum>(); }));
    // The recorders are set up before anything is sent, so that no completion can be missed.
    const auto uploads = RecordEvents(Events::UploadFileComplete);
    const auto texts = RecordEvents(Events::SpeechToTextComplete);
    std::string played;
    mVoice->mPlayCompleteCallback = [&](std::string_view result) { played = result; };
    mVoice->Init("1", "secret", "7");

    mVoice->StartRecording("mine");
    mVoice->StopRecording();
    mVoice->UploadRecordingFile("mine", 0);
    // Two uploads are asked for together but finish one after the other: one has completed after
    // the first second, both after the next.
    mVoice->UploadRecordingFile("mine", 0);
    Run(1);
    ASSERT_EQ(uploads->Count(), 1);
    // The id of the uploaded file is the last field of the completion, and the later calls need it
    // to name the recording.
    const std::string id = Split(uploads->Last().Text(), ';').Last();
    mVoice->SpeechToText(id);
    Run(1);
    EXPECT_EQ(texts->Last().Text(), "1;" + id + ";" + mVoice->MessagePath + "mine;");
    EXPECT_EQ(uploads->Count(), 2);

    const std::string theirs = mVoice->MessagePath + "theirs";
    // Only the last part of the name is used: the file lands in the message folder as theirs,
    // wherever the path before it points.
    EXPECT_TRUE(mVoice->DownloadRecordedFile(id, "../a/theirs", 0));
    // The name is another player's: one that would leave the message folder or break the completion is refused.
    for (const std::string_view bad : {"a/..", "a/.", "a/", "x;y", "a\\b"})
        EXPECT_FALSE(mVoice->DownloadRecordedFile(id, std::string(bad), 0)) << bad;
    EXPECT_EQ(mVoice->GetVoiceFileDuration(theirs), 500);
    mVoice->PlayRecordedFile(theirs);
    EXPECT_GT(Loudness(), 1000);
    // The message lasts 0.5 s, so 0.7 s takes it past its end, where the callback reports the path
    // that was played.
    Run(0.7);
    EXPECT_EQ(played, "0;" + theirs);
    EXPECT_FALSE(mLog.Contains("secret"));
}

TEST_F(AudioTest, ARoomThatCannotBeEnteredLeavesNothingPending) {
    UnLockData::mFunctionStwitchDic.Set(125, MakeShared<FuncSwitchData>());
    // The row has to be in the dictionary before its switch can be set.
    UnLockData::SetFuncSwitch(125, 1);
    mVoice->Init("1", "key", "7");
    mVoice->EnterRoom("345", 0);
    mVoice->ExitRoom();
    EXPECT_TRUE(mLog.Contains("EnterRoom Error:1"));
    // Neither the failed entry nor the exit after it may leave its flag up, as a later entry would
    // then find one still pending.
    EXPECT_FALSE(GlobalData::VoiceEnterRoomState || GlobalData::VoiceExitRoomState);

    // The completion is delivered by hand, since the entry itself failed; the volumes are read
    // after it.
    mVoice->OnEnterRoomComplete(0, "");
    EXPECT_EQ(mVoice->GetMicVolume(), 199);
    mAudio->SetVoiceVolume(1.2f);
    EXPECT_EQ(mVoice->GetSpeakerVolume(), 150);
}

}  // namespace
}  // namespace kage
