/*
 * Drives an unwatched run from the frame callbacks of one component. OnFrame first answers the
 * update screen's prompts, then, once a LuaManager exists, gives the frame to the script, a
 * coroutine that hands control back at each wait. OnLateFrame counts the frame and applies the
 * limit. The run ends through Engine::Quit, and the callbacks check IsQuitting so that an exit
 * code already chosen is not replaced by a later one.
 */
#include "app/automated_run.h"

#include "app/shown_text_ids.h"
#include "base/files.h"
#include "base/http.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "host/launch_settings.h"
#include "lua_host/lua_manager.h"
#include "patch/connect_res_server_manager.h"
#include "script/lua_environment.h"

namespace kage {
namespace {

constexpr int kFailure = 1;
// The development server answers its controls at once, on loopback.
constexpr double kDevControlSeconds = 10;
// A prompt that has just opened is drawn by then.
constexpr int kFramesToDraw = 3;
// A prompt still open after so many clicks on its OK does not take them.
constexpr int kMostTaps = 3;

// Raised before use, so the first picture is 01; it stands still while no folder is set.
int sPictures = 0;

// Takes the script's chunk, and gives the function that resumes it.
constexpr std::string_view kPrelude = R"lua(
Run = setmetatable({}, { __index = function(_, name) return AutomatedRun[name] end })

function Run.WaitFrames(count)
    for _ = 1, count or 1 do coroutine.yield() end
end

function Run.WaitSeconds(seconds)
    local finish = Time.RealNow + seconds
    repeat coroutine.yield() until Time.RealNow >= finish
end

function Run.WaitUntil(condition, seconds, what)
    local finish = Time.RealNow + (seconds or 30)
    while true do
        local result = condition()
        if result then return result end
        if Time.RealNow > finish then error("waited in vain for " .. (what or "a condition"), 2) end
        coroutine.yield()
    end
end

function Run.Find(path, seconds)
    return Run.WaitUntil(function() return SceneObject.Find(path) end, seconds, path)
end

function Run.Tap(x, y)
    Run.TouchDown(x, y)
    Run.WaitFrames(1)
    Run.TouchUp(x, y)
    Run.WaitFrames(1)
end

function Run.Click(path, seconds)
    local element = Run.Find(path, seconds)
    Run.WaitFrames(1)
    local point = Run.ScreenPointOf(element)
    Run.Tap(point.x, point.y)
end

function Run.Press(key, frames)
    Run.KeyDown(key)
    Run.WaitFrames(frames)
    Run.KeyUp(key)
    Run.WaitFrames(1)
end

-- A picture of the screen, which fails the script if a label on it shows a text id.
function Run.Shot(name)
    Run.WaitFrames(2)
    AutomatedRun.Picture(name)
end

function Run.Quit(code)
    Engine.Quit(code or 0)
    coroutine.yield()
end

local script = coroutine.create((...))
return function()
    local ok, failure = coroutine.resume(script)
    if not ok then error(debug.traceback(script, tostring(failure)), 0) end
    return coroutine.status(script) == "dead"
end
)lua";

}  // namespace

void AutomatedRun::Start(Plan plan) {
    const Ref<SceneObject> object = SceneObject::Create("AutomatedRun");
    // The client loads its first scene right after Start, and the frame count, the pending click
    // and the script's coroutine all live in this component.
    object->KeepAcrossScenes();
    object->AddComponent<AutomatedRun>()->mPlan = std::move(plan);
}

void AutomatedRun::OnFrame() {
    const Ref<ConnectResServerManager> screen = ConnectResServerManager::Instance();
    if (screen && mPlan.clickPrompts) {
        ClickPrompt(screen->OpenPrompt());
    } else if (screen) {
        screen->AcceptPrompts();
    }
    // ClickPrompt may have quit just above, and the script must not run after that.
    if (Engine::IsQuitting()) return;
    if (!mPlan.script) return;
    if (LuaManager::Instance()) return ResumeScript();

    // Nobody is there to press Retry, so the script would never get its turn.
    if (const std::optional<std::string> failure = screen ? screen->ShownFailure() : std::nullopt) {
        Log::Error("start-up failed before {} could run: {}", mPlan.scriptName, *failure);
        Engine::Quit(kFailure);
    }
}

