-- The smith.
return (require "ninja").unit("20002", "Mat/Wood.mat", "Mat/RoofSlate.mat")
