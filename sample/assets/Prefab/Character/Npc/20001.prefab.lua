-- The village elder.
return (require "ninja").unit("20001", "Mat/Plaster.mat", "Mat/RoofRed.mat")
