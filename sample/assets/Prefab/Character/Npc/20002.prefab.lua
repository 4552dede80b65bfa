-- The smith.
return (require "ninja").unit("20002", {
    body = "villager", cloth = "Mat/SmithCloth.mat", accent = "Mat/RoofRed.mat", npc = true,
})
