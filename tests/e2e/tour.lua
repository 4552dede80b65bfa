-- ./play --offscreen --script tests/e2e/tour.lua: walks the whole road and writes a picture of each screen into
-- build/tour/, to be looked at.
local shots = 0
-- How high over the ground the player's feet rise before a picture shows him in the air, in metres.
local JUMP_SEEN = 0.3
-- A jump rises within a few frames of its press; how many times one is made for a picture that shows it.
local JUMP_START_SECONDS, JUMP_TRIES = 5, 5
-- Where the camera looks for the pictures of the village, in degrees from north towards east, each chosen for the place
-- that the player stands at then: from the square where he comes in, north-north-west, where the bench stands to the
-- left of the player, Smith Tetsu's round (2 m about his home, 7 m north-west) lies beyond the bench and reaches
-- behind the player, where his plate is let walk on past the player's, and the bots' rounds far to the north-west
-- and north-east stay on the screen, right of the quest tracker and clear of the picture's edges but for a stretch of
-- the first bot's round. At the heading that he comes in at, a little east of north, the smith's whole round lies
-- under the tracker's corner, and a little west of north a third of his round and half the second bot's do, so that
-- the wait for a clear view may never end. This heading serves every picture taken there, and the first plates' wait
-- for a clear tracker. From 3 to 4 m up the path and a step east of its middle, south-west, with the smith's round,
-- which comes within 5 m of that stand, wholly to the right of the player, the bench beside him and the crate at the
-- picture's left, below the tracker (from the path's middle the bench stands just behind the player, hidden by his
-- body):
-- looking west, as any heading from there that has the smith's round ahead does, he walks through the player's body and
-- his plate through the player's; and turned on from there to look back over the square, south-west by south, within
-- two degrees, with the elder out of the picture to the left, the apprentice's round beside the player and the
-- treasure dog, who stands south-east, inside the picture's left edge: at 140 degrees west of north the dog stands cut
-- there, and from 158 on the elder does, however long the wait. At any other heading a walker's round may lie under
-- the tracker, where its plate stays cut and the wait for a clear tracker never ends, or a unit that stands still
-- stands cut at the edge.
local SQUARE, UP_THE_PATH, LOOKING_BACK = -22, -125, -150
-- The way up the path from where he comes in, in the same degrees, and how far he walks it, in metres.
local UP_THE_PATH_WAY, UP_THE_PATH_WALK = 30, 3.5
-- Where it looks for the screen effects, from the square just south of where he comes in.
local SCREEN_EFFECTS = 75
-- Where it looks at the player who hangs from the old pine's branch: west, side on to the branch.
local CLIMB_SIDE_ON = -90
-- Where it looks for the chat's pictures: east of south, away from the store and from Kenta's circle.
local CHAT_HEADING = 120
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
-- The server's clock turns the village to night every few minutes of the tour, at a picture that differs from run to
-- run: every picture but the pond's by night is taken by day.
local function shot(name)
    shots = shots + 1
    if not name:find("night", 1, true) then steps.ByDay() end
    Run.WaitFrames(3)
    Run.Screenshot(string.format("build/tour/%02d-%s.png", shots, name))
end

Run.Find("UIRoot", 30)
shot("update")
Run.Find("FullScreenMovie", 60)
Run.WaitFrames(18)
shot("intro")
Run.WaitUntil(function() return not SceneObject.Find("FullScreenMovie") end, 30, "the intro film to end")
Run.Find("LoginPanel", 60)
shot("login")
Run.Click("LoginPanel/Enter")

Run.Find("LoginRolePanel", 30)
Run.WaitFrames(10)
shot("role")
if NetManager.Instance().GameRecv:GetRoleCount() == 0 then
    Run.Click("LoginRolePanel/Side/Create")
    Run.WaitUntil(function() return NetManager.Instance().GameRecv:GetRoleCount() > 0 end, 10, "the new ninja")
    Run.WaitFrames(5)
    shot("role-made")
end
-- The ninja's garbs and the dressing room: names with "looks-".
local looks = dofile(here .. "looks_shots.lua")
looks.role(shot)
Run.Click("LoginRolePanel/Side/Enter")
Run.WaitFrames(5)
shot("loading")

