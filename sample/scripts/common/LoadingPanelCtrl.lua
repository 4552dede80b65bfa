-- The screen that stands over everything while a scene loads. Its hint of the village's keys shows on the way into
-- the world, not on the way back from the role screen to the sign-in, which loads the login's own stage again.
local LOGIN_STAGE = "10630006"

local function fit()
    local hint = self:GetChildGameObject("Hint")
    if not hint then return end
    local loading = LoadingManager.Instance()
    hint:SetActive(not (loading and loading.NextSceneName == LOGIN_STAGE))
end

function start() fit() end
function onshow() fit() end
