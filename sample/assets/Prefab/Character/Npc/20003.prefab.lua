-- The village watchman, in the grey of the night watch with a steel band.
return (require "ninja").unit("20003", {
    body = "villager", cloth = "Mat/MistCloth.mat", accent = "Mat/Steel.mat", npc = true,
})
