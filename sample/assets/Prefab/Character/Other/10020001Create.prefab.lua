-- A ninja of the role screen.
return (require "ninja").body("10020001Create", "Mat/MistCloth.mat", "Mat/MistScarf.mat")
