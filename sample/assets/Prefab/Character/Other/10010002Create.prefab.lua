-- A ninja of the role screen.
return (require "ninja").body("10010002Create", { cloth = "Mat/LeafCloth.mat", accent = "Mat/MistScarf.mat" })
