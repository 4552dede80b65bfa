-- The channel of a unit with no effect of its own (an NPC, or a player whose model is replaced): the stone's rings
-- with white motes.
return (require "effects").channel("E_Common_chuansong")
