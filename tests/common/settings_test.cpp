/*
 * Checks how the game's settings are taken in, kept and passed on: a remote JSON document that
 * writes into static fields of GlobalData, registries that are filtered when read, and preferences
 * that go through mPrefs to storage, marker files, the camera or the quality level. A test usually
 * sets a value by one route and reads it back by another, so the conversion in between is what
 * gets checked. GlobalData outlives a test, so the fixture takes two of its registries at the
 * start and puts them back at the end.
 */
#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "common/global_data.h"
#include "common/interfaces/i_camera_manager.h"
#include "common/remote_config.h"
#include "engine/core/folders.h"
#include "host/remote_inspector.h"
#include "net/session/time_sync_manager.h"
#include "scene/quality_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/installed_fake.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// The registries are the process's, and what one test adds the next would find.
class SettingsTest : public AppTest {
protected:
    ~SettingsTest() override {
        GlobalData::mPreLoadResDataList = mPreloads;
        GlobalData::mActivityList = mActivities;
    }

    // Both are initialised with the fixture, before a test body runs. The activity list is held by
    // its pointer, so a test may replace that list but must not edit it in place, or the change
    // would outlast the test.
    const List<Shared<PreLoadResData>> mPreloads = GlobalData::mPreLoadResDataList;
    const Shared<List<Shared<ActivtyPanelItem>>> mActivities = GlobalData::mActivityList;
};

