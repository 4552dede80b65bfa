-- The flashes of the combat screen's buttons: a ring off a button that is pressed, and the marks that stay on a button
-- while its state lasts (the anger gauge full, the fast run, a special skill ready, a skill just gained).
local effects = require "effects"

local presses = {
    UI_ZJM_Attackbuttonclick = 150, UI_ZJM_Skillbuttonclick = 110, UI_ZJM_Dodgebuttonclick = 100,
    UI_ZJM_buttonclick_jump = 100, UI_ZJM_buttonclick_shanbi = 90, UI_defalutClick_01 = 90, UI_skill_cos = 110,
    UI_ZJM_timecd_shanbi = 90,
}
local marks = {
    UI_ZJM_NuqiOn = 130, UI_ZJM_NuqiOn_loop = 130, UI_FastRun_01 = 100, UI_FastRun_02 = 100,
    UI_ZJM_button_main_001 = 120, UI_ZJM_huodejineng_1 = 110, UI_ZJM_partnerskillguide = 110,
    UI_JN_UpgradeLiuguang = 110, UI_ZHD_tishenbutton = 110, UI_sys_SightNowRight = 110,
}

-- The Up button's ring stays for the second that the panel keeps it: a request to be freed has no other answer on
-- the screen when the player was not stuck.
local seconds = { UI_ZJM_Dodgebuttonclick = 1 }

local files = {}
for name, size in pairs(presses) do
    files[name .. ".prefab"] = effects.buttonFlash(name, size, "#fff1c0", false, seconds[name])
end
for name, size in pairs(marks) do files[name .. ".prefab"] = effects.buttonFlash(name, size, "#ffd27a", true) end
return files
