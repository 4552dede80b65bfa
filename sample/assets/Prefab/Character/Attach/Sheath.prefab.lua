-- The short sword in its sheath, which a ninja wears on its back as an attachment (tables/equipment.xml).
return (require "ninja").sheath { dark = "Mat/Dark.mat", accent = "Mat/LeafScarf.mat" }
