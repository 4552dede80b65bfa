-- Shows the chosen ninja's name and level on the plate, as the server gave them when the player entered the scene.
local function playerLevel()
    local client = NetManager.Instance().GameClient
    local player = client and client:GetCurrentPlayer()
    return player and player:QueryPropInt("Level")
end

function start()
    self:GetChildText("Plate/Name").Text = GlobalData.RoleName
    local level = playerLevel()
    self:GetChildText("Plate/Level").Text = level and ("Level " .. level) or ""
end
