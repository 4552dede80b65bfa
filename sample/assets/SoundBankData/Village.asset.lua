-- The village's sounds: its music, which stops whatever music played before.
return { class = "SoundBank", events = {
    { name = "Music_Village", actions = {
        { kind = "Stop", bus = "Music" },
        { kind = "Play", bus = "Music", clip = "Sound/Village.wav", loop = true, volume = 0.6 },
    } },
} }
