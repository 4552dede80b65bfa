// What cutscene content does besides the story player: a cutscene played by its path, and the parts that follow the
// story's pause.
#include "scene/cutscene_components.h"

#include <tuple>
#include <vector>

#include "camera/vex_uv_dynamic_line.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/sequencer/cutscene.h"
#include "engine/video/video_player.h"
#include "scene/story_play_manager.h"
#include "scene_fixture.h"

namespace kage {
namespace {

using Cutscenes = SceneFlow;

TEST_F(Cutscenes, APlayedCutsceneIsACopyWithThePlayersModelAsItsRole) {
    const Ref<CutsceneManager> cutscenes = Spawn<CutsceneManager>();
    // None of these paths may start a cutscene, and none may leave a copy of its object in the
    // scene either.
    for (const std::string_view path : {"", "Cutscene/Gone", "Cutscene/Plain"}) {
        cutscenes->Play(path);
        Step();
        EXPECT_TRUE(SceneObject::FindComponents<Cutscene>().IsEmpty()) << path;
        EXPECT_FALSE(SceneObject::Find("Plain(Clone)")) << path;
    }

    // Without a player unit its "Role" stays as the template has it.
    cutscenes->Play("Cutscene/Meet");
    Step();
    const Ref<Cutscene> alone = SceneObject::FindComponent<Cutscene>();
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->IsPlaying());
    EXPECT_FALSE(alone->Groups[0].actor);
    // Removed at once, so that the search below counts only the two cutscenes played with a model.
    SceneObject::DestroyImmediate(alone->Object());

