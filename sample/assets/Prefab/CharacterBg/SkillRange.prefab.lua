-- The ground indicator of an aimed skill, under the player while its button's stick is held: the outer ring of its
-- reach and the inner one of its least distance, and the marker of where it lands, a spot, an arrow or a sector. Each
-- piece lies flat, 10 m across at scale 1, for the player to scale by the skill's sizes; the player tints the rings'
-- and the shown marker's materials blue, or red over the cancel area.
local function flat(size, material)
    return {
        ParticleSystem {
            main = {
                duration = 600, loop = true, startLifetime = { 600 }, startSpeed = { 0 }, startSize = { size },
                startColor = "#ffffffff", scaling = "Hierarchy",
            },
            emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
            shape = { kind = "Point" },
        },
        ParticleRenderer { look = "Horizontal", sharedMaterials = { material } },
    }
end

local RING, SPOT = "Mat/Effect/AimRing.mat", "Mat/Effect/AimSpot.mat"

return Object {
    Object "OutRange" { position = { 0, 0.03, 0 }, flat(10, RING) },
    Object "InRange" { position = { 0, 0.03, 0 }, flat(10, RING) },
    Object "SimpleCircle" { position = { 0, 0.04, 0 }, flat(10, SPOT) },
    Object "SimpleArrow" { active = false, Object "Pic" { position = { 0, 0.04, 5 }, flat(10, SPOT) } },
    Object "SimpleCircular" { active = false, Object "1" { position = { 0, 0.04, 5 }, flat(10, SPOT) } },
}
