-- A ninja of the role screen.
return (require "ninja").body("10010001Create", { cloth = "Mat/LeafCloth.mat", accent = "Mat/LeafScarf.mat" })
