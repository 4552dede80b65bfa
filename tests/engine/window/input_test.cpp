#include "engine/core/input.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

using FedInput = EngineTest;

TEST_F(FedInput, KeysHaveEdgesForOneFrameAndDriveTheAxes) {
    InputFeed::KeyDown(Key::A);
    InputFeed::KeyDown(Key::Up);
    EXPECT_FALSE(Input::IsKeyHeld(Key::A));
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::A));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    InputFeed::KeyDown(Key::A);
    Input::SetEditingText(true);
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::A));
    EXPECT_EQ(Input::Keystrokes().Count(), 1);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(FedInput, TheActionKeysDriveTheFireAxesUnlessTextIsEdited) {
    InputFeed::KeyDown(Key::K);
    Step();
    EXPECT_EQ(Input::Axis("Fire1"), 0);
    EXPECT_EQ(Input::Axis("Fire2"), 1);
    EXPECT_EQ(Input::Axis("Fire3"), 0);
    Input::SetEditingText(true);
    EXPECT_EQ(Input::Axis("Fire2"), 0);
    Input::SetEditingText(false);
    InputFeed::KeyUp(Key::K);
    InputFeed::KeyDown(Key::J);
    InputFeed::KeyDown(Key::L);
    Step();
    EXPECT_EQ(Input::Axis("Fire1"), 1);
    EXPECT_EQ(Input::Axis("Fire2"), 0);
    EXPECT_EQ(Input::Axis("Fire3"), 1);
}

TEST_F(FedInput, AnAxisNamedAfterAKeyFollowsThatKey) {
    InputFeed::KeyDown(Key::U);
    InputFeed::KeyDown(Key::Digit7);
    InputFeed::KeyDown(Key::Space);
    Step();
    EXPECT_EQ(Input::Axis("U"), 1);
    EXPECT_EQ(Input::Axis("7"), 1);
    EXPECT_EQ(Input::Axis("Space"), 1);
    EXPECT_EQ(Input::Axis("I"), 0);
    // Lower case, longer names and the empty name are no keys.
    EXPECT_EQ(Input::Axis("u"), 0);
    EXPECT_EQ(Input::Axis("UU"), 0);
    EXPECT_EQ(Input::Axis(""), 0);
    Input::SetEditingText(true);
    EXPECT_EQ(Input::Axis("U"), 0);
    Input::SetEditingText(false);
}

// A window on a slow machine may hand over a key's press and release together; the fight keys read the axes.
TEST_F(FedInput, AKeyTappedBetweenTwoFramesIsHeldForOneFrame) {
    InputFeed::KeyDown(Key::K);
    InputFeed::KeyUp(Key::K);
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::K));
    EXPECT_FALSE(Input::KeyWentUp(Key::K));
    EXPECT_EQ(Input::Axis("Fire2"), 1);
    Step();
    EXPECT_TRUE(Input::KeyWentUp(Key::K));
    EXPECT_FALSE(Input::IsKeyHeld(Key::K));
    Step();
    EXPECT_FALSE(Input::KeyWentUp(Key::K));

    // Tapped twice in one frame, the key stays held; a loss of focus lets go at once.
    InputFeed::KeyDown(Key::J);
    InputFeed::KeyUp(Key::J);
    InputFeed::KeyDown(Key::J);
    Step();
    Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::J));
    InputFeed::KeyDown(Key::L);
    InputFeed::KeyUp(Key::L);
    InputFeed::ReleaseAll();
    Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::J));
    EXPECT_FALSE(Input::IsKeyHeld(Key::L));
    Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::L));
}

TEST_F(FedInput, ADoubleTapWithinOneFrameLosesNoPhase) {
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::TouchDown(7, {5, 5});
        InputFeed::TouchUp(7, {5, 5});
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A tap may give a text field the keyboard; what is typed after it must not show before the tap has been through the
// interface, nor be lost, however many of them one frame brings.
TEST_F(FedInput, KeysFedAfterATapWaitUntilTheFrameAfterItAndKeysBeforeItDoNot) {
    InputFeed::KeyDown(Key::J);
    InputFeed::TouchDown(1, {5, 5});
    InputFeed::TouchUp(1, {5, 5});
    InputFeed::KeyDown(Key::L);
    InputFeed::Text("l");
    InputFeed::KeyUp(Key::L);
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::J)) << "a key fed ahead of the tap";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::IsKeyHeld(Key::L));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::IsKeyHeld(Key::L));
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::L));
    ASSERT_EQ(Input::Keystrokes().Count(), 2);
    EXPECT_EQ(Input::Keystrokes()[1].text, "l");
    Step();
    EXPECT_TRUE(Input::KeyWentUp(Key::L));

    // A finger that only moves holds no key back, nor does the mouse moving with no button held.
    InputFeed::TouchDown(2, {5, 5});
    Step();
    InputFeed::TouchMove(2, {9, 5});
    InputFeed::TouchMove(3, {9, 5});
    InputFeed::KeyDown(Key::K);
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::K));
    // Keys held back when the window loses the focus are let go of with the rest.
    InputFeed::TouchUp(2, {9, 5});
    InputFeed::KeyDown(Key::U);
    InputFeed::ReleaseAll();
    Step(), Step(), Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::U));
}

TEST_F(FedInput, APinchHasTwoFingersThatALossOfFocusCancels) {
    InputFeed::TouchDown(40, {100, 100});
    InputFeed::TouchDown(-3, {200, 100});
    Step();
    InputFeed::TouchMove(-3, {210, 100});
    InputFeed::TouchMove(-3, {230, 100});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{30, 0}));
    InputFeed::ReleaseAll();
    Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
}

class WindowEvents : public RenderTest {
protected:
    static void Post(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(WindowEvents, TheMouseIsAFingerInThePixelsOfThePicture) {
    EXPECT_NE(Device::Facts().graphicsName, DeviceFacts().graphicsName);
    Screen::SetResolution(160, 90);
    Post({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    // The key ahead of the finger, which keys fed after it would wait for.
    Post({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    Post({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}});
    Step();
    ASSERT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_LT(Vector2::Distance(Input::PointerPosition(), {50, 80}), 0.5f);
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));

    Post({.type = SDL_QUIT});
    Step();
    EXPECT_TRUE(Engine::IsQuitting());
}

using Windows = EngineTest;

TEST_F(Windows, WhatWasDrawnInOneWindowCanBeDrawnInTheNext) {
    const Shared<Texture> red = Texture::Solid(Color::Red());
    for (int round = 0; round < 2; ++round) {
        const Window window({.mode = WindowMode::Offscreen, .width = 8, .height = 8});
        Graphics::Blit(red, nullptr);
        EXPECT_THAT(Graphics::CaptureScreen()->GetPixel(4, 4), IsColor(Color::Red()));
    }
    EXPECT_FALSE(Graphics::HasContext());
}

TEST_F(Windows, AnOnScreenOneShowsThePictureStretchedOverIt) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
    const Window window({.width = 64, .height = 32});
    Screen::SetResolution(16, 8);
    Spawn<Camera>()->backgroundColor = Color::Green();
    Step();

    std::array<uint8_t, 4> corner{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(63, 31, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, testing::ElementsAre(0, 255, 0, 255));
}

}  // namespace
}  // namespace kage
