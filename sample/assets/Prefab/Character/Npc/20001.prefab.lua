-- The village elder, in a robe under a straw hat.
return (require "ninja").unit("20001", { body = "villager", cloth = "Mat/ElderRobe.mat", accent = "Mat/Straw.mat" })
