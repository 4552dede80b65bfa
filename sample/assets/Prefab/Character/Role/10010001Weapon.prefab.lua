-- The dressing room's ninja of the leaf in the leaf garb: no shadow or click sphere, so that a click finds the costume's
-- pieces.
return (require "ninja").dressing("10010001Weapon", { cloth = "Mat/LeafCloth.mat", accent = "Mat/LeafScarf.mat" })
