-- The lock-on mark that hangs over the NPC that the player has locked on to: a red point turned down, with a band
-- above it. The NPC's row places it (LockOffset, up from the feet) and sizes it (LockScale).
local shadowless = require "shadowless"

local function piece(name, position, scale, rotation)
    return Object(name) {
        position = position, scale = scale, rotation = rotation,
        shadowless("Cube", "Mat/Effect/LockMark.mat"),
    }
end

return Object "target" {
    layer = "Effect",
    piece("Point", { 0, 0, 0 }, { 0.16, 0.16, 0.16 }, { 45, 0, 45 }),
    piece("Band", { 0, 0.2, 0 }, { 0.3, 0.05, 0.05 }, { 0, 0, 0 }),
}
