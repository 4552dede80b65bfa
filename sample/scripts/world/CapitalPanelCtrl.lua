-- The purse: the copper coins in the player's own "capital_rec" (the copper row, the amount column). The server sets
-- that cell as coins are picked up, so the purse reads it again twice a second and writes only a changed amount.
local RECORD, COPPER, AMOUNT = "capital_rec", 0, 2
local REFRESH, REFRESH_SECONDS = "CapitalPanelRefresh", 0.5
local shown

local function coins()
    local role = UnitObjectManager.Instance().mRoleObject
    local data = role and role.DataObject
    if not data or not data:FindRecord(RECORD) or data:GetRecordRows(RECORD) <= COPPER then return 0 end
    return data:QueryRecordInt64(RECORD, COPPER, AMOUNT)
end

local function refresh()
    local amount = coins()
    if amount == shown then return end
    shown = amount
    local text = self:GetChildText("Purse/Amount")
    if text then text.Text = tostring(amount) end
end

function start()
    refresh()
    TimerManager.Instance():AddLuaRepeatTimer(REFRESH, REFRESH_SECONDS, -1, refresh)
end

function ondestroy()
    TimerManager.Instance():RemoveTimer(REFRESH, true)
end
