-- Units that stand between the camera and the player, or so near the lens that they would fill the picture, are
-- hidden through the camera's pick registry (CameraPickManager) until they step aside: a villager or another player
-- who walks past the lens never hides the player from view. Nothing is picked while a camera animation or a talk's
-- focus holds the camera, and whatever was picked shows again then. The escort that a quest makes for the player is
-- never picked: she is the one whom the tracker names, and she waits for him where he is out of her reach, which for
-- a player who came from her home and fights facing away from it is a step or two before the lens.
local events = ClientEventManager.Instance()
local timers = TimerManager.Instance()
local units = UnitObjectManager.Instance()
local cameras = CameraManager.Instance()

local TIMER, CHECK = "CameraPick", 0.1
-- Metres: how far from the line of sight a body hides the player, how far short of the player a unit must stand to
-- be in front of her, a body's height, and its width with the arms and a hat's brim. Near the lens a body whose
-- middle stands well beyond the picture's side edge still reaches into it: the nearer it stands, the wider it shows,
-- so what counts is where its sides show.
local BODY, SHORT, HEIGHT, WIDTH = 0.6, 0.8, 1.8, 0.8
-- A unit in the picture and in front of the player fills too much of it once its body would stand taller than this
-- share of the picture's height: a passer-by beside the player, nearer the lens, then covers a third of the screen.
-- It must also stand nearer the lens than this share of the way to the player, where it shows a third again as tall
-- as she does: one that stands about her, such as the statue she looks at (some four fifths of the way), is part of
-- what she sees, but a villager a third of the picture tall, a couple of metres before her, is not.
local FILL, NEAR = 1 / 3, 3 / 4
-- A body in the picture nearer the lens than the player fills too much of it once it would stand taller than this
-- share of the picture's height, wherever it stands across the view: with a wall bringing the camera in to a couple of
-- metres behind her, a team mate who stands beside her, a little nearer the lens, stands two thirds of the picture
-- tall or more, off the line of sight and closer to her than a passer-by before her. She herself fades there.
local LARGE = 2 / 3
-- Points taken along the line of sight when measuring a body's distance from it.
local SAMPLES = 12

-- The script of the units that a quest's step makes to walk with the player.
local ESCORT = "QuestFlowNpc"

-- Keys of the registry: a unit's id, as the registry takes an int.
local picked = {}

local function keyOf(unit) return unit.Ident:GetHashCode() end

-- The least distance between the line of sight from `eye` to `aim` and a body standing upright at `feet`.
local function fromSight(eye, aim, feet)
    local least = math.huge
    for step = 0, SAMPLES do
        local t = step / SAMPLES
        local x, y, z = eye.x + (aim.x - eye.x) * t, eye.y + (aim.y - eye.y) * t, eye.z + (aim.z - eye.z) * t
        local above = math.max(0, feet.y - y, y - (feet.y + HEIGHT))
        least = math.min(least, math.sqrt((x - feet.x) ^ 2 + (z - feet.z) ^ 2 + above ^ 2))
    end
    return least
end

-- Whether the unit at `feet` stands in front of the player as the camera at `eye` looks at `aim`, and either on the
-- line of sight or nearer the lens than `lens` and in the picture, where `left` and `right` are how far across the
-- picture (0 to 1 from its left edge to its right) the two sides of the body show; or in the picture and nearer the
-- lens than `fills`, where it stands as tall as the picture, wherever it stands; or nearer than the player and than
-- `large`, where it stands LARGE of the picture tall.
local function inTheWay(eye, aim, feet, left, right, lens, fills, large)
    local dx, dy, dz = aim.x - eye.x, aim.y - eye.y, aim.z - eye.z
    local length = math.sqrt(dx * dx + dy * dy + dz * dz)
    if length <= 0 then return false end
    local depth = ((feet.x - eye.x) * dx + (feet.z - eye.z) * dz + (feet.y + HEIGHT / 2 - eye.y) * dy) / length
    if depth <= 0 then return false end
    local shows = math.max(left, right) > 0 and math.min(left, right) < 1
    -- Nearer the lens than `fills`, a body in the picture stands taller than all of it, wherever it stands: beside
    -- the player too, where a wall has brought the camera in to a metre or two behind her.
    if fills and depth < fills and shows then return true end
    -- Nearer the lens than the player, where a wall has brought the camera in, a body beside the line of sight that
    -- stands most of the picture tall covers her and what she looks at, however near her it stands.
    if large and depth < large and depth < length and shows then return true end
    if depth >= length - SHORT then return false end
    if depth < lens and shows then return true end
    return fromSight(eye, aim, feet) < BODY
end

local function releaseAll()
    for key in pairs(picked) do CameraPickManager.OnExit(key) end
    picked = {}
end

local function check()
    local role = units.mRoleObject
    local camera = cameras.mCurrentCamera
    if not role or not role.Transform or not camera or cameras.InActAnimation or cameras.IsCameraAnimation then
        return releaseAll()
    end
    local eye = camera.Object.Transform.Position
    local aim = role.LookAtPoint and role.LookAtPoint.Position or role.Position + Vector3(0, 1.5, 0)
    local side = camera.Object.Transform.Right * (WIDTH / 2)
    -- Where the picture is HEIGHT / FILL tall (at a field of view of 50 degrees, 5.8 m from the lens), and no farther
    -- than NEAR of the way to the player.
    local tall = HEIGHT / (2 * math.tan(math.rad(camera.fieldOfView) / 2))
    local lens = math.min(tall / FILL, (aim - eye).Magnitude * NEAR)
    local still = {}
    for _, unit in pairs(units.UnitObjects) do
        if unit ~= role and unit.ModelObject and unit.Transform and unit.Script ~= ESCORT then
            local key = keyOf(unit)
            -- Where the body shows: a villager who walks a round moves his model about a spot where his unit stays.
            local feet = unit.ModelObject.Transform.Position
            local middle = feet + Vector3(0, HEIGHT / 2, 0)
            local left = camera:WorldToViewportPoint(middle - side).x
            local right = camera:WorldToViewportPoint(middle + side).x
            if inTheWay(eye, aim, feet, left, right, lens, tall, tall / LARGE) then
                -- Only a unit that shows: one that another rule hides is left to that rule.
                if picked[key] or unit.SelfVisible then
                    CameraPickManager.OnEnter(key, unit)
                    still[key] = true
                end
            end
        end
    end
    for key in pairs(picked) do
        if not still[key] then CameraPickManager.OnExit(key) end
    end
    picked = still
end

events:AddEventListener(ClientEventDefine.SwitchScene, function()
    timers:RemoveTimer(TIMER, true)
    picked = {}
end)
events:AddEventListener(ClientEventDefine.SceneLoaded, function()
    timers:RemoveTimer(TIMER, true)
    timers:AddLuaRepeatTimer(TIMER, CHECK, -1, check)
end)

-- Shows again every unit with the config id that the camera hides. A talk's focus frames its speaker and finds only a
-- unit that shows: one who stood between the camera and the player as the talk opened must show before it looks.
local function showConfig(configId)
    for _, unit in pairs(units.UnitObjects) do
        if unit.ConfigId == configId and unit.Ident then
            local key = keyOf(unit)
            picked[key] = nil
            CameraPickManager.OnExit(key)
        end
    end
end

-- For the talk, and for the scripts that check the rule.
return { inTheWay = inTheWay, showConfig = showConfig }
