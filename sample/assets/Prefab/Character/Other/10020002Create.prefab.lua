-- A ninja of the role screen.
return (require "ninja").body("10020002Create", { cloth = "Mat/MistCloth.mat", accent = "Mat/LeafScarf.mat" })
