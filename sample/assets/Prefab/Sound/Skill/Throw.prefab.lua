-- The sound that skill_sound names by this path; the sound manager places and starts it.
return Object { AudioSource { clip = "Sound/Skill/Throw.wav", playOnEnable = false, spatial = true, minDistance = 3, maxDistance = 40 } }
