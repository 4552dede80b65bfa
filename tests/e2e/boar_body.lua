-- A boar's body, in the meadow, as the player meets it. A walk by hand, with W, straight at the Meadow Boar, which the
-- test holds still, stops at its body or slides round it: in each frame the two middles keep the boar's body and the
-- player's apart. Once the test sets the boars loose, the player walks at the one that comes at him, stands while
-- they come, fights them with J held and walks about among them; in each frame the body of every boar as this screen
-- draws it keeps clear of his body (LOOSE_APART). BOAR_BODY_PICTURES names a
-- folder for a picture of the boar that the walk stopped at and one of the boars round him.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local units = UnitObjectManager.Instance()
-- The boars' bodies and the player's, the rounds that hold them as drawn (0.76 m for a boar, 0.4 m for a player),
-- less a centimetre for the frame in which a slide begins.
local BOAR_BODY, PLAYER_BODY, SLACK = 0.76, 0.4, 0.01
local APART = BOAR_BODY + PLAYER_BODY - SLACK
-- A loose boar's run is stopped by the server at the player's body where the player last told it he stands, and he
-- may have walked a report's way on towards it since: this screen's picture of the boar keeps off his body, as his
-- walk keeps off the boar's, so loose boars keep the same room from him.
local LOOSE_APART = APART
local BOARS = { 30001, 30002, 30003 }
local NAMES = { [30001] = "the Meadow Boar", [30002] = "the Grey Boar", [30003] = "the Old Tusker" }
-- How far west of the Meadow Boar the walk begins; how far west of it he stands for the boars to be set loose; the
-- game's seconds that he walks at the boar that comes at him, that he then stands, that he fights them, and that he
-- walks among them, and those of each leg of that walk.
local START = 3.5
local SEEN_FROM, MEET_SECONDS, STAND_SECONDS, FIGHT_SECONDS, WALK_SECONDS, WALK_LEG = 5, 3, 4, 4, 7, 1.2
local pictures = os.getenv("BOAR_BODY_PICTURES")
local function picture(name)
    if pictures then Run.Screenshot(pictures .. "/" .. name) end
end

steps.IntoTheVillage("Kaito")
local role = steps.Role()
local boar = steps.LiveNpc(BOARS[1], "the Meadow Boar")
steps.ShownUnit(BOARS[1], "the Meadow Boar")
local at = boar.Position
steps.WalkTo(at.x - START, at.z, "the walk to the meadow west of the Meadow Boar")
-- It stands against the boar, or slides round it and goes on east past it.
local nearest, now = steps.WalkAtBody(boar, "the Meadow Boar", "east", APART)
picture("boar_body_walk.png")
if nearest < APART then
    error(("the player walked into the Meadow Boar: their middles came %.2f m apart"):format(nearest))
end
if now.x <= at.x + 1 and steps.Flat(now, boar.Position) > APART + 0.3 then
    error(("the walk stopped %.2f m from the Meadow Boar's middle, short of its body"):format(
        steps.Flat(now, boar.Position)))
end

-- The boars as this screen draws them, their nearest to the player in each frame of `seconds` of the game's clock;
-- `each(elapsed)`, if given, is called in every frame.
local function watch(seconds, what, each)
    local closest, since = {}, Time.Now
    while Time.Now - since < seconds do
        Run.WaitFrames(1)
        if each then each(Time.Now - since) end
        local me = role.Transform.Position
        for _, id in ipairs(BOARS) do
            local unit = units:FindUnitObjectByConfigId(id)
            if unit and not unit.IsDead and unit.ModelObject then
                local apart = steps.Flat(unit.ModelObject.Transform.Position, me)
                if apart < (closest[id] or math.huge) then
                    closest[id] = apart
                    if apart < LOOSE_APART then
                        print(("%s is drawn %.2f m from the player's middle %s, at %.1f s (shown: %s)"):format(
                            NAMES[id], apart, what, Time.Now - since, tostring(unit.SelfVisible)))
                    end
                end
            end
        end
    end
    for _, id in ipairs(BOARS) do
        if closest[id] then print(("%s came %.2f m near the player %s"):format(NAMES[id], closest[id], what)) end
    end
    for _, id in ipairs(BOARS) do
        if closest[id] and closest[id] < LOOSE_APART then
            picture("boar_body_" .. what:gsub("%W+", "_") .. ".png")
            error(("%s was drawn in the player's body %s: their middles came %.2f m apart"):format(NAMES[id], what,
                closest[id]))
        end
    end
end

-- Back west, where the Meadow Boar sees him once it is loose, facing it. The test's word that the boars are loose is
-- the first boar that moves; he then walks at the one that comes at him, and stops at its body.
steps.WalkTo(at.x - SEEN_FROM, at.z, "the walk back west of the Meadow Boar")
steps.TurnCameraTo(90, 3)
print("ready for the boars")
local homes = {}
for _, id in ipairs(BOARS) do homes[id] = units:FindUnitObjectByConfigId(id).Position end
Run.WaitUntil(function()
    for _, id in ipairs(BOARS) do
        local unit = units:FindUnitObjectByConfigId(id)
        if unit and steps.Flat(unit.Position, homes[id]) > 0.1 then return true end
    end
    return false
end, steps.AWHILE, "the boars to be set loose")
Run.KeyDown(Key.W)
watch(MEET_SECONDS, "who walks at the boar that comes")
Run.KeyUp(Key.W)
watch(STAND_SECONDS, "who stands")
picture("boar_body_around.png")
Run.KeyDown(Key.J)
watch(FIGHT_SECONDS, "who fights")
Run.KeyUp(Key.J)
-- East and back west among them, with W and S by turns, as a player steps about in a fight.
local held
watch(WALK_SECONDS, "who walks among them", function(elapsed)
    local key = math.floor(elapsed / WALK_LEG) % 2 == 0 and Key.W or Key.S
    if key ~= held then
        if held then Run.KeyUp(held) end
        Run.KeyDown(key)
        held = key
    end
end)
Run.KeyUp(held)
Run.Quit(0)
