-- The dressing room's ninja of the leaf in the dusk garb: no shadow or click sphere, so that a click finds the costume's
-- pieces.
return (require "ninja").dressing("10010011Weapon", { cloth = "Mat/DuskCloth.mat", accent = "Mat/DuskScarf.mat" })
