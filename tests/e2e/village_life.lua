-- The jump button and the space bar sound, the mouse wheel takes the camera nearer and farther, the settings turn
-- the music off and the sounds down, and a tap on the mini map opens the whole map. Then the village turns to night and back as the server's clock turns, which the
-- test alone sets, once the village is shown: each change comes as a dusk or a dawn, through the blends between, and
-- the sun is down through the night.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

steps.IntoTheVillage()

-- The interface's sounds come from one source, which the test's silent sound device plays all the same.
local sounds = GameSoundManager.Instance().AudioS
-- A sound is seen by the count of sounds started, which stays: the whoosh lasts 0.3 s, which a few slow frames of a
-- loaded machine outlast.
local function sounds_after(act, what)
    local before = sounds.Starts
    act()
    Run.WaitUntil(function() return sounds.Starts > before end, steps.AWHILE, what)
end
local mover = UnitObjectManager.Instance().mRoleObject.MoveComponent
local function landed()
    Run.WaitUntil(function() return mover.mIsJump == 0 and not mover.mIsDown end, steps.AWHILE,
                  "the player back on the ground")
end
sounds_after(function() Run.Click("JoyStickPanel/RB/RB/Jump/mask3/imgSkill3") end, "the jump button's sound")
-- A press within a moment of the last jump is not a jump: the space bar jumps once the player has landed.
landed()
sounds_after(function() Run.KeyDown(Key.Space) end, "the space bar's jump sound")
Run.KeyUp(Key.Space)
landed()

local camera = CameraManager.Instance()
local function distance()
    local from = camera.mCurrentCamera.Transform.Position
    local to = UnitObjectManager.Instance().mRoleObject.Transform.Position
    return math.sqrt((from.x - to.x) ^ 2 + (from.y - to.y) ^ 2 + (from.z - to.z) ^ 2)
end
local function wheel(notches, frames)
    for _ = 1, frames do
        Run.Wheel(notches)
        Run.WaitFrames(1)
    end
    -- The camera glides there in the game's time, which a loaded client draws in a few slow frames: it is there once
    -- it stands still from one frame to the next.
    local last
    return Run.WaitUntil(function()
        local now = distance()
        local still = last and math.abs(now - last) < 0.001
        last = now
        return still and now
    end, steps.AWHILE, "the camera to stop")
end
local standing = distance()
local near = wheel(1, 30)
assert(near < standing * 0.7, ("the wheel brings the camera from %.2f m to %.2f m"):format(standing, near))
local far = wheel(-1, 60)
assert(far > standing * 1.3, ("the wheel takes the camera from %.2f m to %.2f m"):format(standing, far))
wheel(1, 15)

-- The mini map's Menu button opens the settings: its switch silences the music, and its minus turns the sounds down
-- a tenth.
local audio = AudioEventManager.Instance()
local volume = audio.AudioVolume
Run.Click("MiniMapPanel/content/RT/Btns/BtnSettings")
Run.Find("SettingPanel/Window/Music/Switch", steps.AWHILE)
Run.Click("SettingPanel/Window/Music/Switch")
Run.WaitUntil(function() return audio.MuteMusic end, steps.AWHILE, "the music switched off")
Run.Click("SettingPanel/Window/Sounds/Down")
Run.WaitUntil(function() return math.abs(audio.AudioVolume - (volume - 0.1)) < 0.01 end, steps.AWHILE,
              "the sounds turned down")
Run.Click("SettingPanel/Window/Close")
Run.WaitUntil(function() return not GUIManager.Instance():HasView("SettingPanel") end, steps.AWHILE,
              "the settings to close")
print("the settings silence the music and turn the sounds down")

-- A tap on the mini map opens the whole map, with the player's dot where he stands on it (8 units a metre from the
-- picture's middle, the world point (20, 0)); Escape closes it.
local MAP, PER_METRE, MAP_X = "MapPanel", 8, 20
Run.Click("MiniMapPanel/content/RT/MiniMap/Mask")
local dot = Run.Find(MAP .. "/Window/Frame/Role", steps.AWHILE)
local role = UnitObjectManager.Instance().mRoleObject
Run.WaitFrames(2)
local want = Vector2((role.Position.x - MAP_X) * PER_METRE, role.Position.z * PER_METRE)
local shown = Vector2(dot.Transform.LocalPosition.x, dot.Transform.LocalPosition.y)
assert(Vector2.Distance(want, shown) < PER_METRE / 2,
       ("the map's dot is at %.0f, %.0f for a player at %.0f, %.0f"):format(shown.x, shown.y, want.x, want.y))
Run.KeyDown(Key.Escape)
Run.WaitFrames(2)
Run.KeyUp(Key.Escape)
Run.WaitUntil(function() return not GUIManager.Instance():HasView(MAP) end, steps.AWHILE, "the map to close")
print("a tap on the mini map opens the whole map, with the player on it")
local dayNight = Run.WaitUntil(function() return WeatherManager.Instance().DayNight end, steps.AWHILE,
                               "the village's sky")
local function sunIsUp() return SceneObject.Find("MainLight") ~= nil end
assert(dayNight.blend == 0 and sunIsUp(), "the village opens by day")
print("the village is in daylight")

-- The server's clock stands still but for the test's turns, so only the client's own fade is waited for: 15 s of the
-- game's time, in which a frame counts for a third of a second at most, so that a loaded client takes its 45 frames
-- or more however long they last. The fade fails only once a whole AWHILE passes without the blend moving; before it
-- starts, that is the time that the test has to turn the server's clock.
local function fade(done, what)
    local last, since = dayNight.blend, Time.RealNow
    while not done(dayNight.blend) do
        if dayNight.blend ~= last then last, since = dayNight.blend, Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            error(("waited in vain for %s: the blend stands at %.3f"):format(what, dayNight.blend))
        end
        Run.WaitFrames(1)
    end
end
local function between(blend) return blend > 0.1 and blend < 0.9 end
fade(between, "the dusk")
fade(function(blend) return blend >= 1 end, "the night")
Run.WaitFrames(3)
assert(not sunIsUp(), "the sun is down at night")
steps.Screenshot("build/village_life/night.png")
print("night has fallen")

fade(between, "the dawn")
fade(function(blend) return blend <= 0 end, "the day")
Run.WaitFrames(3)
assert(sunIsUp(), "the sun is up again")
steps.Screenshot("build/village_life/day-again.png")
Run.Quit(0)
