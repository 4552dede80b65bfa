-- The camera's pick registry (CameraPickManager) hides the units that scripts hand it. The village hands it none: a
-- unit that stands between the camera and the player, or so near the lens that it would fill the picture, stays drawn
-- with its plate, faded as the player's own body fades near the lens (the camera manager's UnitFade), so that a team
-- mate a step behind her or a boar that bites her from there is seen where he stands.
local units = UnitObjectManager.Instance()

-- Shows again every unit with the config id that a script had the registry hide, by the key that the scripts give
-- it, the unit's id as an int. A talk's focus frames its speaker and finds only a unit that shows.
local function showConfig(configId)
    for _, unit in pairs(units.UnitObjects) do
        if unit.ConfigId == configId and unit.Ident then CameraPickManager.OnExit(unit.Ident:GetHashCode()) end
    end
end

-- For the talk.
return { showConfig = showConfig }
