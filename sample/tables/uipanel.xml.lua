-- The panels of the sample world. Ids come from the list that the client is compiled with.
local ids = constants "UIPanelIDDefine"

-- Layer and depth place a panel among the others; the loading screen and the main panels survive scene switches. The
-- main screen lies in the fixed layer (0), the windows that open over it in the pop-up layer (1), and the panels that
-- take the whole screen in the top layer (2): these move the two layers below them off the screen while they are open.
-- Escape closes every open panel whose row has EscClose; with none open it asks whether to leave the game.
local panels = {
    { Name = "LoadingPanel", Layer = 4, UseLua = 1, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    { Name = "LoginPanel", Layer = 1, UseLua = 1 },
    { Name = "ServerListPanel", Layer = 2, UseLua = 1 },
    { Name = "LoginRolePanel", Layer = 1, UseLua = 1 },
    { Name = "ItemPromptPanel", Layer = 3, UseLua = 1, CloseWhenSwitchScene = 0 },
    -- The purse beside the clock, one of the main screen's panels.
    { Name = "CapitalPanel", Layer = 0, UseLua = 1 },
    { Name = "ReconnectionWaitPanel", Layer = 4, UseLua = 1, CloseWhenSwitchScene = 0, DisConnectClose = 0 },
    -- The main panels: the player's own status.
    { Name = "MainPanel", Layer = 0, UseLua = 0, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    -- A compiled panel that also runs its script; above the stick's pad, so that a tap on the box opens the window.
    { Name = "ChatPanel", Layer = 0, DepthIndex = 1, UseLua = 2, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    { Name = "ChatMainPanel", Layer = 1, UseLua = 2, EscClose = 1 },
    -- Above the stick's panel, whose pad takes every touch that reaches it.
    { Name = "MainLeftPanel", Layer = 0, DepthIndex = 1, UseLua = 0, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    -- Over the screen while the player lies fallen; the left panel opens and closes it. It lies above the windows, so
    -- that a window opened while he lies there does not cover the word, and ranks above the other panels of its layer;
    -- the question box stays above it. Escape leaves it, for it is no window to close.
    { Name = "RevivePanel", Layer = 2, DepthIndex = 1, UseLua = 1 },
    { Name = "JoinGroupPanel", Layer = 1, UseLua = 1, EscClose = 1 },
    -- The leader's call to gather, which the team panel opens on a member's screen; it waits for an answer, and
    -- Escape gives its Stay.
    { Name = "JoinGroupMessagePanel", Layer = 1, UseLua = 1, EscClose = 1 },
    { Name = "QuestPanel", Layer = 1, UseLua = 1, EscClose = 1 },
    -- The music and the sounds, which the mini map's Menu button opens.
    { Name = "SettingPanel", Layer = 1, UseLua = 1, EscClose = 1 },
    -- The whole map, which a tap on the mini map opens.
    { Name = "MapPanel", Layer = 1, UseLua = 1, EscClose = 1 },
    -- Above the stick's pad too, so that its buttons take their taps.
    { Name = "MiniMapPanel", Layer = 0, DepthIndex = 1, UseLua = 2, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    -- The pointers to the jump points; the mini map's script opens it. Above the stick's pad, which takes every touch.
    { Name = "JumpLocationPointerPanel", Layer = 0, DepthIndex = 1, UseLua = 0, CloseWhenSwitchScene = 0, CGClose = 0,
      DisConnectClose = 0 },
    -- The combat screen, and the frame of the unit that the player has locked on to.
    { Name = "JoyStickPanel", Layer = 0, UseLua = 2, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    { Name = "MainFightPanel", Layer = 0, UseLua = 0, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    -- Over the combat screen: the enemies' warnings, the progress buff and the hit combo, opened when first needed.
    { Name = "JoyStickOtherPanel", Layer = 0, UseLua = 0, CloseWhenSwitchScene = 0, CGClose = 0, DisConnectClose = 0 },
    -- The talk with a quest NPC (scripts/quest). It clears the main screen while it is open, and gives it back as it
    -- closes.
    { Name = "TalkDialogPanel", Layer = 2, UseLua = 1, ShowClear = 1, HideRestore = 1, EscClose = 1 },
    -- The dressing room, which the mini map's "Garb" button opens.
    { Name = "ShizhuangPanel", Layer = 2, UseLua = 1, EscClose = 1 },
    -- The shared question box (Escape's "leave the game?" among them), over every window; Escape again withdraws it.
    { Name = "MessageBoxPanel", Layer = 3, UseLua = 1, EscClose = 1 },
}

local rows = {}
for _, panel in ipairs(panels) do
    local cells = { string.format('ID="%d"', ids[panel.Name]) }
    for _, key in ipairs { "Name", "Layer", "DepthIndex", "UseLua", "CloseWhenSwitchScene", "CGClose", "DisConnectClose", "ShowClear",
                         "HideRestore", "EscClose" } do
        if panel[key] then cells[#cells + 1] = string.format('%s="%s"', key, panel[key]) end
    end
    rows[#rows + 1] = "  <UI " .. table.concat(cells, " ") .. "/>"
end
return "<UIPanel>\n" .. table.concat(rows, "\n") .. "\n</UIPanel>\n"
