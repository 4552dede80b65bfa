-- The stand-in while a player's own model loads.
return (require "ninja").unit("99999999", { cloth = "Mat/MistCloth.mat", accent = "Mat/LeafScarf.mat" })
