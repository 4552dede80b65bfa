/*
 * Plays a two-second cutscene step by step and checks actor poses, active shots, cues and the
 * finish callback. The fixture's constructor sets keys and shots, binds the voice to a group by
 * name and starts playback, so each test begins with the cutscene already running. The tests then
 * pause it, turn it back or stop it and read the same actors.
 */
#include "engine/sequencer/cutscene.h"

#include "engine/audio/audio_source.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

class CutsceneTest : public EngineTest {
protected:
    CutsceneTest() {
        mCutscene->Transform()->SetPosition({0, 0, 100});
        mCutscene->Length = 2;
        mCutscene->Groups = {
            {.name = "Role", .poses = {{0, {0, 0, 0}}, {2, {8, 0, 0}}}, .cues = {{0.75f, CutsceneCueKind::PlaySound}}},
            {.name = "Smoke", .actor = mSmoke, .cues = {{1, CutsceneCueKind::Show}}},
            {.name = "Unbound", .poses = {{}}},
        };
        mCutscene->Shots = {{0, mWide}, {1, mClose}};
        // 80000 mono samples at 8000 a second last ten seconds, so the voice is still playing when
        // the cutscene is over.
        mVoice->Clip = MakeShared<AudioClip>("line", std::vector<int16_t>(80000), 1, 8000);
        EXPECT_TRUE(mCutscene->Bind("Role", mVoice->Object()));
        mCutscene->Play([this] { ++mFinishes; });
    }

    Vector3 RolePosition() const { return mVoice->Transform()->Position(); }

    const Ref<Cutscene> mCutscene = Spawn<Cutscene>();
    const Ref<AudioSource> mVoice = Spawn<AudioSource>("Role");
    const Ref<SceneObject> mSmoke = SceneObject::Create("Smoke");
    const Ref<SceneObject> mWide = SceneObject::Create("Wide");
    const Ref<SceneObject> mClose = SceneObject::Create("Close");
    int mFinishes = 0;
};

TEST_F(CutsceneTest, MovesItsActorsCutsAndFinishesOnce) {
    Step(2, 0.25);
    mCutscene->Pause();
    Step(9, 0.25);
    // Half a second of two gives x = 8 * 0.5 / 2 = 2, and z comes from the cutscene's own
    // position; the nine paused steps add nothing.
    EXPECT_EQ(RolePosition(), Vector3(2, 0, 100));
    EXPECT_TRUE(mWide->ActiveSelf() && !mClose->ActiveSelf() && !mSmoke->ActiveSelf() && !mVoice->IsPlaying());

    mCutscene->Resume();
    Step(9, 0.25);
    EXPECT_EQ(RolePosition(), Vector3(8, 0, 100));
    EXPECT_TRUE(!mWide->ActiveSelf() && mClose->ActiveSelf() && mSmoke->ActiveSelf() && mVoice->IsPlaying());
    EXPECT_EQ(mFinishes, 1);
}

TEST_F(CutsceneTest, RunningBackUndoesStatesAndRepeatsNoCue) {
    Step(6, 0.25);
    mVoice->Stop();
    mCutscene->PlayReverse();
    // Six steps back from 1.5 recross the cues at 1 and 0.75: the smoke hides again, the stopped
    // voice stays silent, and reaching the start counts as finishing.
    Step(6, 0.25);
    EXPECT_EQ(RolePosition(), Vector3(0, 0, 100));
    EXPECT_TRUE(mWide->ActiveSelf() && !mSmoke->ActiveSelf() && !mVoice->IsPlaying());
    EXPECT_EQ(mFinishes, 1);
}

TEST_F(CutsceneTest, StoppingIsNotFinishing) {
    mCutscene->Stop();
    StepSeconds(3);
    EXPECT_EQ(mFinishes, 0);
}

}  // namespace
}  // namespace kage