Run.Find("JoyStickPanel", 30)
Run.WaitUntil(function() return not SceneObject.Find("LoadingPanel") end, 30, "the loading screen to close")
Run.WaitSeconds(2)
-- The square as he comes in, looked at from the heading that keeps Smith Tetsu's round clear of the quest tracker: at
-- the heading that he comes in at, the smith's name stands under it wherever he walks.
steps.TurnCameraTo(SQUARE, 3)
steps.ViewClear("village")
shot("village")
-- The main screen at rest: the left panel's quest tracker beside the stick and the fight buttons.
steps.ViewClear("main-rest")
steps.PlatesClearOfTracker()
shot("main-rest")
-- The pond by day and by night, and the weather that the server brings: names with "world-".
-- The main screen with a team, whose second player a second ./play brings in.
dofile(here .. "team_shots.lua")(shot)
dofile(here .. "weather_shots.lua")(shot)
local combat = dofile(here .. "combat_shots.lua")
combat.rest(shot)
-- A few steps up the path, north-north-east and clear of the bench: a walk counted in metres, since a loaded client
-- covers as much ground in fewer frames.
steps.TurnCameraTo(UP_THE_PATH_WAY, 3)
steps.WalkWithKey(Key.W, UP_THE_PATH_WALK)
steps.TurnCameraTo(UP_THE_PATH, 3)
steps.PlatesClearOfTracker()
shot("village-walked")
-- The mini map up close, once the walk has scrolled it.
Run.WaitFrames(10)
shot("main-map")
-- A jump keeps the player in the air for about a second of the game's clock, which a loaded client's few frames a
-- second may step over. The clock stands still for the picture from the first frame that shows him risen; a jump
-- that no frame showed in the air is made again once he has landed, for the picture is of a jump. The next jump
-- waits for the landing to end: one pressed in the air is the second jump, and one pressed while he still plays his
-- landing, from the frame that he stands on the ground, starts none.
local function jumpShot(press, name)
    local role = steps.Role()
    local mover = steps.Live(function() return role().MoveComponent end, "the player's mover")
    local function landed() return mover.mIsJump == 0 and not mover.mIsDown end
    local function standing() return landed() and not role.AnimatorComponent.isJumpEnd end
    local ground = role.Position.y
    for _ = 1, JUMP_TRIES do
        Run.WaitUntil(standing, steps.AWHILE, "the player on his feet before " .. name)
        press()
        local pressed, started, frames, highest = Time.RealNow, false, 0, -math.huge
        local done, seen = pcall(Run.WaitUntil, function()
            frames = frames + 1
            highest = math.max(highest, role.Position.y - ground)
            if role.Position.y > ground + JUMP_SEEN then return "risen" end
            started = started or not landed()
            -- A press that started no jump, or a jump over between two frames.
            if (started or Time.RealNow - pressed > JUMP_START_SECONDS) and landed() then return "missed" end
        end, steps.AWHILE, "the jump of " .. name)
        if not done then
            -- What the wait saw last, to tell a jump that never rose from one that never ended.
            error(("%s: his feet %.2f m over where he stood, jump step %s, falling %s, %s"):format(tostring(seen),
                role.Position.y - ground, tostring(mover.mIsJump), tostring(mover.mIsDown),
                started and "the jump started" or "no jump started"))
        end
        if seen == "risen" then
            local scale = Time.Scale
            Time.SetScale(0)
            shot(name)
            Time.SetScale(scale)
            Run.WaitUntil(landed, steps.AWHILE, "the landing after " .. name)
            return
        end
        print(("%s: no frame showed the player in the air (%s, %.2f m at most over %d frames); he jumps again")
            :format(name, started and "the jump started" or "no jump started", highest, frames))
    end
    error(("no frame of %d jumps showed the player in the air for %s"):format(JUMP_TRIES, name))
end
jumpShot(function()
    Run.KeyDown(Key.Space)
    Run.WaitFrames(1)
    Run.KeyUp(Key.Space)
end, "village-jump")
jumpShot(function() Run.Click("JoyStickPanel/RB/RB/Jump/mask3/imgSkill3") end, "village-jump-button")
-- A drag on the open screen turns the camera about the player. Smith Tetsu's round crosses the picture's right edge
-- at this heading: he is let walk on until his body is whole.
steps.TurnCameraTo(LOOKING_BACK, 2)
Run.WaitFrames(10)
steps.BodiesWhole()
shot("village-turned")
-- Looking back, the camera stands by the elder's house, close behind the player, and the smith's round reaches well
-- past the picture's right edge: he stands cut there for as long as he rests. The effects are pictured looking up
-- the path again, where his whole round lies inside the picture to the right of the player.
steps.TurnCameraTo(UP_THE_PATH, 3)

