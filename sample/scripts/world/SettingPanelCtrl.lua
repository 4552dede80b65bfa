-- The settings window: switches the music and the sounds on and off and sets their volumes, which the player's
-- preferences keep across runs.
local STEP = 0.1
local ON, OFF = "On", "Off"

local audio = AudioEventManager.Instance()
local sounds = GameSoundManager.Instance()

-- Each row: whether it is muted, how loud it is, and how to change either, heard at once.
local ROWS = {
    Music = {
        muted = function() return audio.MuteMusic end,
        mute = function(on) audio:SetMuteMusic(on) end,
        volume = function() return audio.MusicVolume end,
        setVolume = function(v) audio:SetMusicVolume(v) end,
    },
    Sounds = {
        muted = function() return audio.MuteAudio end,
        -- The game's sounds keep the switch; the sound engine's are silenced or heard again.
        mute = function(on)
            if sounds then sounds:SetMuteAudio(on) end
            audio:SetMuteAudio(on)
        end,
        volume = function() return audio.AudioVolume end,
        setVolume = function(v) audio:SetAudioVolume(v) end,
    },
}

-- A row switched off shows no volume and takes no turn of it: "Off" beside "100%" read as both at once. The volume
-- is kept, and comes back with the switch.
local function show(name)
    local row, path = ROWS[name], "Window/" .. name .. "/"
    local muted = row.muted()
    self:GetChildText(path .. "Switch/Text").Text = muted and OFF or ON
    self:GetChildText(path .. "Volume").Text = string.format("%d%%", math.floor(row.volume() * 100 + 0.5))
    for _, part in ipairs { "Down", "Volume", "Up" } do
        self:GetChildGameObject(path .. part):SetActive(not muted)
    end
end

local function listen(path, handler)
    GUIEventListener.Get(self:GetChildGameObject(path)).onClick = handler
end

function start()
    for name, row in pairs(ROWS) do
        listen("Window/" .. name .. "/Switch", function()
            row.mute(not row.muted())
            show(name)
        end)
        listen("Window/" .. name .. "/Down", function()
            row.setVolume(math.max(0, row.volume() - STEP))
            show(name)
        end)
        listen("Window/" .. name .. "/Up", function()
            row.setVolume(math.min(1, row.volume() + STEP))
            show(name)
        end)
        show(name)
    end
    listen("Window/Close", function() GUIManager.Instance():DestroyView("SettingPanel") end)
end
