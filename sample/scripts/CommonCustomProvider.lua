-- Runs once, when the script bundle opens, after Lua/main: it fills in the hooks that the host calls by name, and
-- tells the player what becomes of the connection. A model of a script that lives for the whole run: it stands on
-- the lasting interface root, not on a panel, and so never has to give its listeners back.

local events = ClientEventManager.Instance()

-- The emoji atlases lie in the bundles, which are open only now: the manager that loads them comes with the scripts.
local extend = SceneObject.Find("UIRoot/CanvasExtend")
if extend then extend:GetOrAddComponent("InlineManager") end
local NOTICE_ROOT, NOTICE = "UIRoot/CanvasExtend", "Notice"
local NOTICE_TIMER = "CommonNotice"
local NOTICE_SECONDS = 4
-- The bar is laid out for one line; it grows by as much as the text needs beyond that, so that no line is cut.
local NOTICE_LINE_HEIGHT, NOTICE_MARGIN = 48, 8

-- The notice stands this high, in the canvas's units, over the foot of the screen; while a panel asks it to stand above
-- a band of its own (the talk's words), it stands this far above the band's top edge instead, so as to hide none of it.
local NOTICE_LOW, NOTICE_ABOVE_GAP = 150, 12
local above

-- Puts the notice at its height: low, or above the band that a panel has asked for while the band is there.
local function place(notice)
    local bar = notice:GetComponent("Image").Rectangle
    local height = NOTICE_LOW
    if above and not isnull(above) then
        local band = above:GetComponent("Image").Rectangle
        local top = band.AnchoredPosition.y + band.SizeDelta.y / 2
        height = math.max(NOTICE_LOW, top + NOTICE_ABOVE_GAP + bar.SizeDelta.y / 2)
    end
    bar.AnchoredPosition = Vector2(bar.AnchoredPosition.x, height)
end

-- Shows a text over every panel for a few seconds, or for `seconds`, on as many lines as it takes.
local function notify(text, seconds)
    local root = SceneObject.Find(NOTICE_ROOT)
    local found = root and root.Transform:Find(NOTICE)
    if not found or type(text) ~= "string" or text == "" then return end
    local notice = found.Object
    local label = notice.Transform:Find("Text").Object:GetComponent("TextLabel")
    label.Text = text
    local height = math.max(NOTICE_LINE_HEIGHT, math.ceil(label.PreferredHeight))
    label.Rectangle.SizeDelta = Vector2(label.Rectangle.SizeDelta.x, height)
    local bar = notice:GetComponent("Image").Rectangle
    bar.SizeDelta = Vector2(bar.SizeDelta.x, height + NOTICE_MARGIN)
    place(notice)
    notice:SetActive(true)
    local timers = TimerManager.Instance()
    timers:RemoveTimer(NOTICE_TIMER, true)
    timers:AddLuaOnceTimer(NOTICE_TIMER, seconds or NOTICE_SECONDS, function() notice:SetActive(false) end)
end

-- The notice while it shows `text`, or nothing.
local function showing(text)
    local root = SceneObject.Find(NOTICE_ROOT)
    local found = root and root.Transform:Find(NOTICE)
    if not found then return nil end
    local notice = found.Object
    local label = notice.Transform:Find("Text").Object:GetComponent("TextLabel")
    if not notice.ActiveSelf or label.Text ~= text then return nil end
    return notice
end

-- Shows a text for as long as its news holds (the lift's offer, for the seconds in which it can be taken).
function _G.ShowNotice(text, seconds) notify(text, seconds) end

-- Has the notice stand above `band`, a bottom-anchored image of a panel that shows words of its own across the foot of
-- the screen, until it is called with nil; a notice already up moves at once.
function _G.NoticeAbove(band)
    above = band
    local root = SceneObject.Find(NOTICE_ROOT)
    local found = root and root.Transform:Find(NOTICE)
    if found then place(found.Object) end
end

-- Puts `text` in the place of `shown` for `seconds` while the notice still shows `shown`, and says whether it did: a
-- line that tells how long its news has left. A text that has taken its place stays.
function _G.ReplaceNotice(shown, text, seconds)
    if not showing(shown) then return false end
    notify(text, seconds)
    return true
end

-- Takes the notice down at once while it still shows `text`: a line whose news is spent before its time is up (the
-- lift's offer, once the lift has happened). A text that has taken its place stays for its own time.
function _G.WithdrawNotice(text)
    local notice = showing(text)
    if not notice then return end
    TimerManager.Instance():RemoveTimer(NOTICE_TIMER, true)
    notice:SetActive(false)
end

-- Every try to connect again has failed, or the server has sent the player out: back to the login screen, since
-- the login string is spent and only a new sign-in can come back. The reason is left for the login screen, which
-- keeps it under its button for as long as the player stays there; no notice says it over the loading meanwhile,
-- for the player to read it once (LoginPanelCtrl).
local function backToLogin(textId)
    return function()
        GlobalData.LoginStr = ""
        _G.LoginScreenReason = TextData.GetText(textId)
        NetManager.Instance():Back2LoginPanel()
    end
end

events:AddEventListener(ClientEventDefine.Server_Reconnect_Failed, backToLogin("UI_Net_Lost"))
events:AddEventListener(ClientEventDefine.Server_Kick_Out, backToLogin("UI_Net_Kicked"))
-- The gate did not answer; the login screen stays, and the player may sign in again.
events:AddEventListener(ClientEventDefine.TextServer_Connect_Failed, function() notify(TextData.GetText("UI_Net_NoGate")) end)
events:AddEventListener(ClientEventDefine.TipsPanel_ShowTip, function(text) notify(text) end)

-- The scripted walks that go-to requests ask for.
require "PathWalk"
-- The waystone west of the square, where a player channels.
require "TransferStone"
-- The talk with a tapped villager or patrol NPC, which opens beside him.
require "NpcTalk"
-- The treasure dog, which leads the player who taps it to a treasure.
require "TreasureHunt"
