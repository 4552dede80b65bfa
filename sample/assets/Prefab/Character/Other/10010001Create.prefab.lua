-- A ninja of the role screen.
return (require "ninja").body("10010001Create", "Mat/LeafCloth.mat", "Mat/LeafScarf.mat")
