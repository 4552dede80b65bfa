-- The role screen's ninja of the leaf in the dusk garb, which the role-creation view dresses.
return (require "ninja").body("10010011", { cloth = "Mat/DuskCloth.mat", accent = "Mat/DuskScarf.mat" }, true)
