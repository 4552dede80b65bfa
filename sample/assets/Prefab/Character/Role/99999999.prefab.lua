-- The stand-in while a player's own model loads.
return (require "ninja").unit("99999999", "Mat/MistCloth.mat", "Mat/LeafScarf.mat")
