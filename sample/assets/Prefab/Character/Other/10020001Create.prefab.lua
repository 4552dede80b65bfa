-- A ninja of the role screen.
return (require "ninja").body("10020001Create", { cloth = "Mat/MistCloth.mat", accent = "Mat/MistScarf.mat" })
