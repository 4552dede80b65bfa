-- A ninja of the leaf, the first job.
return (require "ninja").unit("10010001", { cloth = "Mat/LeafCloth.mat", accent = "Mat/LeafScarf.mat" })
