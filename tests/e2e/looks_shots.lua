-- The looks of the ninjas, in pictures named with "looks-": on the role screen before and after a change of garb,
-- and in the dressing room. `shot(name)` takes a picture.
local looks = {}

-- On the role screen: the ninja as it stands, then in the other garb, then back in the first.
function looks.role(shot)
    Run.WaitFrames(60)
    shot("looks-role")
    Run.Click("LoginRolePanel/Side/Garb")
    Run.WaitFrames(30)
    shot("looks-role-garb")
    Run.Click("LoginRolePanel/Side/Garb")
    Run.WaitFrames(30)
end

return looks
