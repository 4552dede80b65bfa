-- The events that the client itself posts by name: stops, pauses and resumes of each bus, and the talk voice.
local function on(bus, kind, everywhere) return { kind = kind, bus = bus, everywhere = everywhere or false } end

return { class = "SoundBank", events = {
    { name = "SFX_stop", actions = { on("SFX", "Stop") } },
    { name = "Voice_stop", actions = { on("Voice", "Stop") } },
    { name = "AMB_stop", actions = { on("Ambience", "Stop") } },
    { name = "Music_mute", actions = { on("Music", "Pause") } },
    { name = "Music_unmute", actions = { on("Music", "Resume") } },
    { name = "Sfx_mute", actions = { on("SFX", "Pause", true) } },
    { name = "Sfx_unmute", actions = { on("SFX", "Resume", true) } },
    { name = "Voice_mute", actions = { on("Voice", "Pause", true) } },
    { name = "Voice_unmute", actions = { on("Voice", "Resume", true) } },
    { name = "Drama_voice", actions = { { kind = "Play", bus = "Voice", external = "External_Source" } } },
} }
