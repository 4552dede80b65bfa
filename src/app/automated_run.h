// Stands in for the player in a run that nobody watches: it agrees to downloads, runs a script that plays, and ends the
// run. docs/client.md lists what the script may call.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "script/lua_handles.h"

namespace kage {

class AutomatedRun : public Component {
public:
    struct NO_SCRIPT Plan {
        // Lua source.
        std::optional<std::string> script;
        std::string scriptName;
        // 0 for no limit. Reaching it before the script has ended is a failure.
        int frameLimit = 0;
        // The update screen's prompts are answered by a click on their OK button, as a player answers them, after a
        // picture of each; otherwise they are answered from within.
        bool clickPrompts = false;
        // Where pictures go; none are written without it.
        std::string pictures;
    };

    NO_SCRIPT static void Start(Plan plan);

    // Pixels count from the lower left. What is fed shows from the next frame on.
    static void KeyDown(Key key) { InputFeed::KeyDown(key); }
    static void KeyUp(Key key) { InputFeed::KeyUp(key); }
    static void Type(std::string text) { InputFeed::Text(std::move(text)); }
    static void TouchDown(float x, float y, int finger = 0) { InputFeed::TouchDown(finger, {x, y}); }
    static void TouchMove(float x, float y, int finger = 0) { InputFeed::TouchMove(finger, {x, y}); }
    static void TouchUp(float x, float y, int finger = 0) { InputFeed::TouchUp(finger, {x, y}); }
    // Notches of the mouse wheel within the next frame; positive turns it away from the player.
    static void Wheel(float notches) { InputFeed::Wheel(notches); }
    // The middle of an element of the interface, in pixels.
    static Vector2 ScreenPointOf(Ref<SceneObject> element);
    // Writes the last frame as a PNG file.
    static void Screenshot(std::string path);
    // Asks the development server that serves the configuration for one of its /dev/ controls, such as
    // "weather?to=rain", and waits for its answer; true if it agreed.
    static bool Dev(std::string control);
    // Writes the last frame as the next numbered picture of the run, "NN-name.png" in the folder of the plan, and
    // throws an Error naming each visible label that shows a text id instead of a text.
    static void Picture(std::string name);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void ResumeScript();
    void ClickPrompt(Ref<SceneObject> prompt);

    // The prompt being answered, and how far.
    struct Click {
        Ref<SceneObject> prompt;
        int frames = 0;
        int taps = 0;
    };

    Plan mPlan;
    Click mClick;
    // Runs the script up to its next wait, and is true once it has ended.
    LuaFunction mResume;
    int mFrames = 0;
};

}  // namespace kage
