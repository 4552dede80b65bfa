-- The buff Focus: a warm glow about the unit, kept for as long as the buff lasts.
return (require "effects").glow("FocusGlow")
