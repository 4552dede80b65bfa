-- The old farmer who stands by the square's north-west corner, clean-shaven under his straw hat, in a field-green
-- tunic: none of the village's other folk, and not its bearded elder.
return (require "ninja").unit("20005", {
    body = "villager", cloth = "Mat/FarmerCloth.mat", accent = "Mat/Straw.mat", npc = true,
})
