-- The cool-down seconds of the combat screen's buttons, drawn by lib/cooldown_digits.lua.
return require("cooldown_digits").picture()
