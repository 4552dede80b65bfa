-- The role screen leads back to the sign-in: Escape there shows the login screen, as does its Back button; a player
-- then signs in under another name, and that account's screen is shown. The loading screen that stands between
-- shows no hint of the village's keys, which the player is leaving.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local function roleScreen()
    Run.Find("LoginRolePanel", steps.AWHILE)
    -- The loading screen lies over it a moment longer.
    Run.WaitUntil(function() return not SceneObject.Find("LoadingPanel") end, steps.AWHILE, "the loading screen to go")
    Run.WaitFrames(2)
end
local function backAtTheSignIn(what)
    local function hintless()
        local loading = SceneObject.Find("LoadingPanel")
        local hint = loading and loading.Transform:Find("Hint")
        assert(not (hint and hint.Object.ActiveInHierarchy), "the way back to the sign-in shows the village's keys")
        return true
    end
    Run.WaitUntil(function()
        return hintless() and SceneObject.Find("LoginPanel") and not SceneObject.Find("LoginRolePanel")
    end, steps.AWHILE, what)
    Run.WaitUntil(function() return hintless() and not SceneObject.Find("LoadingPanel") end, steps.AWHILE,
        "the loading screen to go")
    Run.WaitFrames(2)
end

steps.SignIn()
roleScreen()
-- Escape that ends an edit of the new ninja's name is the field's: the screen stays.
Run.Click("LoginRolePanel/Side/Name")
Run.Press(Key.Escape, 1)
Run.WaitFrames(10)
assert(SceneObject.Find("LoginRolePanel"), "an Escape that ended the edit left the role screen")
Run.Press(Key.Escape, 1)
backAtTheSignIn("the sign-in after Escape")
print("Escape leads back to the sign-in")

Run.Find("LoginPanel/Name"):GetComponent("InputField").Text = ""
Run.Click("LoginPanel/Name")
Run.Type("Kenji")
Run.Click("LoginPanel/Enter")
roleScreen()
local offered = Run.Find("LoginRolePanel/Side/Name"):GetComponent("InputField").Text
assert(offered == "Kenji", "the role screen offers " .. offered)
print("signed in again as Kenji")

Run.Click("LoginRolePanel/Side/Back")
backAtTheSignIn("the sign-in after Back")
print("Back leads back to the sign-in")
Run.Quit(0)
