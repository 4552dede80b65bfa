/*
 * Shows a film over everything on an object that survives scene changes, with game time held at
 * zero. Play() creates the object and starts its Cinema, which then checks every late frame for a
 * skip or the end, fits the picture to the screen, and finally destroys its own object. That
 * destruction both gives the time scale back and completes the returned request. The count of
 * running films and the saved scale are shared by all Cinemas.
 */
#include "engine/video/full_screen_movie.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"

namespace kage {
namespace {

class Cinema : public Component {
public:
    void Begin(std::string path, MovieControls controls, MovieScaling scaling) {
        mControls = controls;
        mScaling = scaling;
        // Only the first of several overlapping films saves the scale; a later one would find the
        // zero set by the first.
        if (sShowing++ == 0) sScaleBefore = Time::Scale();
        Time::SetScale(0);

        Object()->KeepAcrossScenes();
        Object()->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<int16_t>::max());
        Object()->AddComponent<PointerHitTester>();
        Object()->AddComponent<Image>()->SetColor(Color::Black());
        mScreen = SceneObject::Create("Picture", Transform())->AddComponent<RawImage>();
        // Stays hidden until there is a picture, so that only the black background shows while the
        // film opens.
        mScreen->SetEnabled(false);

        mPlayer = Object()->AddComponent<VideoPlayer>();
        mPlayer->SetUrl(std::move(path));
        mPlayer->Play();
    }

private:
    void OnLateFrame() override {
        // Game code may set the scale while the film holds the clock, as a slow motion does when it runs out: that is
        // the scale to give back, and the clock stays held.
        if (Time::Scale() != 0) {
            sScaleBefore = Time::Scale();
            Time::SetScale(0);
        }
        const bool skipped =
            mControls != MovieControls::Hidden && (Input::PointerWentDown() || Input::KeyWentDown(Key::Escape));
        // The player stops playing by itself at the end, and also when the film could not be
        // opened, so a broken film closes the screen too.
        if (skipped || !mPlayer->IsPlaying()) return SceneObject::Destroy(Object());

        const Shared<Texture> picture = mPlayer->Picture();
        if (!picture) return;
        const Vector2 size{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
        // The list form of minmax returns values, not references to temporaries. A 1440 by 1080
        // picture on a 1920 by 1080 screen gives 1.33 and 1: Fit takes 1 and leaves bars, Fill
        // takes 1.33 and runs over the edges.
        const auto [fit, fill] = std::minmax({Screen::Width() / size.x, Screen::Height() / size.y});
        mScreen->GetComponent<RectTransform>()->SetSizeDelta(size * (mScaling == MovieScaling::Fill ? fill : fit));
        mScreen->SetTexture(picture);
        mScreen->SetEnabled(true);
    }

    void OnDestroyed() override {
        // The clock runs again only when the last of the overlapping films has gone.
        if (--sShowing == 0) Time::SetScale(sScaleBefore);
    }

    static inline int sShowing = 0;
    static inline float sScaleBefore = 1;

    MovieControls mControls{};
    MovieScaling mScaling{};
    Ref<VideoPlayer> mPlayer;
    Ref<RawImage> mScreen;
};

struct Showing final : Request {
    // The reference turns null once the Cinema is destroyed, whether the film ended, was skipped
    // or failed.
    bool IsDone() const override { return !cinema; }

    Ref<Cinema> cinema;
};

}  // namespace

Shared<Request> FullScreenMovie::Play(std::string path, MovieControls controls, MovieScaling scaling) {
    const Shared<Showing> showing = MakeShared<Showing>();
    showing->cinema = SceneObject::Create("FullScreenMovie")->AddComponent<Cinema>();
    showing->cinema->Begin(std::move(path), controls, scaling);
    return showing;
}

}  // namespace kage