    const Ref<SceneObject> model = SceneObject::Create("Model");
    AddPlayer(1)->ModelObject = model;
    cutscenes->Play("Cutscene/Meet");
    // The second call comes before any frame has passed and still makes a copy of its own; neither
    // replaces the other, and both have the same model as their actor.
    cutscenes->Play("Cutscene/Meet");
    Step();
    const List<Ref<Cutscene>> played = SceneObject::FindComponents<Cutscene>();
    ASSERT_EQ(played.Count(), 2);
    for (const Ref<Cutscene> cutscene : played) {
        EXPECT_EQ(cutscene->Object()->Name(), "Meet(Clone)");
        EXPECT_TRUE(cutscene->IsPlaying());
        EXPECT_EQ(cutscene->Groups[0].actor, model);
    }
}

TEST_F(Cutscenes, TheHiddenObjectsAreShownAgainWhenTheHiderIsDisabled) {
    const auto hider = Spawn<HideObjectWhileCGPause>();
    const Ref<Component> gone = Spawn<Animator>();
    const Ref<SceneObject> subtitles = SceneObject::Create("Subtitles");
    const Ref<SceneObject> frame = SceneObject::Create("Frame");
    hider->children = {gone, subtitles->Transform(), frame->Transform()};
    // The destroyed animator stays in the list as a dead reference, and the hider must pass over
    // it and still hide the other two.
    SceneObject::DestroyImmediate(gone->Object());
    const auto pause = [&](bool paused) { mEvents->DispatchEvent(Events::MovieInCGPauseEvent, paused); };
    const auto shown = [&] { return std::pair(subtitles->ActiveSelf(), frame->ActiveSelf()); };

    pause(true);
    EXPECT_EQ(shown(), std::pair(false, false));
    // Disabled in the middle of a pause, the hider shows everything itself, as the resume would no
    // longer reach it: the next pause changes nothing.
    hider->SetEnabled(false);
    EXPECT_EQ(shown(), std::pair(true, true));
    pause(true);
    EXPECT_EQ(shown(), std::pair(true, true));
    // Enabling does not catch up on the pause sent meanwhile. Only the next event hides the
    // objects.
    hider->SetEnabled(true);
    EXPECT_EQ(shown(), std::pair(true, true));
    pause(true);
    EXPECT_EQ(shown(), std::pair(false, false));
    pause(false);
    EXPECT_EQ(shown(), std::pair(true, true));
}

// A pause or a resume that comes before the film is ready holds once it is.
TEST_F(Cutscenes, AFilmFollowsTheLastPauseOrResumeEvenBeforeItIsReady) {
    // Only the last entry counts: true, false ends up playing and true, false, true ends up
    // paused. With no entry the film plays.
    const auto cases = {std::vector<bool>{}, {true}, {true, false}, {true, false, true}};
    for (const std::vector<bool>& pauses : cases) {
        const Ref<SceneObject> screen = SceneObject::Create("Screen");
        const Ref<VideoPlayer> player = screen->AddComponent<VideoPlayer>();
        // The animator sits below the screen, so its speed shows whether the pause reaches the
        // children: 0 while paused, 1 otherwise.
        const Ref<Animator> actor = SceneObject::Create("Actor", screen->Transform())->AddComponent<Animator>();
        screen->AddComponent<PlayMovieInCG>()->movieName = "Video/cg/Meet";
        const auto pause = [&](bool paused) { mEvents->DispatchEvent(Events::MovieInCGPauseEvent, paused); };
        const bool paused = !pauses.empty() && pauses.back();

        // Sent before the first frame, when the film cannot have been prepared yet.
        for (const bool each : pauses) pause(each);
        ASSERT_TRUE(StepUntil([&] { return player->IsPrepared(); }, 10));
        // A film that ended by itself during the checks would look like a paused one.
        ASSERT_GT(player->Length(), 1);
        Step();
        EXPECT_EQ(player->IsPlaying(), !paused) << pauses.size();
        EXPECT_EQ(actor->speed, paused ? 0 : 1) << pauses.size();

        // Once the film is ready, the opposite event must take effect at once, with no frame
        // between.
        pause(!paused);
        EXPECT_EQ(player->IsPlaying(), paused) << pauses.size();
        EXPECT_EQ(actor->speed, paused ? 1 : 0) << pauses.size();
        // A screen left over would go on hearing the pauses of the next case.
        SceneObject::DestroyImmediate(screen);
    }
}

TEST_F(Cutscenes, ALineWaitsForBothBonesAndGoesAfterItsTime) {
    // The first pass has no bones at all: the line stays without ends, both sides of the
    // comparisons are null, and it must still go after its time.
    for (const bool ends : {false, true}) {
        const Ref<SceneObject> bolt = SceneObject::Create("Bolt");
        const Ref<VexUVDynamicLine> line = bolt->AddComponent<VexUVDynamicLine>();
        bolt->AddComponent<CGDanymicLine>();
        Step(2);
        List<Ref<SceneObject>> effects;
        Ref<SceneTransform> hand, spine;
        if (ends) {
            effects.Add(SceneObject::Create("66042002(Clone)"));
            hand = SceneObject::Create("Bip001 L Hand", effects[0]->Transform())->Transform();
            Step();
            // One bone is not enough. The hand is there, yet the start stays unset until the spine
            // exists too, so the line is never seen with one end.
            EXPECT_FALSE(line->start);
            effects.Add(SceneObject::Create("66043002(Clone)"));
            spine = SceneObject::Create("Bip001 Spine", effects[1]->Transform())->Transform();
            Step();
        }
        EXPECT_EQ(line->start, hand) << ends;
        EXPECT_EQ(line->end, spine) << ends;
        // The time runs from the line's own start, not from when the bones are found: after 2.7 s
        // and the few frames before, the object is still there, and 0.3 s later it is gone.
        StepSeconds(2.7);
        EXPECT_TRUE(bolt) << ends;
        StepSeconds(0.3);
        EXPECT_FALSE(bolt) << ends;
        for (const Ref<SceneObject> effect : effects) SceneObject::DestroyImmediate(effect);
    }
}

// The effect sits on the parent alone, so the smoke shows that child systems are paused and
// resumed with it.
TEST_F(Cutscenes, AnEffectFreezesItsParticlesWhileTheStoryIsPaused) {
    const Ref<ParticleSystem> sparks = Spawn<ParticleSystem>("Sparks");
    const Ref<ParticleSystem> smoke = SceneObject::Create("Smoke", sparks->Transform())->AddComponent<ParticleSystem>();
    sparks->Object()->AddComponent<CGEffect>();
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    Step();
    for (const bool paused : {true, false, true, false}) {
        // No event is sent here. The flag is set directly, so a frame must pass before the
        // particles follow it.
        story->CGPausing = paused;
        Step();
        EXPECT_EQ(sparks->IsPaused(), paused);
        EXPECT_EQ(smoke->IsPaused(), paused);
    }
    // What the effect did not pause, it leaves paused.
    smoke->Pause();
    // The story is not paused at this point, so an effect that resumed its particles in each
    // unpaused frame would start the smoke again.
    Step();
    EXPECT_TRUE(smoke->IsPaused());
    EXPECT_FALSE(sparks->IsPaused());
}

}  // namespace
}  // namespace kage
