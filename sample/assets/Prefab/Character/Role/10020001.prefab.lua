-- A ninja of the mist, the second job.
return (require "ninja").unit("10020001", { cloth = "Mat/MistCloth.mat", accent = "Mat/MistScarf.mat" })
