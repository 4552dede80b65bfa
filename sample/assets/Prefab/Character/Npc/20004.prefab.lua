-- Villager Sen, whom Elder Haru's first quest has the player walk home from the meadow: a young woman in a rose
-- kimono with a pale sash and a hairpin, a little smaller than the village's men. Her size is the model's own: she
-- comes from the function-NPC table, and only an NPC table's row would scale her.
local sen = (require "ninja").unit("20004", {
    body = "woman", cloth = "Mat/SenKimono.mat", accent = "Mat/SenSash.mat", npc = true,
})
sen.scale = { 0.9, 0.9, 0.9 }
return sen
