-- A ninja of the leaf, the first job.
return (require "ninja").unit("10010001", "Mat/LeafCloth.mat", "Mat/LeafScarf.mat")
