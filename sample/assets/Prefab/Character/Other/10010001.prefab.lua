-- The role screen's ninja of the leaf in the leaf garb, which the role-creation view dresses.
return (require "ninja").body("10010001", { cloth = "Mat/LeafCloth.mat", accent = "Mat/LeafScarf.mat" }, true)
