-- The channel of a ninja of the mist at a waystone, for as long as it lasts: the stone's rings with blue motes.
return (require "effects").channel("cs_effect_10020001", "Mist")