-- The effects of the sample, each where it plays: names with "effect-".
dofile(here .. "ui_effect_shots.lua")(shot)
dofile(here .. "effect_shots.lua")(shot)
dofile(here .. "clip_shots.lua")(shot)
dofile(here .. "links_shots.lua")(shot)
dofile(here .. "embrace_shots.lua")(shot)
-- The watchman's beat passes the old pine: the climber's picture lets his body walk on in from the screen's edge. It
-- looks at the hanging player from the side, from the east, with the trunk to the right and the branch reaching left
-- to him: from behind him, looking north along the branch, the branch stood hidden behind his body, the trunk behind
-- him filled the middle of the picture, and the elder's red roof lay over the stick.
dofile(here .. "climb_shots.lua")(function(name)
    if name == "links-climb" then
        steps.TurnCameraTo(CLIMB_SIDE_ON, 5)
        Run.WaitFrames(10)
        steps.BodiesWhole()
    end
    shot(name)
end)
-- The watchman on his beat and in his talk, the thorn trap, the founder's statue and the treasure dog: names with
-- "looks-".
dofile(here .. "npc_shots.lua")(shot)
-- The numbers and plates of a fight: names with "fight-".
dofile(here .. "fight_hud_shots.lua")(shot)

-- The screen effects of the game camera, one at a time. The radial blur comes first: it never starts on a camera that
-- has shown the grey or the inversion.
local cameras = CameraManager.Instance()
-- From the square the camera looks a little north of east, as for the pond's pictures, with Elder Haru at the
-- picture's left: looking up the square, the bench stands just behind the player, hidden by his body, and Smith
-- Tetsu's round passes behind him, his plate over the player's, as the long shake sways the view.
steps.TurnCameraTo(SCREEN_EFFECTS, 3)
steps.PlatesClearOfTracker()
steps.PlatesApart()
cameras:ShowPreview(4, 5, 30, 170)
Run.WaitFrames(6)
shot("effect-screen-black")
Run.WaitFrames(60)
-- The pictures that follow are taken in a row; each effect starts once a passer-by's plate stands clear of the
-- player's.
steps.PlatesClearOfTracker()
steps.PlatesApart()
cameras:StartRadioBlur(0.35, 0, 0)
shot("effect-screen-radial-blur")
cameras:CloseRadioBlur()
steps.PlatesApart()
local blur = Camera.Main.Object:AddComponent(VexGassionBlur)
blur.onePixelWidth = 0.004
blur.onePixelHeight = 0.004
shot("effect-screen-two-pass-blur")
SceneObject.Destroy(blur)
steps.PlatesApart()
cameras:StartColorRevert(30)
shot("effect-screen-inversion")
steps.PlatesApart()
cameras:StartColorGray(2147483647)
shot("effect-screen-grey")
cameras:CloseColorGray()
steps.PlatesApart()
cameras:StartBrokenScreen(60)
shot("effect-screen-cracked-glass")
cameras:CloseBrokenScreen()
steps.PlatesApart()
cameras:StartBloodScreen()
shot("effect-screen-blood")
cameras:CloseBloodScreen()
steps.PlatesApart()
-- A long shake that tilts and moves the view; the camera itself stays where it follows.
_CameraShake.instance:DoShake(20, Vector3(0.8, 0.8, 0.8), Vector3(4, 4, 4), 1, 25, 0.02, 1, true, false)
shot("effect-screen-shake")
-- The camera's films: names with "world-".
dofile(here .. "film_shots.lua")(shot)
-- The chat's pictures, where the film left the player south of the store, looking east of south over the open
-- ground toward the birch: looking down the shrine path from there, the store's wall stood beside the lens over a
-- fifth of the picture, and back where the shrine path leaves the square Kenta's circle, 1.5 m off, brought him
-- before the lens over the fight buttons.
steps.TurnCameraTo(CHAT_HEADING, 10)
dofile(here .. "chat_shots.lua")(shot)
looks.dressing(shot)

-- Last, in the meadow: a fight, in pictures named with "fight-", and Elder Haru's quest, which leads there, in
-- pictures named with "quest-"; it brings the player back to the elder. The monsters stand still meanwhile:
-- they would otherwise fell the new ninja of a client that a loaded machine slows before the pictures are taken.
assert(Run.Dev("still_meadow?on=1"), "the meadow still")
dofile(here .. "fight_shots.lua")(shot)
-- The coins that the fallen monster drops: names with "drop-".
dofile(here .. "drop_shots.lua")(shot)
dofile(here .. "quest_shots.lua")(shot)
-- The combat screen beside the meadow's monsters that are left: names with "combat-".
combat.fight(shot)
-- The main screen in the fight, and the tracked quest walked to from the tracker: names with "main-".
dofile(here .. "main_shots.lua")(shot)
-- Back in the meadow, the boss's frame on the boars' chief: "combat-boss".
combat.boss(shot)
Run.Dev("still_meadow?on=0")
Run.Quit(0)
