-- The picture "links-embrace": the player holds a bot of the village in its arms, which the development server's bots
-- take at once. Returns a function of the tour's shot; it leaves the player standing alone.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local PLAY_ACTION, SET, BREAK, EMBRACE = 553, 0, 1, 13

return function(shot)
    -- Stand-ins, which a reconnect's units made anew do not leave behind (steps.Live).
    local role = steps.Role()
    local function isBot(object) return object:QueryPropString("Name"):find("^Bot") end
    local function bot()
        for _, player in ipairs(steps.Players(isBot)) do
            if player.unit and player.unit.ModelObject then return player.object:QueryPropString("Name") end
        end
    end
    local name = Run.WaitUntil(bot, steps.AWHILE, "a bot of the village")
    local held = steps.Live(function()
        local unit = steps.Player(name)
        return unit and unit.ModelObject and unit
    end, name)
    -- A reconnect before the server's word comes leaves the player alone: he asks again (steps.Redone).
    steps.Redone("links-embrace", function(remade)
        -- Turned across the camera's view, the pair shows side on.
        role.Transform.EulerAngles = Vector3(0, Camera.Main.Transform.EulerAngles.y - 90, 0)
        GameCommand.SendCustom(PLAY_ACTION, { SET, EMBRACE, held.Ident })
        Run.WaitUntil(remade(function()
            return role.mIsEmbrace and held.mIsBeEmbrace and role.AnimatorComponent.isEmbraceMoveAIdle
        end), steps.AWHILE, "the bot in the player's arms")
    end)
    Run.WaitSeconds(1)
    shot("links-embrace")
    GameCommand.SendCustom(PLAY_ACTION, { BREAK, EMBRACE })
    Run.WaitUntil(function()
        return not role.mIsEmbrace and not role.AnimatorComponent.isEmbraceAll and not held.mIsBeEmbrace
    end, steps.AWHILE, "the bot to be set down")
end
