-- A ninja of the role screen.
return (require "ninja").body("10020002Create", "Mat/MistCloth.mat", "Mat/LeafScarf.mat")
