-- ./play --offscreen --script tests/e2e/long_play.lua: a long, varied play for watching the client's memory. The
-- player walks the tour's rounds again and again (effects, links, climbs, villagers, fights and deaths, chat, the map,
-- the dressing room, weather and nights, a team with a second player, the elder's quest the first time) without
-- taking pictures, and prints a line a round with the round's time, what the script's own state holds and the
-- client's resident memory. ROUNDS=N ends it after N rounds (unbounded by default); NAME=... names the player
-- (Wanderer), and TEAM=0 leaves out the team, whose second player a second long play beside this one would share. A
-- step that fails is printed and the round goes on, as a player goes on after a fight that went wrong.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local ROUNDS = tonumber(os.getenv("ROUNDS") or "") or math.huge
local NAME, TEAM = os.getenv("NAME") or "Wanderer", os.getenv("TEAM") ~= "0"
local WORLD, NEARBY = 11, 2
local UP_THE_PATH, SCREEN_EFFECTS = -125, 75

local function shot(name)
    if not name:find("night", 1, true) then steps.ByDay() end
    Run.WaitFrames(3)
end

local function step(round, name, act)
    local began = Time.RealNow
    local done, failure = pcall(act)
    Time.SetScale(1)
    Run.KeyUp(Key.J)
    if not done then print(("round %d: %s failed after %.0f s: %s"):format(round, name, Time.RealNow - began,
        tostring(failure))) end
end

-- The client's resident memory now and at its highest, in MiB, as the system counts them.
local function resident()
    local file = io.open("/proc/self/status")
    if not file then return "" end
    local status = file:read("a")
    file:close()
    local now, most = status:match("VmRSS:%s*(%d+)"), status:match("VmHWM:%s*(%d+)")
    return now and (", resident %.1f MiB (at most %.1f)"):format(now / 1024, most / 1024) or ""
end

local function module(name) return function() dofile(here .. name .. ".lua")(shot) end end

local function screenEffects()
    local cameras = CameraManager.Instance()
    steps.TurnCameraTo(SCREEN_EFFECTS, 3)
    cameras:ShowPreview(4, 5, 30, 170)
    Run.WaitFrames(66)
    cameras:StartRadioBlur(0.35, 0, 0)
    shot("radial")
    cameras:CloseRadioBlur()
    cameras:StartColorRevert(30)
    shot("inversion")
    cameras:StartColorGray(2147483647)
    shot("grey")
    cameras:CloseColorGray()
    cameras:StartBrokenScreen(60)
    shot("cracked")
    cameras:CloseBrokenScreen()
    cameras:StartBloodScreen()
    shot("blood")
    cameras:CloseBloodScreen()
    _CameraShake.instance:DoShake(20, Vector3(0.8, 0.8, 0.8), Vector3(4, 4, 4), 1, 25, 0.02, 1, true, false)
    Run.WaitFrames(30)
end

-- Lines into the world and nearby channels, each one new, as a chatty player sends them.
local said = 0
local function chatter()
    for _ = 1, 20 do
        said = said + 1
        ChatSend(said % 2 == 0 and WORLD or NEARBY, ("line %d of a long play, with some words to fill it"):format(said))
        Run.WaitFrames(5)
    end
end

steps.IntoTheVillage(NAME)
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
os.execute("mkdir -p build/tour")
local looks = dofile(here .. "looks_shots.lua")
local started = Time.RealNow
local round = 0
while round < ROUNDS do
    round = round + 1
    local began = Time.RealNow
    step(round, "weather", module("weather_shots"))
    if TEAM and round % 3 == 1 then step(round, "team", module("team_shots")) end
    step(round, "walk", function()
        steps.WalkTo(0, -2, "the square")
        steps.TurnCameraTo(UP_THE_PATH, 3)
    end)
    for _, name in ipairs({ "ui_effect_shots", "effect_shots", "clip_shots", "links_shots", "embrace_shots",
                            "climb_shots", "npc_shots", "fight_hud_shots" }) do
        step(round, name, module(name))
    end
    step(round, "screen effects", screenEffects)
    step(round, "films", module("film_shots"))
    step(round, "chat", module("chat_shots"))
    step(round, "chatter", chatter)
    step(round, "map", function()
        Run.Click("MiniMapPanel/content/RT/MiniMap")
        Run.WaitUntil(function() return GUIManager.Instance():InShow("MapPanel") end, steps.AWHILE, "the map")
        Run.WaitFrames(10)
        Run.Press(Key.Escape, 1)
        Run.WaitUntil(function() return not GUIManager.Instance():InShow("MapPanel") end, steps.AWHILE, "the map shut")
    end)
    step(round, "dressing", function() looks.dressing(shot) end)
    step(round, "fight", function()
        assert(Run.Dev("still_meadow?on=1"), "the meadow still")
        dofile(here .. "fight_shots.lua")(shot)
        dofile(here .. "drop_shots.lua")(shot)
    end)
    if round == 1 then step(round, "quest", module("quest_shots")) end
    step(round, "combat", function()
        local combat = dofile(here .. "combat_shots.lua")
        combat.fight(shot)
        combat.boss(shot)
    end)
    Run.Dev("still_meadow?on=0")
    step(round, "home", function() steps.WalkTo(0, -2, "the square") end)
    collectgarbage()
    print(("round %d: %.0f s, %.0f s in all, Lua %.0f KiB%s"):format(round, Time.RealNow - began,
        Time.RealNow - started, collectgarbage("count"), resident()))
end
Run.Quit(0)
