-- A ninja of the leaf in the dusk garb, a costume of its own (tables/fashion.xml, 102).
return (require "ninja").unit("10010011", { cloth = "Mat/DuskCloth.mat", accent = "Mat/DuskScarf.mat" })
