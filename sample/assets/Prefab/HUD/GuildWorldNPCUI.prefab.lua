-- The plate over a guild-world statue: its name, its guild and the title of the player it stands for, as text or as
-- a picture.
local p = require "plates"
return p.plate {
    p.text("name", "", 0, 18),
    p.text("guildName", "", -26, 15, "#b8c4b0"),
    p.hidden("TitleObj", {
        p.text("TitleText", "", 0, 15, "#e8b04a"),
        Object "TitleImage" { RectTransform { sizeDelta = { 120, 28 } }, Image {}, GUIImageLoader {} },
    }),
}
