-- The channel of a ninja of the leaf at a waystone, for as long as it lasts: the stone's rings with green motes.
return (require "effects").channel("cs_effect_10010001", "Leaf")
