/*
 * Writes a tiny uncompressed film to disk and plays it both through a player component and as a
 * full-screen movie. The fixture records the prepared and ended events in order, and tests compare
 * that list and sampled pixels with the time stepped so far. The full-screen tests look at game
 * time instead, which stands still during the film and must run again after it.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/video/full_screen_movie.h"
#include "engine/video/video_player.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class VideoTest : public EngineTest {
protected:
    // Two frames of half a second each: black, then white in the upper half.
    VideoTest() {
        // A 16 by 16 picture has 256 brightness bytes, so 128 fill half of it. The two colour
        // planes are 8 by 8 each, 128 bytes together, and 128 is their neutral value. Brightness
        // runs from 16 for black to 235 for white.
        const std::string black(128, 16);
        const std::string white(128, static_cast<char>(235));
        const std::string noColour(128, static_cast<char>(128));
        std::ofstream(mFilm) << "YUV4MPEG2 W16 H16 F2:1 Ip C420jpeg\nFRAME\n"
                             << black << black << noColour << "FRAME\n"
                             << white << black << noColour;
        mPlayer->Prepared.Add([this](Ref<VideoPlayer>) { mEvents.push_back("prepared"); });
        mPlayer->Ended.Add([this](Ref<VideoPlayer>) { mEvents.push_back("ended"); });
    }

    // Pixel rows count from the bottom, so row 14 of 16 lies in the upper half, which the film
    // stores first.
    float TopBrightness() const { return mPlayer->Picture()->GetPixel(8, 14).g; }

    const std::string mFilm = mFolder / "film.mp4";
    const Ref<VideoPlayer> mPlayer = Spawn<VideoPlayer>();
    std::vector<std::string> mEvents;
};

TEST_F(VideoTest, ShowsEachFrameInItsTimeAndEndsOnce) {
    mPlayer->SetUrl("file://" + mFilm);
    mPlayer->Play();
    StepSeconds(0.3);
    EXPECT_LT(TopBrightness(), 0.1);
    mPlayer->Pause();
    StepSeconds(2);
    mPlayer->Play();
    // 0.3 + 0.4 = 0.7 seconds falls in the second frame. Had the two paused seconds counted, the
    // one-second film would be over.
    StepSeconds(0.4);
    EXPECT_GT(TopBrightness(), 0.9);
    EXPECT_LT(mPlayer->Picture()->GetPixel(8, 1).g, 0.1);

    // Seeking back shows the first frame again after a step and repeats no event.
    mPlayer->SetSeconds(0.1);
    Step();
    EXPECT_LT(TopBrightness(), 0.1);
    EXPECT_THAT(mEvents, ElementsAre("prepared"));
    StepSeconds(2);
    EXPECT_THAT(mEvents, ElementsAre("prepared", "ended"));
}

TEST_F(VideoTest, AMissingOrDamagedFilmIsLoggedAndEndsAtOnce) {
    std::ofstream(mFilm) << "not a film";
    for (const std::string& path : {mFilm, mFilm + ".missing"}) {
        const LogCapture log;
        mPlayer->SetUrl(path);
        mPlayer->Play();
        Step(2);
        // A film that can't be read still reports both events, so code waiting for either one goes
        // on. The exchange empties the list for the next path.
        EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("prepared", "ended"));
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(VideoTest, AFullScreenMovieHoldsGameTimeAndEndsAtATouchUnlessHidden) {
    for (const MovieControls controls : {MovieControls::CancelOnInput, MovieControls::Hidden}) {
        const Shared<Request> movie = FullScreenMovie::Play(mFilm, controls, MovieScaling::Fit);
        Step(3);
        EXPECT_EQ(Time::Delta(), 0);
        // Press and release fed together are spread over separate frames, hence several steps
        // before the check.
        InputFeed::TouchDown(0, {10, 10});
        InputFeed::TouchUp(0, {10, 10});
        Step(3);
        EXPECT_EQ(movie->IsDone(), controls != MovieControls::Hidden);
        // The hidden-controls movie ignored the touch and has to run out by itself; one more
        // second exceeds what is left of it.
        StepSeconds(1);
        EXPECT_TRUE(movie->IsDone());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(VideoTest, AScaleSetWhileAFilmHoldsGameTimeIsTheOneGivenBack) {
    Time::SetScale(0.5f);
    const Shared<Request> movie = FullScreenMovie::Play(mFilm, MovieControls::Hidden, MovieScaling::Fit);
    Step(2);
    // A slow motion from before the film runs out meanwhile and sets the scale back to whole.
    Time::SetScale(1);
    Step(2);
    EXPECT_EQ(Time::Delta(), 0) << "the film still holds game time";
    StepSeconds(1.5);
    ASSERT_TRUE(movie->IsDone());
    // The scale given back is the 1 set during the film, not the 0.5 that was in force when it
    // began.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace kage
