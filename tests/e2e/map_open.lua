-- Two players of a team at the shrine path, the second a step from the first: the first opens the whole map, first
-- while the second stands by him, then again as the second walks off to the meadow, and in every frame from the one
-- it opens in, the second's dot on the map shows clear of the first's (map_open_*.lua give the parts).
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local MASK = "MiniMapPanel/content/RT/MiniMap/Mask"
local FRAME = "MapPanel/Window/Frame"
local SPOT = Vector3(0.5, 0, -9.2)
-- Frames watched from the one the map opens in.
local WATCHED = 20

local function box(object)
    local at, size = object.Transform.LocalPosition, object:GetComponent("RectTransform").SizeDelta
    return at, size
end

-- Opens the map with a tap on the mini map, and looks at the pin and the mate's dot in each frame from the first.
local function openAndWatch(guid, when)
    Run.Click(MASK)
    local overlaps = 0
    for frame = 1, WATCHED do
        local pin = SceneObject.Find(FRAME .. "/Role")
        local dot = SceneObject.Find(FRAME .. "/Moving/Marker" .. tostring(guid))
        if pin and dot then
            local p = box(pin)
            local d, size = box(dot)
            local name = dot.Transform:Find("Name").Object
            local apart = math.abs(p.x - d.x) >= 24 + size.x / 2 - 0.5 or math.abs(p.y - d.y) >= 24 + size.y / 2 - 0.5
            print(("%s, frame %d: pin %.1f %.1f, dot %.1f %.1f, name %s%s"):format(when, frame, p.x, p.y, d.x, d.y,
                tostring(name.ActiveSelf), apart and "" or ", ON THE PIN"))
            if not apart then overlaps = overlaps + 1 end
        else
            print(("%s, frame %d: pin %s, dot %s"):format(when, frame, tostring(pin ~= nil), tostring(dot ~= nil)))
        end
        Run.WaitFrames(1)
    end
    GUIManager.Instance():DestroyView("MapPanel")
    Run.WaitFrames(2)
    return overlaps
end

return function(name, other, leads)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    local otherObject = steps.WaitForShownPlayer(other)
    local otherGuid = otherObject:QueryPropInt64("RGuid")
    if leads then
        steps.FormTeamOfTwo()
        steps.WalkTo(SPOT.x, SPOT.z, "the shrine path")
        steps.TellPlace(other, "at", role.Position)
        steps.WaitToBeTold(other, "stands", "the mate to stand beside him")
        Run.WaitFrames(15)
        local standing = openAndWatch(otherGuid, "the mate standing")
        steps.Tell(other, "go")
        steps.WaitToBeTold(other, "going", "the mate to walk off")
        local walking = openAndWatch(otherGuid, "the mate walking")
        steps.Tell(other, "bye")
        Run.WaitUntil(function() return not steps.Player(other) end, 2 * steps.AWHILE, "the mate to leave")
        if standing + walking > 0 then
            error(("the mate's dot on the pin in %d frames standing and %d walking"):format(standing, walking))
        end
    else
        steps.JoinTeamOf(other, otherGuid)
        local at = steps.WaitToBeToldPlace(other, "at", "where the leader stands")
        steps.WalkTo(at.x - 0.2, at.z + 0.7, "beside the leader")
        steps.Tell(other, "stands")
        steps.WaitToBeTold(other, "go", "to walk off")
        FindPathManager.Instance():FindPathByLua(5, 0, Vector3(24, 0, 4), 0, nil, nil, "", false, ObjID(), true)
        steps.Tell(other, "going")
        steps.WaitToBeTold(other, "bye", "the leader's farewell", 4 * steps.AWHILE)
    end
    Run.Quit(0)
end
