-- The village elder, bearded, in a robe under a straw hat.
return (require "ninja").unit("20001", {
    body = "elder", cloth = "Mat/ElderRobe.mat", accent = "Mat/Straw.mat", metal = "Mat/Beard.mat", npc = true,
})
