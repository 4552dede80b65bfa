-- A ninja of the mist, the second job.
return (require "ninja").unit("10020001", "Mat/MistCloth.mat", "Mat/MistScarf.mat")