// The same kind of value is read differently from key to key: a bare true leaves mDebug off while
// the string "true" turns CreateGuide on, and the number 1 turns HotFixEnable on while the string
// "2" leaves LoadAsync off.
TEST_F(SettingsTest, RemoteKeysKeepTheirForms) {
    LogCapture log;
    std::string started;
    const RemoteConfigActions actions{
        [&](bool sandbox) { started += sandbox ? "sandbox " : "live "; },
        [&](const std::string& host, int port) { started += fmt::format("{}:{}", host, port); }};
    // Set to something other than 0, so that the 0 expected below can only come from the
    // unreadable "abc".
    GlobalData::HeartBeat = 9;
    ApplyRemoteConfig(*Json::Parse(R"({"debug": true, "createguide": "true", "hotfixenable": 1, "LoadAsync": "2",
        "heartbeat": "abc", "pausetime": 1.5, "androidres": {"resserver": "r"}, "forceupdate": {"url": "u"},
        "QrCode": {"en": "code"}, "ChannelSandBox": "true", "hotfixluafile": "", "hotfixip": "h", "hotfixport": "7"})"),
                      actions);

    EXPECT_FALSE(GlobalData::mDebug);
    EXPECT_TRUE(GlobalData::CreateGuide);
    EXPECT_TRUE(GlobalData::HotFixEnable());
    EXPECT_FALSE(GlobalData::LoadAsync);
    EXPECT_EQ(GlobalData::HeartBeat, 0);
    EXPECT_EQ(GlobalData::PauseTime, 1.5f);
    // Joined, the three strings are checked at once: "r" from resserver, "u" from the url and
    // "code" from the "en" entry of QrCode.
    EXPECT_EQ(GlobalData::mResourceServer + GlobalData::mForceUpdateUrl + GlobalData::QrCode(), "rucode");
    // The order counts as well: the channel action runs before the hot fix one, whose port arrives
    // as the string "7" and is handed over as a number.
    EXPECT_EQ(started, "sandbox h:7");
    // Each of these is absent from the document, and forceupdate is there but lacks its version,
    // so a nested key is reported with its path.
    for (const char* line : {"config eror:gameid", "config eror:forceupdate->version", "config eror: KotrelEncode"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // CollectPing is absent too, but that is not reported.
    EXPECT_FALSE(log.Contains("CollectPing"));
}

// Settings are applied in the order of the code, not of the document: gameid comes last in the
// JSON yet is taken before "yes" fails as an integer, while ServerQueue comes first and still
// holds 9 instead of 1.
TEST_F(SettingsTest, ABadStrictIntegerEndsTheRemoteConfiguration) {
    LogCapture log;
    EXPECT_THROW(ApplyRemoteConfig(*Json::Parse(R"({"ServerQueue": 1, "hotfixenable": "yes", "gameid": "g"})")),
                 FormatError);
    EXPECT_EQ(GlobalData::mGameID, "g");
    EXPECT_EQ(GlobalData::ServerQueue, 9);
}

// The switch only goes on: the loop ends with false under both names, and both getters still
// answer true. Eight calls lead to one start, and with NDEBUG to none, although the switch reads
// as on there too.
TEST_F(SettingsTest, ZorvikRemoteDebugStaysOnAndStartsOnce) {
    struct Inspector : RemoteInspector {
        void Start(const List<std::string>&) override { ++starts; }
        int starts = 0;
    };
    const auto inspector = MakeShared<Inspector>();
    RemoteInspector::Use(inspector);
    // Both names set the one switch, so the second name starts nothing more.
    for (const bool on : {true, false, true, false}) {
        GlobalData::SetZorvikRemoteDebug(on);
        GlobalData::SetRemoteInspection(on);
    }
    EXPECT_TRUE(GlobalData::ZorvikRemoteDebug());
    EXPECT_TRUE(GlobalData::RemoteInspection());
#ifdef NDEBUG
    EXPECT_EQ(inspector->starts, 0);
#else
    EXPECT_EQ(inspector->starts, 1);
#endif
}

// A resource without scenes belongs to any scene, and adding the same one twice lists it once. For
// scene 5 that gives A and B, in the order they were added, while C is kept for scene 4.
TEST_F(SettingsTest, RegistriesFilterByScenesAndTime) {
    const auto everywhere = MakeShared<PreLoadResData>(PreLoadResData{{}, "A"});
    GlobalData::AddPreLoadRes(everywhere);
    GlobalData::AddPreLoadRes(everywhere);
    GlobalData::AddPreLoadRes(MakeShared<PreLoadResData>(PreLoadResData{{3, 5}, "B"}));
    GlobalData::AddPreLoadRes(MakeShared<PreLoadResData>(PreLoadResData{{4}, "C"}));
    EXPECT_EQ(GlobalData::GetInstResList(5), (List<std::string>{"A", "B"}));

    // Read once and used for all three activities. They differ by a single tick, so the result
    // holds only while the server clock stands still until the query.
    const int64_t now = mLaunch->AddComponent<TimeSyncManager>()->ServerNowTicks();
    const auto activity = [&](int begin, int end) {
        return MakeShared<ActivtyPanelItem>(ActivtyPanelItem{.beginTime = now + begin, .endTime = now + end});
    };
    const List all = {activity(0, 1), activity(-1, 1), activity(-1, 0)};
    GlobalData::SetGetActivityList(MakeShared<List<Shared<ActivtyPanelItem>>>(all));
    // Both ends are exclusive: an activity that begins at this very tick is not yet running, and
    // one that ends at it is over.
    EXPECT_EQ(*GlobalData::GetActivityList(), List{all[1]});
}

TEST_F(SettingsTest, QuietMusicIsSilenceAndVolumesStayWithinTheirRange) {
    mPrefs->SetMusicVolume(0.02f);
    // 0.02 reads as silence while 0.03 is kept as it is, so the limit lies between the two.
    EXPECT_EQ(mPrefs->MusicVolume(), 0);
    mPrefs->SetMusicVolume(0.03f);
    EXPECT_EQ(mPrefs->MusicVolume(), 0.03f);

    mPrefs->SetMusicVolume(2);
    mPrefs->SetAudioVolume(2);
    mPrefs->SetVoiceVolume(2);
    EXPECT_EQ(std::tuple(mPrefs->MusicVolume(), mPrefs->AudioVolume(), mPrefs->VoiceVolume()), std::tuple(1, 1, 1));
    mPrefs->SetAudioVolume(-1);
    mPrefs->SetVoiceVolume(-1);
    EXPECT_EQ(std::tuple(mPrefs->AudioVolume(), mPrefs->VoiceVolume()), std::tuple(0, 0));
    // As an earlier build may have stored it.
    Preferences::SetFloat("VoiceVolume", 2);
    // A direct write goes past the setter, so the getter has to limit the value as well.
    EXPECT_EQ(mPrefs->VoiceVolume(), 1);
}

TEST_F(SettingsTest, CredentialsNeverReachADiskInTheClear) {
    mPrefs->SetPassword("hunter2");
    mPrefs->SetTempPassword("hunter2");
    mPrefs->SetTempToken("hunter2");
    // Both stores are written out first, so that the search below sees what really lands in the
    // files.
    Preferences::Save();
    ProtectedStore::Save();
    // Stops the test when there is no file, since the loop would then pass without having looked
    // at anything.
    ASSERT_FALSE(ListFiles(Folders::Data()).empty());
    for (const auto& file : ListFiles(Folders::Data()))
        EXPECT_EQ(ReadTextFile(file)->find("hunter2"), std::string::npos);
    EXPECT_EQ(mPrefs->Password(), "hunter2");
    // Deleting by the plain key name has to reach the password wherever it is kept.
    mPrefs->DeletePrefsKey("Password");
    EXPECT_EQ(mPrefs->Password(), "");
}

// The guide marker is named by server and account, the other by server and UID. Slashes in the UID
// become %2F, so "/../../x" stays one file name and cannot lead out of the folder.
TEST_F(SettingsTest, MarkersStayInTheDataFolder) {
    mPrefs->SetServer({.server_id = 7});
    mPrefs->SetTempAccount("a@b.c");
    mPrefs->SetGuideFight(false);
    EXPECT_TRUE(FileExists(Folders::Data() + "/GuideFight_7_a@b.c.txt"));

    mPrefs->SetTempUID("/../../x");
    EXPECT_FALSE(mPrefs->GuideFight());
    mPrefs->SetQueltoFight(true);
    EXPECT_TRUE(mPrefs->QueltoFight());
    EXPECT_TRUE(FileExists(Folders::Data() + "/QueltoFight7_%2F..%2F..%2Fx.txt"));
}

TEST_F(SettingsTest, ARoleInheritsAViewModeOnce) {
    Preferences::SetInt("ViewAngle100", 1);
    // 3 is what a role without a stored mode gets. Once role 100 is named as the source, its 1 is
    // taken over, and its later change to 2 no longer matters because the copy has been made.
    EXPECT_EQ(mPrefs->ViewAngle(), 3);
    GlobalData::PassCameraSettingToNewRGuid = 100;
    EXPECT_EQ(mPrefs->ViewAngle(), 1);
    Preferences::SetInt("ViewAngle100", 2);
    EXPECT_EQ(mPrefs->ViewAngle(), 1);
}

// The camera as the settings reach it, with image effects or without.
struct FakeCamera final : ICameraManager {
    void ChangeCameraMode(CameraMode mode, bool restDirect) override { modes.push_back({mode, restDirect}); }
    // Notes the request even when it answers that there are no effects, so a test can tell a
    // refused request from one that was never made.
    bool EnableImageEffects(bool on) override {
        effectsAsked.push_back(on);
        return hasEffects;
    }
    std::vector<std::pair<CameraMode, bool>> modes;
    std::vector<bool> effectsAsked;
    bool hasEffects = false;
};

TEST_F(SettingsTest, TheViewModeAndTheSceneEffectsGoToTheCamera) {
    // Applying the stored mode needs a camera manager; with none installed the call throws instead
    // of doing nothing.
    EXPECT_THROW(mPrefs->SetViewAngle(), NullReference);
    FakeCamera camera;
    const InstalledFake<ICameraManager> installed(camera);

    mPrefs->SetViewAngle(CameraMode_3D);
    mPrefs->SetViewAngle();
    // A stored mode outside the player's choices is left alone.
    mPrefs->SetViewAngle(CameraMode_LockTarget);
    mPrefs->SetViewAngle();
    EXPECT_THAT(camera.modes, testing::ElementsAre(std::pair{CameraMode_3D, true}));

    // The switch is stored only once a camera's effects have taken it.
    const bool was = mPrefs->SceneProcess();
    mPrefs->SetSceneProcess(!was);
    EXPECT_EQ(mPrefs->SceneProcess(), was);
    camera.hasEffects = true;
    mPrefs->SetSceneProcess(!was);
    EXPECT_EQ(mPrefs->SceneProcess(), !was);
    // Both requests carried the same value, so the refused one did reach the camera and left the
    // stored switch as it was.
    EXPECT_THAT(camera.effectsAsked, testing::ElementsAre(!was, !was));
}

TEST_F(SettingsTest, ASceneOverridesTheQualityWithoutStoringIt) {
    mLaunch->AddComponent<QualityManager>();
    // Recording begins before the first change, so that the counts below include it.
    const auto changes = RecordEvents(ClientEventDefine::GameOption_QualityChange);
    mPrefs->SetGameOptions_DefaultQuality("Mid");
    mPrefs->SetGameOptions_Quality("High");
    mPrefs->SetGameOptions_Quality("High");
    mPrefs->SetAnti_Aliasing(true);
    mPrefs->SetScreenPlayer(15);
    // Only the first "High" counts: repeating it, anti-aliasing and the player limit send no
    // quality event.
    EXPECT_EQ(changes->Count(), 1);
    EXPECT_EQ(mPrefs->EffectQuality(), "Mid");

    // While auto render is on, the getters answer with the lowest settings. The player's own
    // choices stay stored beneath, which is why High and anti-aliasing return once it is off.
    mPrefs->SetAutoRender(true);
    EXPECT_EQ(mPrefs->GameOptions_Quality(), "Low");
    EXPECT_EQ(mPrefs->RenderingPrecision(), "None");
    EXPECT_FALSE(mPrefs->Anti_Aliasing());
    EXPECT_EQ(GlobalData::GetBuffEffectMax(), GlobalData::LowBuffEffectMax);

    mPrefs->SetAutoRender(false);
    EXPECT_EQ(mPrefs->GameOptions_Quality(), "High");
    EXPECT_TRUE(mPrefs->Anti_Aliasing());
    // The 15 given above was stored as 10.
    EXPECT_EQ(Preferences::GetInt("ScreenPlayer"), 10);
    // One event for High, one for auto render going on and one for it going off.
    EXPECT_EQ(changes->Count(), 3);
}

}  // namespace
}  // namespace kage
