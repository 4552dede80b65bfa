-- Villager Sen, whom Elder Haru's first quest has the player walk home from the meadow: a young woman in a rose
-- kimono with a pale sash and a hairpin.
return (require "ninja").unit("20004", {
    body = "woman", cloth = "Mat/SenKimono.mat", accent = "Mat/SenSash.mat", npc = true,
})