// A picture once the prompt is drawn, a tap on its OK in that frame, and the lift in the next, as a finger does.
void AutomatedRun::ClickPrompt(Ref<SceneObject> prompt) {
    // With the prompt gone the count starts afresh, so the next one gets its full wait, its
    // picture and its own three taps.
    if (!prompt) {
        mClick = {};
        return;
    }
    // One prompt can follow another with no empty frame between them; frames and taps are then 0
    // again.
    if (prompt != mClick.prompt) mClick = {prompt};
    const Ref<SceneTransform> ok = prompt->Transform()->Find("OK");
    if (!ok) {
        Log::Error("the prompt {} has no OK button to click", prompt->Name());
        return Engine::Quit(kFailure);
    }
    ++mClick.frames;
    // A prompt that stays open is touched on its frames 3, 7 and 11, since each lift sets the
    // count back to 0, and is given up on frame 15.
    if (mClick.frames == kFramesToDraw) {
        if (mClick.taps == kMostTaps) {
            Log::Error("the prompt {} stays open after {} clicks on its OK", prompt->Name(), kMostTaps);
            return Engine::Quit(kFailure);
        }
        try {
            // Only the first tap is preceded by a picture. Picture throws when a label shows a
            // text id or the file cannot be written, and no script is there to fail, so the run is
            // ended here.
            if (mClick.taps == 0) Picture(prompt->Name());
        } catch (const Error& error) {
            Log::Error("{}", error.what());
            return Engine::Quit(kFailure);
        }
        const Vector2 point = ScreenPointOf(ok->Object());
        TouchDown(point.x, point.y);
    } else if (mClick.frames == kFramesToDraw + 1) {
        // Worked out again, so that the lift lands on the button even if it has moved since the
        // touch.
        const Vector2 point = ScreenPointOf(ok->Object());
        TouchUp(point.x, point.y);
        mClick.frames = 0;
        ++mClick.taps;
    }
}

void AutomatedRun::OnLateFrame() {
    // The count is raised before the comparison, so the first frame is 1 and a limit of 0 is not
    // met.
    if (++mFrames != mPlan.frameLimit || Engine::IsQuitting()) return;
    if (mPlan.script) Log::Error("{} had not ended after {} frames", mPlan.scriptName, mFrames);
    Engine::Quit(mPlan.script ? kFailure : 0);
}

// The first call compiles the script and passes it to the prelude, which wraps it in a coroutine
// and returns the function that resumes it; later calls only resume. Errors of compiling and of
// running both end the run as a failure.
void AutomatedRun::ResumeScript() {
    try {
        if (!mResume) {
            const Ref<LuaEnvironment> lua = LuaManager::Instance()->Lua();
            mResume = lua->Compile(kPrelude, "Run").Call<LuaFunction>(lua->Compile(*mPlan.script, mPlan.scriptName));
        }
        // Run.Quit yields after quitting, so its coroutine is not dead and its code stands; the
        // IsQuitting check keeps the code of a script that quits and then simply returns.
        if (mResume.Call<bool>() && !Engine::IsQuitting()) Engine::Quit();
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        Engine::Quit(kFailure);
    }
    if (Engine::IsQuitting()) mPlan.script.reset();
}

// The element needs a RectTransform and a Canvas above it. Without an event camera the canvas's
// world coordinates are taken as pixels.
Vector2 AutomatedRun::ScreenPointOf(Ref<SceneObject> element) {
    const Ref<RectTransform> rectangle = element->GetComponent<RectTransform>();
    const Vector2 middle = rectangle->LocalRect().Center();
    const Vector3 world = rectangle->TransformPoint({middle.x, middle.y, 0});
    const Ref<Camera> camera = element->GetComponentInParent<Canvas>()->EventCamera();
    const Vector3 point = camera ? camera->WorldToScreenPoint(world) : world;
    return {point.x, point.y};
}

void AutomatedRun::Picture(std::string name) {
    const Ref<AutomatedRun> run = SceneObject::FindComponent<AutomatedRun>();
    const std::string folder = run ? run->mPlan.pictures : "";
    if (!folder.empty()) {
        CreateFolder(folder);
        // Written before the labels are checked, so the picture of a failing screen is there to
        // look at. The third one, named "login", becomes 03-login.png.
        Screenshot(fmt::format("{}/{:02}-{}.png", folder, ++sPictures, name));
    }
    if (const std::string shown = LabelsShowingTextIds(); !shown.empty())
        throw Error(fmt::format("labels show text ids on the screen {}:\n{}", name, shown));
}

bool AutomatedRun::Dev(std::string control) {
    HttpRequest request;
    // Joined without a separator: configRoot must end in a slash, which ReadConfigRoot sees to.
    request.url = LaunchSettings::configRoot + "dev/" + control;
    request.timeoutSeconds = kDevControlSeconds;
    const HttpResponse answer = HttpFetch(request);
    if (!answer.IsOk()) Log::Warning("the development server refused dev/{} ({})", control, answer.status);
    return answer.IsOk();
}

void AutomatedRun::Screenshot(std::string path) {
    if (!WriteFile(std::filesystem::absolute(path), Graphics::CaptureScreen()->EncodePng()))
        throw Error("cannot write " + path);
}

}  // namespace kage
