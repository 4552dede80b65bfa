-- A ninja of the role screen.
return (require "ninja").body("10010002Create", "Mat/LeafCloth.mat", "Mat/MistScarf.mat")
